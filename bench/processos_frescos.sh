#!/usr/bin/env bash
# What a user feels: each figure from fresh processes, the way the program is really started.
#  - the time the report of the first `L` shows (median of 21 processes);
#  - the time the report of `B 1000001` shows (median of 5 processes);
#  - the whole process, `L S` against `S` alone, timed by hyperfine (Debian package hyperfine);
#  - peak resident size of the sessions `S`, `L S`, `P S` and `A S` (/usr/bin/time -v).
# Run from a built tree:
#   bash bench/processos_frescos.sh [path/to/travessia]
set -euo pipefail
programa=${1:-build/travessia}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tempo_relatado() {  # the median of the report's time over $2 fresh processes typed $1
    for ((i = 0; i < $2; i++)); do
        printf '%b' "$1" | "$programa" | sed -n 's/^O tempo de execucao foi *: \([0-9]*\) milisegundos$/\1/p'
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

pico_kib() {
    printf '%b' "$1" > "$tmp/entrada"
    /usr/bin/time -v "$programa" < "$tmp/entrada" 2> "$tmp/time.err" > /dev/null
    sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$tmp/time.err"
}

echo "first L, reported:    $(tempo_relatado 'L\nS\n' 21) ms (median of 21 fresh processes)"
echo "B 1000001, reported:  $(tempo_relatado 'B 1000001\nS\n' 5) ms (median of 5 fresh processes)"
for sessao in 'S' 'L S' 'P S' 'A S'; do
    echo "peak resident size, '$sessao': $(pico_kib "${sessao// /\\n}\n") KiB"
done
if command -v hyperfine > /dev/null; then
    # Through the shell, whose own start hyperfine measures and takes off.
    printf 'S\n' > "$tmp/s"
    printf 'L\nS\n' > "$tmp/l"
    hyperfine --style basic --warmup 3 --runs 40 --export-markdown "$tmp/tempos.md" \
        -n 'S' "$programa < $tmp/s > /dev/null" -n 'L S' "$programa < $tmp/l > /dev/null" > /dev/null 2>&1
    echo "whole process (hyperfine, mean of 40 runs):"
    sed -n '3,$p' "$tmp/tempos.md"
else
    echo "hyperfine not found: install the Debian package hyperfine for the whole-process times"
fi
