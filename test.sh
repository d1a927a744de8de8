#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs all tests.
# ./test.sh [--sanitize] [CTEST OPTION...]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

folder=$project/build/test sanitize=OFF
if [[ ${1:-} == --sanitize ]]; then
    folder=$project/build/sanitize sanitize=ON
    shift
fi

install_packages "${program_packages[@]}" "${test_packages[@]}"
"$project/scripts/lint.sh"
build "$folder" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZIRKANO_SANITIZE=$sanitize
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
