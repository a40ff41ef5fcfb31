#!/usr/bin/env bash
# Usage: explorador.sh PATH/TO/travessia-compara PATH/TO/explorador.html : tests the explorer in
# headless Chromium against the native tool (explorador.mjs), on every problem (explorador_problemas.mjs),
# and it and the replay on the first screen and on a phone (telefone.mjs), and on N queens, local search step by step
# (explorador_local.mjs). Fails with a message where Node.js,
# pdftotext, Chromium or playwright-core is missing, or the explorer has not been built; `npm ci` in this folder
# installs playwright-core.
set -euo pipefail
command -v node > /dev/null || { echo "Node.js not found: install nodejs, or run 'bash tools/prepara.sh'"; exit 1; }
[ -f "$2" ] || { echo "no explorer at $2: build it first with 'cmake --workflow --preset wasm'"; exit 1; }
[ -x "$1" ] || { echo "no native travessia-compara at $1: build the default preset first (cmake --workflow --preset default)"; exit 1; }
command -v pdftotext > /dev/null || { echo "pdftotext not found: install poppler-utils, or run 'bash tools/prepara.sh'"; exit 1; }
compara=$(realpath "$1")
pagina=$(realpath "$2")
cd "$(dirname "$0")"
node explorador.mjs "$compara" "$pagina"
node telefone.mjs "$compara" "$pagina"
node explorador_local.mjs "$compara" "$pagina"
exec node explorador_problemas.mjs "$compara" "$pagina"
