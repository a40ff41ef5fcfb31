#!/usr/bin/env bash
# Usage: roda.sh PATH/TO/travessia-compara : writes the replay pages and the traces, and tests them in
# headless Chromium (replay.mjs, paginas.mjs). Fails with a message where Graphviz, Node.js, Chromium or
# playwright-core is missing; `npm ci` in this folder installs playwright-core from the lock file.
set -euo pipefail
command -v dot > /dev/null || { echo "Graphviz not found: install graphviz, or run 'bash tools/prepara.sh'"; exit 1; }
command -v node > /dev/null || { echo "Node.js not found: install nodejs, or run 'bash tools/prepara.sh'"; exit 1; }
compara=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$compara" --html A > "$tmp/a.html"
"$compara" --html P,A > "$tmp/p-a.html"
"$compara" --html I --missionarios 2 --canibais 2 > "$tmp/i-2-2.html"
"$compara" --html L --profundidade 2 > "$tmp/l-corte.html"
"$compara" --html L --profundidade 1 > "$tmp/l-corte-1.html"
"$compara" --html P --profundidade 1 > "$tmp/p-corte-1.html"
"$compara" --html L --profundidade 1 --max-passos 30 > "$tmp/l-curta.html"
"$compara" --html L,P > "$tmp/l-p.html"
"$compara" --passos A --json > "$tmp/a.json"
"$compara" --passos A > "$tmp/a.txt"
"$compara" --grafo A > "$tmp/a.dot"
# A page of every strategy of the engine's table, under rowing times.
"$compara" --descreve > "$tmp/descricao.json"
for letra in $(node -e 'for (const e of JSON.parse(require("fs").readFileSync(process.argv[1])).estrategias) if (e.tipo !== "local") console.log(e.letra)' "$tmp/descricao.json"); do
  "$compara" --html "$letra" --custo remo > "$tmp/${letra,,}-remo.html"
done
"$compara" --passos D --custo remo --json > "$tmp/d-remo.json"
"$compara" --passos R --custo remo --json > "$tmp/r-remo.json"
cd "$(dirname "$0")"
status=0
node replay.mjs "$tmp/a.html" || status=$?
node paginas.mjs "$tmp" || status=$?
exit "$status"
