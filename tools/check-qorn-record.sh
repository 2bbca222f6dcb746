#!/bin/sh
# check-qorn-record.sh QORN: a session played at qorn's table goes into the player's
# record when the program is ended by SIGTERM, as leaving the table would put it.
# qorn runs on its own X server (xvfb-run) under openbox, with a home and data folder of
# its own: Enter opens the table, four coins are bet and dealt, 0 declines insurance
# should the dealer show an ace, S stands. SIGTERM then ends it with exit status 0, and
# its data folder holds qorn/qorn.record with one session of one hand. Skipped without
# xvfb-run, xdotool or openbox.
set -u
qorn=$1
library=$(cd "$(dirname "$0")" && pwd)/game-run.sh
. "$library"
beginCheck check-qorn-record
case="qorn at the table, SIGTERM"

for tool in xvfb-run xdotool openbox; do
    if ! command -v $tool >/dev/null; then
        echo "SKIP: $case: $tool is not installed"
        exit 0
    fi
done

fresh qorn-record
cat >"$run/drive.sh" <<'DRIVE'
set -u
. "$LIBRARY"
openbox >/dev/null 2>&1 &
sleep 1
start "$QORN" -platform xcb
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZUNO Video Blackjack$' | head -1)
if [ -n "$wid" ]; then
    sleep 1
    xdotool windowactivate --sync "$wid" key Return
    sleep 2
    # The table, with the keyboard: a coin each key, then deal.
    for key in b b b b Return; do
        xdotool key $key
        sleep 0.4
    done
    sleep 2
    xdotool key 0
    sleep 1.5
    xdotool key s
    sleep 2
fi
finish $pid TERM
echo $? >"$run/status"
DRIVE
work=$work run=$run LIBRARY=$library QORN=$qorn \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh "$run/drive.sh" >"$run/xvfb.log" 2>&1

status=$(cat "$run/status" 2>/dev/null || echo none)
[ "$status" = 0 ] || fail "exit status $status, expected 0"
record=$run/data/qorn/qorn.record
if [ ! -f "$record" ]; then
    fail "no record at $record"
else
    head -1 "$record" | grep -qx 'qorn record 1' || fail "the record's first line: $(head -1 "$record")"
    sessions=$(grep -c '^session ' "$record")
    [ "$sessions" = 1 ] || fail "$sessions sessions recorded, expected 1"
    grep '^session ' "$record" | grep -q ' plays=1 ' || fail "not one hand: $(grep '^session ' "$record")"
fi

[ "$failures" -eq 0 ] && echo "qorn's session at the table is recorded when SIGTERM ends it."
exit $((failures > 0))
