#!/usr/bin/env bash
# Usage: linhas_aos_poucos.sh PATH/TO/travessia-compara
# A long view writes each row as soon as it is known: the scale from n = 1 to 100 with a boat for 20
# (minutes of work) has written its first ten puzzles' rows, in CSV and in aligned text, while it still
# runs.
set -uo pipefail
compara=$1
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
# One row per strategy and n: as many strategies as the table has rows.
estrategias=$(($("$compara" --csv --max-nos 1000 | wc -l) - 1))
for formato in --csv ""; do
    # shellcheck disable=SC2086 # the format is one word or none
    "$compara" --escala --de 1 --ate 100 --barco 20 $formato > "$pasta/saida" 2> "$pasta/erros" &
    programa=$!
    # The header and every strategy for each n up to 10; in text, a title and an empty line before them.
    esperadas=$((1 + 10 * estrategias))
    [ -z "$formato" ] && esperadas=$((esperadas + 2))
    linhas=0
    for _ in $(seq 600); do
        linhas=$(wc -l < "$pasta/saida")
        [ "$linhas" -ge "$esperadas" ] && break
        kill -0 "$programa" 2> /dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$programa" 2> /dev/null; then
        echo "${formato:-text}: the scale ended before it was stopped (${linhas} lines)"
        exit 1
    fi
    kill -TERM "$programa"  # not INT, which a script's background jobs ignore
    wait "$programa"
    [ "$linhas" -ge "$esperadas" ] || { echo "${formato:-text}: $linhas lines while it ran, expected $esperadas"; exit 1; }
    grep -q '^10,\|^10 ' "$pasta/saida" || { echo "${formato:-text}: no row of n = 10"; cat "$pasta/saida"; exit 1; }
    [ ! -s "$pasta/erros" ] || { echo "${formato:-text}: no progress on a standard error that is not a terminal:"; cat "$pasta/erros"; exit 1; }
done
echo "the scale's rows are written while it runs"
