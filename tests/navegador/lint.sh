#!/usr/bin/env bash
# The pages' scripts and their tests under ESLint (eslint.config.mjs). Fails with a message where
# ESLint is not installed: 'npm ci' in tests/navegador installs it from the lock file.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
eslint=$aqui/node_modules/.bin/eslint
command -v node > /dev/null || { echo "Node.js not found: install nodejs, or run 'bash tools/prepara.sh'"; exit 1; }
[ -x "$eslint" ] || { echo "ESLint is not installed: run 'bash tools/prepara.sh' (npm ci in tests/navegador)"; exit 1; }
cd "$aqui/../.."
exec "$eslint" --config tests/navegador/eslint.config.mjs --max-warnings 0 \
    tools/compara/pagina tools/explorador/pagina tests/navegador tests/pagina
