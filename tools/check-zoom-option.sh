#!/bin/sh
# check-zoom-option.sh KELTO QORN: --zoom N shows a game at N times its size, or, when the
# screen has no room for that, at the largest size that fits and says so in one line on
# stderr. Each game runs on the offscreen platform, whose screen is 800x800 unless a
# configuration file gives another, in folders of its own, and is ended by SIGTERM once
# it has started (its start-up has said everything by then: see game-run.sh).
set -u
kelto=$1 qorn=$2
library=$(cd "$(dirname "$0")" && pwd)/game-run.sh
. "$library"
beginCheck check-zoom-option

# An offscreen screen of each size.
for size in 800x800 1920x1080; do
    cat >"$work/$size.json" <<JSON
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": ${size%x*}, "height": ${size#*x},
                 "logicalDpi": 96, "logicalBpi": 96, "dpr": 1 } ] }
JSON
done

n=0
# program  screen     --zoom  what stderr says about it ("-": nothing)
while read -r program screen zoom said; do
    case "$program" in '' | '#'*) continue ;; esac
    case="$program --zoom $zoom on a $screen screen"
    n=$((n + 1))
    fresh "run$n"
    eval "path=\$$program"
    start "$path" -platform "offscreen:configfile=$work/$screen.json" --zoom "$zoom"
    finish $pid TERM
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    told=$(grep "does not fit" "$run/err")
    if [ "$said" = - ]; then
        [ -z "$told" ] || fail "said \"$told\", expected nothing"
    elif [ "$told" != "$said" ]; then
        fail "said \"$told\", expected \"$said\""
    fi
done <<'ROWS'
kelto      1920x1080  3       kelto: 3x does not fit this screen; showing at 2x
kelto      1920x1080  2       -
kelto      800x800    4       kelto: 4x does not fit this screen; showing at 1x
kelto      800x800    1       -
qorn       800x800    4       qorn: 4x does not fit this screen; showing at 1x
qorn       1920x1080  3       qorn: 3x does not fit this screen; showing at 2x
qorn       1920x1080  2       -
ROWS

[ "$failures" -eq 0 ] && echo "--zoom says when the screen has no room for the size asked for."
exit $((failures > 0))
