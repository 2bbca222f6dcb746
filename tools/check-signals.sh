#!/bin/sh
# check-signals.sh KELTO QORN: logging out, shutting down or kill end each game as its
# Quit does. Started on the offscreen platform, with a temporary folder, home, settings
# and data folders of its own, each game ends on SIGTERM, SIGINT and SIGHUP with exit
# status 0 and leaves no private cue folder (casino-cues-*) behind. Then kelto once more
# on its own X server (xvfb-run), signalled in the middle of a spin, once the spin's
# ticks have made that folder: it goes too. That row is skipped without xvfb-run or
# xdotool.
set -u
kelto=$1 qorn=$2
library=$(cd "$(dirname "$0")" && pwd)/game-run.sh
. "$library"
beginCheck check-signals

# check STATUS: exit 0 and no cue folder left.
check() {
    [ "$1" = 0 ] || fail "exit status $1, expected 0"
    left=$(ls -d "$run"/tmp/casino-cues-* 2>/dev/null)
    [ -z "$left" ] || fail "left $left"
}

for program in kelto qorn; do
    eval "path=\$$program"
    for signal in TERM INT HUP; do
        case="$program, SIG$signal"
        fresh "$program-$signal"
        start "$path" -platform offscreen
        finish $pid "$signal"
        check $?
    done
done

# kelto in the middle of a spin: Bet 1 (B) and Enter on a real window.
case="kelto in a spin, SIGTERM"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "SKIP: $case: xvfb-run or xdotool is not installed"
else
    fresh kelto-spin
    # The game keeps its files beside itself when that folder is writable, as a build's
    # is: it plays from a copy of its folder here, so the session it records stays in
    # this run's folders.
    mkdir -p "$run/bin"
    for f in "$kelto" "$(dirname "$kelto")"/*.WAV; do
        ln -f "$f" "$run/bin/" 2>/dev/null || cp "$f" "$run/bin/"
    done
    kelto=$run/bin/$(basename "$kelto")
    cat >"$run/drive.sh" <<'DRIVE'
set -u
. "$LIBRARY"
start "$KELTO" -platform xcb # on this X server, whatever the tests around it use
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelto Video Slots$' | head -1)
tries=0
while [ -z "$(ls -d "$run"/tmp/casino-cues-* 2>/dev/null)" ] && [ $tries -lt 100 ]; do
    # Bet and spin, again each second until the spin starts: on a loaded machine the
    # window may not take keys at once. Without a window manager a click gives the
    # window the keyboard: the menu bar's end.
    if [ -n "$wid" ] && [ $((tries % 10)) -eq 0 ]; then
        sleep 0.5
        xdotool mousemove --window "$wid" 600 8 click 1
        xdotool key b Return
    fi
    sleep 0.1
    tries=$((tries + 1))
done
[ $tries -lt 100 ] && echo cues >"$run/spun"
finish $pid TERM
echo $? >"$run/status"
DRIVE
    work=$work run=$run LIBRARY=$library KELTO=$kelto \
        xvfb-run -a -s "-screen 0 1024x768x24" sh "$run/drive.sh" >"$run/xvfb.log" 2>&1
    [ -f "$run/spun" ] || fail "no cue folder appeared: the spin did not start"
    check "$(cat "$run/status" 2>/dev/null || echo none)"
fi

[ "$failures" -eq 0 ] && echo "Both games end cleanly on SIGTERM, SIGINT and SIGHUP."
exit $((failures > 0))
