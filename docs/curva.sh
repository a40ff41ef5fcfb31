#!/usr/bin/env bash
# Draws docs/curva.svg: nodes visited against the depth limit, for `B n` and for iterative deepening's
# totals after its runs 1 to n, with breadth-first and A* as reference lines. Needs gnuplot (Debian
# package gnuplot-nox). Run from a built tree:
#   bash docs/curva.sh [path/to/travessia-compara]
set -euo pipefail
compara=${1:-build/tools/compara/travessia-compara}
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$compara" --curva --csv > "$tmp/curva.csv"
"$compara" --csv > "$tmp/tabela.csv"
largura=$(awk -F, '$1 == "largura" { print $6 }' "$tmp/tabela.csv")
aEstrela=$(awk -F, '$1 == "A*" { print $6 }' "$tmp/tabela.csv")

gnuplot <<GNUPLOT
set encoding utf8
set terminal svg size 860,480 font "Helvetica,13" background "white"
set output "docs/curva.svg"
set datafile separator ","
set key top left box opaque
set logscale y
set format y "10^{%L}"
set xlabel "limite de profundidade n"
set ylabel "nós visitados"
set xrange [0:30]
set yrange [0.8:2e6]
set grid ytics lc rgb "#dddddd"
set title "Custo contra o limite de profundidade"
plot "$tmp/curva.csv" skip 1 using 1:4 with linespoints pt 7 ps 0.6 lw 2 lc rgb "#1f77b4" title "B n (busca limitada)", \
     "$tmp/curva.csv" skip 1 using 1:(\$8 > 0 ? \$8 : 1/0) with linespoints pt 5 ps 0.5 lw 2 lc rgb "#d62728" title "I: total das rodadas 1 a n", \
     $largura with lines dt 2 lw 2 lc rgb "#2ca02c" title "L (largura): $largura", \
     $aEstrela with lines dt 3 lw 2 lc rgb "#9467bd" title "A*: $aEstrela"
GNUPLOT
echo "docs/curva.svg written"
