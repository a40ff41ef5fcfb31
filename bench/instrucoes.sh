#!/usr/bin/env bash
# Instructions spent by each command of the interactive program, counted by callgrind: the session
# "<command> S" minus the session "S" alone, so program start-up and the menu are left out and the
# command's search, its bookkeeping and its report are counted. Run from a built tree:
#   bash bench/instrucoes.sh [path/to/travessia]
set -euo pipefail
programa=${1:-build/travessia}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

instrucoes() {
    printf '%b' "$1" > "$tmp/entrada"
    valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.out" "$programa" \
        < "$tmp/entrada" > /dev/null 2> "$tmp/valgrind.err"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/valgrind.err"
}

base=$(instrucoes 'S\n')
printf '%-8s %14s\n' command instructions
for comando in 'L' 'P' 'B 10' 'B 11' 'I' 'A'; do
    total=$(instrucoes "$comando\nS\n")
    printf '%-8s %14d\n' "$comando" $((total - base))
done
printf '%-8s %14d\n' '(start)' "$base"
