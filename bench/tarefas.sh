#!/usr/bin/env bash
# The long views on 1, 2 and all cores, as whole processes under /usr/bin/time: the curve of the
# largest puzzle and the scale up to n = M (default 100) with a boat for 20, RUNS times each (default
# 3, the runs of each count taken in turn), with the median wall-clock seconds and the speed-up over
# one thread. Also checks that every count writes the same rows (the scale's times apart). Run from a
# built tree:
#   bash bench/tarefas.sh [path/to/travessia-compara] [RUNS] [M]
set -euo pipefail
compara=${1:-build/tools/compara/travessia-compara}
vezes=${2:-3}
ate=${3:-100}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
nucleos=$(nproc)
contagens=(1 2)
[ "$nucleos" -gt 2 ] && contagens+=("$nucleos")

mede() {  # mede NAME ARGS...: the median seconds of each thread count, and the speed-up
    local nome=$1; shift
    declare -A tempos=()
    for ((r = 1; r <= vezes; r++)); do
        for j in "${contagens[@]}"; do
            /usr/bin/time -f '%e' -o "$tmp/tempo" "$compara" "$@" -j "$j" --csv > "$tmp/saida-$j" 2> /dev/null
            tempos[$j]+="$(cat "$tmp/tempo") "
        done
        for j in "${contagens[@]}"; do
            # The scale's last column is its times; every other byte must match one thread's.
            if ! cmp -s <(sed 's/,[^,]*$//' "$tmp/saida-1") <(sed 's/,[^,]*$//' "$tmp/saida-$j"); then
                echo "$nome: -j $j wrote other rows than -j 1" >&2
                exit 1
            fi
        done
    done
    local base=""
    for j in "${contagens[@]}"; do
        local mediana
        mediana=$(tr ' ' '\n' <<< "${tempos[$j]}" | sed '/^$/d' | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
        [ -z "$base" ] && base=$mediana
        printf '%-40s -j %-3s %8.2f s  %5.2fx\n' "$nome" "$j" "$mediana" "$(echo "$base / $mediana" | bc -l)"
    done
}

mede "--curva 100/100/20" --curva --missionarios 100 --canibais 100 --barco 20
mede "--escala --de 1 --ate $ate --barco 20" --escala --de 1 --ate "$ate" --barco 20
