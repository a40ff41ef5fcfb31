#!/usr/bin/env bash
# The engine's IDA* with Manhattan distance on a 15-puzzle board of 55 moves, as whole processes, in
# turn with a hand-written IDA* for the same puzzle (bench/quinze_referencia.cpp). Both print their
# counts, which must agree (the same tree), and their nodes generated per second; farm-bench, where
# there is one, times the two in pairs. Run from a tree built with the default preset:
#   bash bench/quinze.sh [build]
set -euo pipefail
arvore=${1:-build}
tabuleiro=13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6
motor=$arvore/bench/quinze
referencia=$arvore/bench/quinze_referencia
echo "engine:    $("$motor" "$tabuleiro")"
echo "reference: $("$referencia" "$tabuleiro")"
if command -v farm-bench > /dev/null; then
    farm-bench -n 5 --timeout 300 --vs "$referencia $tabuleiro" -- "$motor" "$tabuleiro"
fi
