#!/bin/sh
# qorn_ev_cli.sh QORN-EV: every mistake on the command line is refused with exit 2
# and one line on stderr; a hand and the table are answered as text and JSON.
set -u
tool=$1
status=0
. "$(dirname "$0")/../../../tools/refuse.sh"
refuse --rules vegas
refuse --hand "AS 7D"
refuse --up 9C
refuse --hand "AS ZZ" --up 9C
refuse --hand AS --up 9C
refuse --hand "AS 7D" --up "9C 8C"
refuse --hand "KS QS 5S" --up 9C
refuse --hand "AS AS AS AS AS AS AS AS AS" --up 9C
refuse --seen 2C
refuse extra
"$tool" --hand "AS 7D" --up 9C --json | grep -q '"best": "hit"' || { echo "A7 against 9 is not a hit"; status=1; }
"$tool" --rules common | grep -q "^A,A  *P  P" || { echo "no table"; status=1; }
exit $status
