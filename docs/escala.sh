#!/usr/bin/env bash
# Draws docs/escala.svg: the nodes each strategy generates on the puzzles of n missionaries and n
# cannibals with a boat for three, against n, on a log scale. A run stopped by the cap on nodes, or a
# puzzle without a solution, leaves its point out. Needs gnuplot (Debian package gnuplot-nox). Run
# from a built tree:
#   bash docs/escala.sh [path/to/travessia-compara]
set -euo pipefail
compara=${1:-build/tools/compara/travessia-compara}
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$compara" --escala --barco 3 --de 1 --ate 10 --csv > "$tmp/escala.csv"
# One file per strategy: n and nodes generated, for the runs that found a solution.
for estrategia in largura profundidade 'limitada(11)' iterativa 'A*' gulosa; do
    awk -F, -v e="$estrategia" '$5 == e && $6 == "sim" { print $1 "," $10 }' "$tmp/escala.csv" \
        > "$tmp/$(echo "$estrategia" | tr 'A-Z' 'a-z' | tr -dc 'a-z').csv"
done

gnuplot <<GNUPLOT
set encoding utf8
set terminal svg size 860,480 font "Helvetica,13" background "white"
set output "docs/escala.svg"
set datafile separator ","
set key top left box opaque
set logscale y
set format y "10^{%L}"
set xlabel "n (n missionários, n canibais, barco para 3)"
set ylabel "nós gerados"
set xrange [0.5:10.5]
set xtics 1
set yrange [1:1e7]
set grid ytics lc rgb "#dddddd"
set title "Crescimento com o tamanho do problema (sem solução a partir de n = 6)"
plot "$tmp/largura.csv" using 1:2 with linespoints pt 7 ps 0.6 lw 2 lc rgb "#2ca02c" title "L (largura)", \
     "$tmp/profundidade.csv" using 1:2 with linespoints pt 5 ps 0.6 lw 2 lc rgb "#ff7f0e" title "P (profundidade)", \
     "$tmp/limitada.csv" using 1:2 with linespoints pt 9 ps 0.6 lw 2 lc rgb "#1f77b4" title "B 11 (limitada)", \
     "$tmp/iterativa.csv" using 1:2 with linespoints pt 11 ps 0.6 lw 2 lc rgb "#d62728" title "I (iterativa)", \
     "$tmp/a.csv" using 1:2 with linespoints pt 13 ps 0.6 lw 2 lc rgb "#9467bd" title "A*", \
     "$tmp/gulosa.csv" using 1:2 with linespoints pt 15 ps 0.6 lw 2 lc rgb "#8c564b" title "G (gulosa)"
GNUPLOT
echo "docs/escala.svg written"
