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
work=$(mktemp -d "${TMPDIR:-/tmp}/check-signals.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $case: $1"
    [ -s "$run/err" ] && sed 's/^/  stderr: /' "$run/err"
    failures=$((failures + 1))
}

# fresh NAME: the folders of one run ($run).
fresh() {
    run=$work/$1
    mkdir -p "$run/tmp" "$run/home" "$run/config" "$run/data" "$run/runtime"
    chmod 700 "$run/runtime"
}

# The environment of a run, and the signals at their defaults: a script's background
# job would otherwise start with SIGINT ignored, which a program rightly keeps.
runEnv() {
    echo "TMPDIR=$run/tmp HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data" \
        "XDG_RUNTIME_DIR=$run/runtime"
}

# catching PID: true once the process has handlers for SIGHUP, SIGINT and SIGTERM
# (bits 0, 1 and 14 of SigCgt), so a signal sent now tests them, not start-up.
catching() {
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] || return 1
    low=${mask#"${mask%????}"}
    [ $((0x$low & 0x4003)) -eq $((0x4003)) ]
}

# finish PID SIGNAL: sends the signal once the program catches it (or after 20 s, when it
# never does) and gives its exit status; a program still running 30 s later is killed.
finish() {
    tries=0
    while ! catching "$1" && [ $tries -lt 200 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill "-$2" "$1"
    (sleep 30 && kill -KILL "$1") >/dev/null 2>&1 &
    watchdog=$!
    wait "$1"
    status=$?
    kill "$watchdog" 2>/dev/null
    return $status
}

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
        env $(runEnv) env --default-signal=HUP,INT,TERM "$path" -platform offscreen \
            </dev/null >"$run/out" 2>"$run/err" &
        finish $! "$signal"
        check $?
    done
done

# kelto in the middle of a spin: Bet 1 (B) and Enter on a real window.
case="kelto in a spin, SIGTERM"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "SKIP: $case: xvfb-run or xdotool is not installed"
else
    fresh kelto-spin
    cat >"$run/drive.sh" <<'EOF'
set -u
env --default-signal=HUP,INT,TERM "$KELTO" </dev/null >"$RUN/out" 2>"$RUN/err" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelto Video Slots$' | head -1)
if [ -n "$wid" ]; then
    sleep 0.5
    # Without a window manager a click gives the window the keyboard: the menu bar's end.
    xdotool mousemove --window "$wid" 600 8 click 1
    xdotool key b Return
fi
tries=0
while [ -z "$(ls -d "$TMPDIR"/casino-cues-* 2>/dev/null)" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
[ $tries -lt 100 ] && echo cues >"$RUN/spun"
finish $pid TERM
echo $? >"$RUN/status"
EOF
    {
        # The driver uses the functions above.
        sed -n '/^catching()/,/^}/p; /^finish()/,/^}/p' "$0"
        cat "$run/drive.sh"
    } >"$run/drive-all.sh"
    env $(runEnv) KELTO="$kelto" RUN="$run" \
        xvfb-run -a -s "-screen 0 1024x768x24" sh "$run/drive-all.sh" >"$run/xvfb.log" 2>&1
    if [ ! -f "$run/spun" ]; then
        fail "no cue folder appeared: the spin did not start"
    fi
    check "$(cat "$run/status" 2>/dev/null || echo none)"
fi

[ "$failures" -eq 0 ] && echo "Both games end cleanly on SIGTERM, SIGINT and SIGHUP."
exit $((failures > 0))
