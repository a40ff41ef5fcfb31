#!/usr/bin/env bash
# Installs what building everything and running every test needs, on Debian, each thing only when it is
# missing: Debian's packages, then the npm packages of the two lock files.
#   bash tools/prepara.sh        what `cmake --workflow --preset default` and the explorer need
#   bash tools/prepara.sh --ci   also the fuzzers, the Windows build under wine, the packages' checkers
#                                and the plots that CI draws
# Runs as root, or through sudo where it is not root. The interactive program alone needs none of this.
set -euo pipefail
cd "$(dirname "$0")/.."

tudo=false
case "${1:-}" in
    "") ;;
    --ci) tudo=true ;;
    *) echo "usage: bash tools/prepara.sh [--ci]" >&2; exit 2 ;;
esac

faltando=()
precisa() {  # precisa PACKAGE... -- TEST: the packages, when the test fails
    local pacotes=()
    while [ "$1" != "--" ]; do pacotes+=("$1"); shift; done
    shift
    "$@" > /dev/null 2>&1 || faltando+=("${pacotes[@]}")
}
tem() { command -v "$1"; }
existe() { compgen -G "$1"; }

# The build and the default tests.
precisa cmake -- tem cmake
precisa g++ -- tem g++
precisa libgtest-dev libgmock-dev -- test -f /usr/include/gtest/gtest.h
precisa libbenchmark-dev -- test -f /usr/include/benchmark/benchmark.h
precisa esbuild -- tem esbuild
precisa node-d3-hierarchy -- test -f /usr/share/nodejs/d3-hierarchy/dist/d3-hierarchy.min.js
precisa nodejs -- tem node
precisa npm -- tem npm
precisa chromium -- test -x /usr/bin/chromium
precisa graphviz -- eval 'tem dot && tem gc'
precisa poppler-utils -- tem pdftotext
precisa libxml2-utils -- tem xmllint
precisa time -- test -x /usr/bin/time
precisa bsdutils -- tem script
precisa valgrind -- test -f /usr/include/valgrind/memcheck.h
# The explorer: the engine compiled to WebAssembly.
precisa emscripten -- tem emcc
if $tudo; then
    precisa clang -- tem clang++
    precisa libclang-rt-dev -- existe '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a'
    precisa g++-mingw-w64-x86-64-posix -- tem x86_64-w64-mingw32-g++-posix
    precisa wine wine64 -- tem wine
    precisa dpkg-dev -- tem dpkg-shlibdeps
    precisa gnuplot-nox -- tem gnuplot
    precisa lintian -- tem lintian
    precisa mandoc -- tem mandoc
fi

if ((${#faltando[@]})); then
    como_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo > /dev/null || {
            echo "prepara.sh: ${faltando[*]} must be installed: run it as root, or install sudo" >&2
            exit 1
        }
        como_root=(sudo)
    fi
    echo "== installing Debian's ${faltando[*]}"
    "${como_root[@]}" apt-get update -q
    "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${faltando[@]}"
fi

# playwright-core for the browser tests, ESLint for the pages' scripts, and what the explorer embeds.
for pasta in tests/navegador tools/explorador; do
    if ! [ "$pasta/node_modules/.package-lock.json" -nt "$pasta/package-lock.json" ]; then
        echo "== npm ci in $pasta"
        (cd "$pasta" && npm ci --no-audit --no-fund --loglevel=error)
    fi
done
echo "prepara.sh: everything is installed"
