#!/usr/bin/env bash
# Usage: dot_aceita.sh PROGRAM ARGS... : the tree that PROGRAM writes must be accepted by Graphviz:
# its parser reads every tree, and trees small enough to lay out in a moment are rendered to SVG.
# Fails with a message where Graphviz is not installed.
set -euo pipefail
command -v dot > /dev/null && command -v gc > /dev/null || { echo "Graphviz not found: install graphviz, or run 'bash tools/prepara.sh'"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$@" > "$tmp/arvore.dot"
grep -q 'label="Legenda"' "$tmp/arvore.dot"
nos=$(gc -n "$tmp/arvore.dot" | awk '{print $1}')
echo "$nos nodes"
((nos > 0))
if ((nos <= 3000)); then
    dot -Tsvg "$tmp/arvore.dot" -o "$tmp/arvore.svg"
    grep -q '<svg' "$tmp/arvore.svg"
fi
