#!/usr/bin/env bash
# Usage: roda.sh PATH/TO/travessia-compara : the pages' modules that touch no page, under Node's own
# test runner. Fails with a message where Node.js is missing.
set -euo pipefail
command -v node > /dev/null || { echo "Node.js not found: install nodejs, or run 'bash tools/prepara.sh'"; exit 1; }
TRAVESSIA_COMPARA=$(realpath "$1") exec node --test "$(dirname "$0")"/*.test.mjs
