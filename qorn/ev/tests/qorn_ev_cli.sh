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
refuse --decks 3
refuse --soft17 sometimes
refuse --blackjack 7:5
refuse --double 8-11
refuse --das --no-das
"$tool" --hand "AS 7D" --up 9C --json | grep -q '"best": "hit"' || { echo "A7 against 9 is not a hit"; status=1; }
"$tool" --rules common | grep -q "^A,A  *P  P" || { echo "no table"; status=1; }
# A switch overrides one rule of the preset --rules names.
"$tool" --rules six-deck --blackjack 6:5 --json | grep -q '"rulesText": "6 decks, dealer stands on soft 17, blackjack pays 6 to 5' ||
    { echo "--blackjack does not override the preset"; status=1; }
"$tool" --decks 1 --double 10-11 --no-das | grep -q "^rules: 1 decks, dealer hits soft 17, blackjack pays 2 to 1, double on 10 and 11, not after a split" ||
    { echo "the switches do not reach the machine's rules"; status=1; }
# Programs read the return where they always have.
"$tool" --rules six-deck --json | awk '/"bestPlay"/ { b = 1 } b && /"value"/ { print; exit }' | grep -q '"value": -0.00457' ||
    { echo "bestPlay.value of six decks is not about -0.457%"; status=1; }
exit $status
