#!/usr/bin/env bash
# Installs what is missing, builds Zirkano, lays out its program folder and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
[[ $# == 0 || $* == --no-start ]] || fail "Usage: ./run.sh [--no-start]"

install_packages "${program_packages[@]}"
build "$project/build/release" -DCMAKE_BUILD_TYPE=Release -DZIRKANO_TESTS=OFF
"$project/scripts/install.sh" "$project/build/release"
echo "Program folder: $program_folder"
[[ $# == 1 ]] || exec "$program_folder/zirkano"
