#!/usr/bin/env bash
# The engine's IDA* with Manhattan distance on sliding-tile boards of 3 x 3, 4 x 4 and 5 x 5, in turn
# with a tight hand-written IDA* for the same puzzle (bench/deslizante_referencia.cpp), as whole
# processes. Each program is run RUNS times (default 5) on each board, the two in turn; the line
# printed for each is its run of median rate, and the ratio is the engine's median nodes generated per
# second over the reference's. The two search different trees (the engine turns away any state on the
# current path, the reference only the move straight back, and they take children in another order),
# so their counts differ; their costs must agree with each other and with the board's. A run of the
# engine is stopped after 600 s. Run from a tree built with the default preset:
#   bash bench/deslizante.sh [build] [RUNS]
set -euo pipefail
arvore=${1:-build}
vezes=${2:-5}
motor=$arvore/bench/deslizante
referencia=$arvore/bench/deslizante_referencia

# Each board with its optimal cost.
tabuleiros=(
    "55 13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6"
    # From the goal by 65 random moves, none undoing the one before.
    "49 5,1,8,4,3,0,11,12,6,9,2,10,16,18,7,20,15,14,19,13,21,17,22,23,24"
    # The only two 3 x 3 boards 31 moves from the goal, the farthest.
    "31 8,0,6,5,4,7,2,3,1"
    "31 8,7,6,0,4,1,2,5,3"
)

# The line of median rate (field 12) among the lines of the file $1.
mediana() {
    local linhas
    linhas=$(wc -l < "$1")
    sort -g -k12,12 "$1" | sed -n "$(((linhas + 1) / 2))p"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhou=0
for entrada in "${tabuleiros[@]}"; do
    read -r custo tabuleiro <<< "$entrada"
    : > "$tmp/motor"
    : > "$tmp/referencia"
    for ((i = 0; i < vezes; ++i)); do
        if ! timeout 600 "$motor" "$tabuleiro" >> "$tmp/motor"; then
            echo "board $tabuleiro: the engine failed or took over 600 s" >&2
            falhou=1
            continue 2
        fi
        "$referencia" "$tabuleiro" >> "$tmp/referencia"
    done
    linhaMotor=$(mediana "$tmp/motor")
    linhaReferencia=$(mediana "$tmp/referencia")
    echo "board $tabuleiro (cost $custo)"
    echo "  engine:    $linhaMotor"
    echo "  reference: $linhaReferencia"
    awk -v m="$linhaMotor" -v r="$linhaReferencia" 'BEGIN {
        split(m, a, " "); split(r, b, " ")
        printf "  engine/reference, nodes generated per second: %.4f\n", a[12] / b[12]
    }'
    for linha in "$linhaMotor" "$linhaReferencia"; do
        read -r _ achado _ <<< "$linha"
        if [[ $achado != "$custo" ]]; then
            echo "  cost $achado, not $custo" >&2
            falhou=1
        fi
    done
done
exit "$falhou"
