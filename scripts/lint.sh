#!/usr/bin/env bash
# Checks the formatting, and that each folder of src/ includes only the folders beneath it.
# lint.sh --fix formats the sources instead of complaining.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 20 -P 4 clang-format "${mode[@]}"

above=app
for room in shell operations vouchers masterdata ui report data platform; do
    if [[ -d src/$room ]] && grep -rnE "#include \"($above)/" "src/$room"; then
        echo "src/$room includes a folder that builds on it." >&2
        exit 1
    fi
    above+="|$room"
done
