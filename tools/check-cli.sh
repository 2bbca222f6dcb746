#!/bin/sh
# check-cli.sh VERSION NAME=PATH...: every program and developer tool answers --help (a
# usage line) and --version ("NAME VERSION") with exit 0, and refuses a mistake with exit
# 2 and one line on stderr that starts with its name; the arguments each tool has always
# taken still work. A tool not named (a generator whose folder is absent) is skipped.
# The games answer --help and --version with no window system at all, keep Qt's own
# options, and end with exit 1 and a message, not an abort, when no window can be opened.
#
# Each run starts in an empty scratch folder: a refusal must write nothing, and no row
# lets a generator fall back to its default folder in the source tree.
set -u
version=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/check-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
for pair in "$@"; do
    echo "${pair%%=*} ${pair#*=}" >>"$work/tools"
done

failures=0
fail() {
    echo "FAIL: $name $args: $1"
    sed 's/^/  stdout: /' "$work/out"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
}

# check NAME EXIT CREATES ARGS...: runs the tool in a fresh folder ("@" in CREATES and
# ARGS stands for it) and checks the exit code and what the exit code promises.
check() {
    name=$1 want=$2 creates=$3
    shift 3
    path=$(awk -v n="$name" '$1 == n { print $2 }' "$work/tools")
    [ -n "$path" ] || return 0
    run="$work/run"
    rm -rf "$run" && mkdir "$run"
    args=$*
    set -- $(echo "$args" | sed "s|@|$run|g")
    (cd "$run" && $launcher "$path" "$@" </dev/null >"$work/out" 2>"$work/err")
    got=$?
    if [ "$got" -ne "$want" ]; then
        fail "exit $got, expected $want"
        return
    fi
    case "$want:$args" in
    0:--help)
        grep -q "^Usage: .*$name" "$work/out" || fail "no usage line" ;;
    0:--version)
        [ "$(cat "$work/out")" = "$name $version" ] || fail "version is not \"$name $version\"" ;;
    2:*)
        [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^$name: " "$work/err" ||
            fail "the refusal is not one line starting with \"$name: \"" ;;
    1:*-platform*)
        grep -q "^$name: no window could be opened" "$work/err" ||
            fail "no line \"$name: no window could be opened\"" ;;
    esac
    if [ "$creates" != - ]; then
        [ -s "$(echo "$creates" | sed "s|@|$run|g")" ] || fail "$creates was not written"
    elif [ "$want" -ne 0 ] || [ "$args" = --help ] || [ "$args" = --version ]; then
        [ -z "$(ls -A "$run")" ] || fail "wrote $(ls -A "$run" | tr '\n' ' ')"
    fi
}

launcher=
for name in $(awk '{ print $1 }' "$work/tools"); do
    check "$name" 0 - --help
    check "$name" 0 - --version
    check "$name" 2 - --no-such-option
done

# tool              exit  creates          arguments
while read -r name want creates args; do
    case "$name" in '' | '#'*) continue ;; esac
    check "$name" "$want" "$creates" $args
done <<'EOF'
kelto               2     -                extra
kelto               2     -                -platform offscreen --no-such-option
kelto               1     -                -platform no-such-platform
qorn                2     -                extra
qorn                1     -                -platform no-such-platform
card-sheet          2     -
card-sheet          2     -                a.png b.png
card-sheet          0     @/cards.png      @/cards.png
kelto-sim           2     -                --coins
kelto-sim           2     -                --coins 65
kelto-sim           2     -                --spins many
kelto-sim           2     -                extra
kelto-sim           0     -                --spins 20 --coin 1 --coins 8 --seed 3 --double never
kelto-sim           2     -                --jobs many
kelto-sim           0     -                --spins 20 --jobs 2
kelto-par           2     -                --coins 65
kelto-par           2     -                extra
kelto-par           0     -                --coins 3 --json
kelto-spin-timing   2     -                0
kelto-spin-timing   2     -                many
kelto-spin-timing   2     -                1 2
kelto-save-timing   2     -                1 sparse
kelto-save-timing   2     -                many sparse names
kelto-save-timing   2     -                1 holey names
kelto-save-timing   2     -                1 sparse load
kelto-save-timing   0     -                1 sparse names
kelto-save-timing   0     -                1 dense save
qorn-table-shots    2     -                a b
qorn-table-shots    0     @/split_small.png @
kelto-art           2     -                --preview
kelto-art           2     -                a b
kelto-art           0     @/preview.png    @/art --preview @/preview.png
kelto-art           0     @/logo.png       --preview @/preview.png @
card-art            2     -                a b
card-art            1     -                @/missing
card-art            0     @/card_back.png  @
sound-gen           2     -                a b
sound-gen           0     @/KELTO4.WAV     @
qorn-art            2     -                --mock
qorn-art            2     -                a b
qorn-art            0     @/mock.png       --mock @/mock.png @
qorn-art            0     @/icon32.png     @
EOF

# Without a display or a platform to open, the games still answer.
launcher="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
for name in kelto qorn; do
    check "$name" 0 - --help
    check "$name" 0 - --version
done

echo "tools checked: $(awk '{ printf "%s ", $1 }' "$work/tools")"
[ "$failures" -eq 0 ]
