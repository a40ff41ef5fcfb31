#!/usr/bin/env bash
# The explorer against the native tool, in one run: each strategy's median time in the table on 3/3/2
# and on 5/5/3 (the page's rows and travessia-compara's, side by side, with their ratio), the time the
# page takes to be ready opened from disk (median of 5 cold loads in headless Chromium), and its size.
#   bash bench/explorador.sh [build/tools/compara/travessia-compara] [build-wasm/explorador.html]
# Needs `npm ci` in tests/navegador (playwright-core) and Debian's chromium.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
compara=$(realpath "${1:-$raiz/build/tools/compara/travessia-compara}")
pagina=$(realpath "${2:-$raiz/build-wasm/explorador.html}")
cd "$raiz/tests/navegador"
node "$raiz/bench/explorador.mjs" "$compara" "$pagina"
