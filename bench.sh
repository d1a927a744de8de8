#!/usr/bin/env bash
# Installs what is missing, builds the benchmark optimised, and runs it. Fails when a measure is over its limit.
# ./bench.sh                          generates the books and takes every measure
# ./bench.sh --book FILE              only writes the ten-year book there
# ./bench.sh [--from FILE] GROUP...   takes some of the measures, on a copy of a book written before
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

folder=$project/build/bench
install_packages "${program_packages[@]}" "${test_packages[@]}" >&2
cmake -S "$project" -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$folder" --target zirkano_bench >&2
exec "$folder/bench/zirkano_bench" "$@"
