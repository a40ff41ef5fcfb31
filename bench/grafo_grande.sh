#!/usr/bin/env bash
# A graph of 100,000 nodes and 300,000 edges, written as text, read and searched as whole processes:
#  - reading alone: the goal is the start, so the search ends at its root;
#  - reading and uniform-cost search from one end of the graph to the other.
# Each is the median of five whole processes.
# Run from a built tree:
#   bash bench/grafo_grande.sh [path/to/travessia-compara]
set -euo pipefail
compara=${1:-build/tools/compara/travessia-compara}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A path through every node, so the far end is reachable, and 200,001 edges drawn at random, with
# costs from 1 to 100: the same graph on every run. A pair drawn twice keeps its first edge.
awk 'BEGIN {
    srand(1); n = 100000
    print "inicio n0"
    for (i = 0; i + 1 < n; ++i) print "n" i, "n" i + 1, 1 + int(rand() * 100)
    for (k = 0; k < 200001; ++k) print "n" int(rand() * n), "n" int(rand() * n), 1 + int(rand() * 100)
}' > "$tmp/corpo.txt"
{ echo 'objetivo n0'; cat "$tmp/corpo.txt"; } > "$tmp/leitura.txt"
{ echo 'objetivo n99999'; cat "$tmp/corpo.txt"; } > "$tmp/busca.txt"


# Repeated edges with two costs are refused: keep the first of each pair, as the reader asks.
for arquivo in leitura busca; do
    awk '!/^n[0-9]+ n[0-9]+ / { print; next } { a = $1 < $2 ? $1 " " $2 : $2 " " $1; if (!(a in visto)) { visto[a] = 1; print } }' \
        "$tmp/$arquivo.txt" > "$tmp/$arquivo.dedup" && mv "$tmp/$arquivo.dedup" "$tmp/$arquivo.txt"
done
echo "edges: $(grep -c '^n' "$tmp/busca.txt"), bytes: $(wc -c < "$tmp/busca.txt")"

for arquivo in leitura busca; do
    comando=("$compara" --problema grafo --arquivo "$tmp/$arquivo.txt" --passos U --max-passos 0)
    "${comando[@]}" > /dev/null
    segundos=()
    for ((i = 0; i < 5; ++i)); do
        inicio=$(date +%s.%N)
        "${comando[@]}" > /dev/null
        fim=$(date +%s.%N)
        segundos+=("$(echo "$fim - $inicio" | bc -l)")
    done
    mediana=$(printf '%s\n' "${segundos[@]}" | sort -g | sed -n 3p)
    printf '%-8s %.3f s (median of 5 whole processes)\n' "$arquivo" "$mediana"
done
