#!/usr/bin/env bash
# Usage: memoria_fora_das_buscas.sh PATH/TO/travessia-compara
# Memory that runs out outside a search (the heuristic lab's maps of 100 x 100 states, under a small
# address-space limit) ends the program with status 1 and a message, never with an uncaught
# std::bad_alloc. Limits too small for the program to load at all (status 127), or for the C++ runtime
# to make the exception that reports the failure (it then aborts "without an active exception"), are
# passed over; at least one limit must reach the message (in the catalogue's words, or in plain ones
# where memory ran out before the catalogue could be read). The limits climb from below what the
# program needs to load until one is enough for the whole run: where that lies moves with the size of
# the program.
set -uo pipefail
compara=$1
erros=$(mktemp)
trap 'rm -f "$erros"' EXIT
vistos=0
for limite in $(seq 4000 50 40000); do
    (ulimit -v "$limite" && exec "$compara" --heuristicas --missionarios 100 --canibais 100 --barco 20 \
        --max-nos 100000 > /dev/null 2> "$erros")
    status=$?
    case $status in
        0) break ;;
        127) ;;
        134) grep -q 'without an active exception' "$erros" || { echo "$limite: aborted"; cat "$erros"; exit 1; } ;;
        1)
            grep -qE '^travessia-compara: mem(ó|o)ria insuficiente$' "$erros" || { echo "$limite: status 1 without the message"; cat "$erros"; exit 1; }
            vistos=$((vistos + 1)) ;;
        *) echo "$limite: status $status"; cat "$erros"; exit 1 ;;
    esac
done
[ "$vistos" -gt 0 ] || { echo "no limit ran out of memory: nothing was checked"; exit 1; }
echo "memory that ran out outside a search was said $vistos times, with status 1"
