#!/usr/bin/env bash
# A long session must not grow: the peak resident size of a session of 1000 breadth-first searches
# stays within 2 MiB of a session with one, and a session with one stays within 16 MiB. Run from a
# built tree:
#   bash bench/memoria_sessao.sh [path/to/travessia]
set -euo pipefail
programa=${1:-build/travessia}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

pico_kib() {
    local vezes=$1
    { for ((i = 0; i < vezes; i++)); do echo L; done; echo S; } > "$tmp/entrada"
    /usr/bin/time -v "$programa" < "$tmp/entrada" 2> "$tmp/time.err" > /dev/null
    sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$tmp/time.err"
}

uma=$(pico_kib 1)
mil=$(pico_kib 1000)
echo "peak resident size: 1 L = ${uma} KiB, 1000 L = ${mil} KiB, growth = $((mil - uma)) KiB"
if ((mil - uma > 2048)); then
    echo "a long session grows by more than 2 MiB" >&2
    exit 1
fi
if ((uma > 16384)); then
    echo "one breadth-first search needs more than 16 MiB" >&2
    exit 1
fi
