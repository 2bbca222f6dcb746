#!/bin/sh
# kelto_par_cli.sh KELTO-PAR: every mistake on the command line is refused with exit 2
# and one line on stderr; a wager and every wager are answered as text and as JSON.
set -u
tool=$1
status=0
. "$(dirname "$0")/../../../tools/refuse.sh"
refuse --coins 0
refuse --coins 65
refuse --coins eight
refuse --coins
refuse extra
"$tool" --coins 8 | grep -q "^total return  *1[0-9][0-9]\.[0-9]*%$" || { echo "no total return"; status=1; }
"$tool" --coins 3 | grep -q "^3 coins on the lines as dealt: 1 1 1 0 0 0 0 0$" ||
    { echo "3 coins not dealt to the first three lines"; status=1; }
[ "$("$tool" --coins all | grep -c '^ *[0-9][0-9]* ')" -eq 64 ] || { echo "not 64 rows"; status=1; }
# The pool's exact share at 8 coins, 16.875%, rounds as the Odds window rounds it.
pool8=$("$tool" --coins all | awk '$1 == 8 { print $5 }')
[ "$pool8" = "16.88%" ] || { echo "pool at 8 coins printed as $pool8, not 16.88%"; status=1; }
"$tool" --coins 13 --json | grep -q '"coins": 13,' || { echo "no JSON sheet"; status=1; }
[ "$("$tool" --coins all --json | grep -c '"totalReturn"')" -eq 64 ] ||
    { echo "not 64 JSON sheets"; status=1; }
exit $status
