#!/usr/bin/env bash
# Draws docs/heuristicas.svg: the nodes A* generates under each heuristic on the puzzles of n
# missionaries and n cannibals with a boat for three, against n, on a log scale. From n = 6 on these
# puzzles have no solution, and the count is what A* generates to find that out. Needs gnuplot
# (Debian package gnuplot-nox). Run from a built tree:
#   bash docs/heuristicas.sh [path/to/travessia-compara]
set -euo pipefail
compara=${1:-build/tools/compara/travessia-compara}
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for heuristica in zero missionarios pessoas viagens exata; do
    "$compara" --escala --barco 3 --de 1 --ate 15 --heuristica "$heuristica" --max-nos 100000 --csv |
        awk -F, '$5 == "A*" && ($6 == "sim" || $6 == "nao") { print $1 "," $10 }' > "$tmp/$heuristica.csv"
done

gnuplot <<GNUPLOT
set encoding utf8
set terminal svg size 860,480 font "Helvetica,13" background "white"
set output "docs/heuristicas.svg"
set datafile separator ","
set key bottom right box opaque
set logscale y
set format y "10^{%L}"
set xlabel "n (n missionários, n canibais, barco para 3)"
set ylabel "nós gerados pelo A*"
set xrange [0.5:15.5]
set xtics 1
set yrange [1:1e3]
set grid ytics lc rgb "#dddddd"
set arrow from 5.5, graph 0 to 5.5, graph 1 nohead dt 2 lc rgb "#999999"
set label "sem solução a partir daqui" at 5.7, graph 0.93 tc rgb "#666666"
set title "A* com cada heurística"
plot "$tmp/zero.csv" using 1:2 with linespoints pt 7 ps 0.6 lw 2 lc rgb "#7f7f7f" title "zero (custo uniforme)", \
     "$tmp/missionarios.csv" using 1:2 with linespoints pt 5 ps 0.6 lw 2 lc rgb "#1f77b4" title "missionários", \
     "$tmp/pessoas.csv" using 1:2 with linespoints pt 9 ps 0.6 lw 2 lc rgb "#d62728" title "pessoas", \
     "$tmp/viagens.csv" using 1:2 with linespoints pt 11 ps 0.6 lw 2 lc rgb "#2ca02c" title "viagens", \
     "$tmp/exata.csv" using 1:2 with linespoints pt 13 ps 0.6 lw 2 lc rgb "#9467bd" title "exata"
GNUPLOT
echo "docs/heuristicas.svg written"
