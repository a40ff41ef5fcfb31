#!/usr/bin/env bash
# Usage: memoria_das_vistas.sh PATH/TO/travessia PATH/TO/travessia-compara
# What the comparison tool records of a search counts against the memory budget, and a trace records
# in detail only the steps it shows:
#  - the trace of B 1000000 showing no step peaks at most 1.5 times what the interactive program's
#    B 1000000 peaks at;
#  - under a 4 GiB address-space limit, the tree of B 2147483647 stops on the budget with status 1 and
#    its message, peaking at most at 80% of the limit.
# Fails with a message without GNU time.
set -euo pipefail
[ -x /usr/bin/time ] || { echo "GNU time not found: install time, or run 'bash tools/prepara.sh'"; exit 1; }
travessia=$1
compara=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

pico() {  # the peak resident size, in KiB, of the command that follows
    /usr/bin/time -f '%M' -o "$tmp/pico" "$@" > /dev/null 2> "$tmp/erros" || true
    tail -n 1 "$tmp/pico"
}

console=$(printf 'B 1000000\nS\n' > "$tmp/entrada" && pico sh -c "exec '$travessia' < '$tmp/entrada'")
passos=$(pico "$compara" --passos B --limite 1000000 --max-passos 0 --max-nos 2000000000)
echo "peak: travessia B 1000000 $console KiB, travessia-compara --passos B --limite 1000000 --max-passos 0 $passos KiB"
[ "$((passos * 2))" -le "$((console * 3))" ] || { echo "the trace peaks above 1.5 times the console"; exit 1; }

limite=4194304
status=0
(ulimit -v "$limite" && /usr/bin/time -f '%M' -o "$tmp/pico" "$compara" --arvore B --limite 2147483647 \
    --max-nos 2000000000 > /dev/null 2> "$tmp/erros") || status=$?
arvore=$(tail -n 1 "$tmp/pico")
echo "peak: --arvore B --limite 2147483647 under ulimit -v $limite: $arvore KiB, status $status"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; cat "$tmp/erros"; exit 1; }
grep -q '^travessia-compara: memória insuficiente: a busca foi interrompida.$' "$tmp/erros" ||
    { echo "no message"; cat "$tmp/erros"; exit 1; }
[ "$((arvore * 10))" -le "$((limite * 8))" ] || { echo "the tree peaks above 80% of the limit"; exit 1; }
echo "the views keep to the budget"
