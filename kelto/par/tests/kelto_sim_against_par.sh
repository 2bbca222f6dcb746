#!/bin/sh
# kelto_sim_against_par.sh KELTO-SIM KELTO-PAR: a long seeded game of kelto-sim, counted
# per paid spin as kelto-par counts, agrees with kelto-par's exact figures at 8 coins
# within four standard errors; the figures per spin, free spins counted, are still given.
set -u
sim=$1
par=$2
simText=$("$sim" --spins 300000 --coins 8 --seed 9) || { echo "kelto-sim failed"; exit 1; }
parText=$("$par" --coins 8) || { echo "kelto-par failed"; exit 1; }
status=0

# The value and standard error of kelto-sim's line NAME ("NAME: 27.10% +- 0.12%").
simFigure() {
    printf '%s\n' "$simText" | awk -v name="$1" '
        index($0, name ": ") == 1 { sub(/^[^:]*: /, ""); gsub(/%/, ""); print $1, $3; found = 1 }
        END { if (!found) print "missing" }'
}
# The first number on kelto-par's line that starts with TEXT.
parFigure() {
    printf '%s\n' "$parText" | awk -v text="$1" '
        index($0, text) == 1 { sub(text, ""); gsub(/%/, ""); print $1; found = 1; exit }
        END { if (!found) print "missing" }'
}
check() { # sim line, kelto-par line
    set -- "$1" "$2" "$(simFigure "$1")" "$(parFigure "$2")"
    awk -v name="$1" -v sim="$3" -v exact="$4" 'BEGIN {
        split(sim, f, " "); value = f[1]; se = f[2]; d = value - exact; if (d < 0) d = -d
        if (sim == "missing" || exact == "missing" || se <= 0 || d > 4 * se) {
            printf "%s: kelto-sim %s against kelto-par %s\n", name, sim, exact; exit 1 } }' ||
        status=1
}
check "hit frequency per paid spin" "hit frequency"
check "free-spin runs per 1000 paid spins" "free-spin runs"
check "pools won per 1000 paid spins" "pool wins"
for line in "hit frequency" "free-spin runs per 1000 spins" "pools won per 1000 spins" "paid spins"; do
    [ "$(simFigure "$line")" != missing ] || { echo "no line \"$line\""; status=1; }
done
exit $status
