#!/bin/sh
# check-format.sh SOURCE_DIR: fails when a C++ file of the project differs from what
# the repository's .clang-format makes of it, and names the files.
set -eu
cd "$1"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing: run tools/install-deps.sh" >&2
    exit 1
fi
if [ -d .git ] && command -v git >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find common kelto qorn tools -name '*.cpp' -o -name '*.h')
fi
# One run over every file; its complaints start with the file's name.
if ! report=$(clang-format --dry-run --Werror $files 2>&1); then
    echo "not formatted (run clang-format -i on them):"
    echo "$report" | grep -E '^[^ :]+:[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u
    exit 1
fi
echo "all $(echo $files | wc -w) files formatted"
