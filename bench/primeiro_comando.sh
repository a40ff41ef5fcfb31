#!/usr/bin/env bash
# How long the README's first command takes a newcomer: from a fresh clone of this repository to the
# menu, quitting at once, as a whole process under /usr/bin/time, RUNS times (default 3), each in a
# clone of its own. Prints each run's seconds and the median. Run from anywhere:
#   bash bench/primeiro_comando.sh [RUNS]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
vezes=${1:-3}
comando=$(sed -n '2p' "$raiz/README.md")  # the first line of the README's block of commands
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "command: $comando"
tempos=()
for ((i = 1; i <= vezes; i++)); do
    git clone --quiet "$raiz" "$tmp/clone$i"
    (cd "$tmp/clone$i" && echo S | /usr/bin/time -f '%e' -o "$tmp/tempo$i" bash -c "$comando" > /dev/null 2>&1)
    tempos+=("$(cat "$tmp/tempo$i")")
    echo "run $i: ${tempos[-1]} s"
    rm -rf "$tmp/clone$i"
done
printf '%s\n' "${tempos[@]}" | sort -n | awk '{ t[NR] = $1 } END { print "median: " t[int((NR + 1) / 2)] " s" }'
