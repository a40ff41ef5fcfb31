#!/usr/bin/env bash
# Usage: roda.sh PATH/TO/travessia-compara : writes the A* replay page and tests it in headless
# Chromium (replay.mjs). Exits 77 (skipped) where Graphviz, Node.js, Chromium or playwright-core is
# missing; `npm ci` in this folder installs playwright-core from the lock file.
set -euo pipefail
command -v dot > /dev/null || { echo "Graphviz not found: install graphviz"; exit 77; }
command -v node > /dev/null || { echo "Node.js not found: install nodejs"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" --html A > "$tmp/a-estrela.html"
cd "$(dirname "$0")"
node replay.mjs "$tmp/a-estrela.html"
