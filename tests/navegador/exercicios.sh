#!/usr/bin/env bash
# Usage: exercicios.sh PATH/TO/travessia-compara : writes replay pages of three problems and tests their
# exercises, the lecturer's mode and the sheet to print in headless Chromium (exercicios.mjs). Fails with a message
# where Graphviz, Node.js, pdftotext, Chromium or playwright-core is missing.
set -euo pipefail
command -v dot > /dev/null || { echo "Graphviz not found: install graphviz, or run 'bash tools/prepara.sh'"; exit 1; }
command -v node > /dev/null || { echo "Node.js not found: install nodejs, or run 'bash tools/prepara.sh'"; exit 1; }
command -v pdftotext > /dev/null || { echo "pdftotext not found: install poppler-utils, or run 'bash tools/prepara.sh'"; exit 1; }
compara=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
aqui=$(cd "$(dirname "$0")" && pwd)
cp "$aqui/../../docs/exemplos/prova-custos.txt" "$tmp/"
"$compara" --html A --problema grafo --arquivo "$tmp/prova-custos.txt" > "$tmp/grafo-a.html"
"$compara" --html A --problema grafo --arquivo "$tmp/prova-custos.txt" --idioma en > "$tmp/grafo-a-en.html"
"$compara" --html L > "$tmp/travessia-l.html"
"$compara" --html L,P > "$tmp/travessia-l-p.html"
"$compara" --html B --limite 3 > "$tmp/travessia-b3.html"
"$compara" --html P --problema jarros > "$tmp/jarros-p.html"
cd "$aqui"
node exercicios.mjs "$compara" "$tmp"
