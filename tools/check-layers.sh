#!/bin/sh
# check-layers.sh PATTERN PROGRAM...: fails when a program loads a shared library
# whose name matches PATTERN (an extended regular expression). The build keeps the
# game rules and their tools off Qt Widgets and Multimedia; this proves it on the
# linked programs, whatever the CMake files say.
set -eu
pattern=$1
shift
status=0
for program in "$@"; do
    found=$(ldd "$program" | awk '{print $1}' | grep -E "$pattern" || true)
    if [ -n "$found" ]; then
        echo "$(basename "$program") loads what its layer must not: $(echo $found)"
        status=1
    else
        echo "$(basename "$program"): ok"
    fi
done
exit $status
