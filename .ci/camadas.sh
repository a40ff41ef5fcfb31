#!/usr/bin/env bash
# The layers of the code, lowest first: a file may include files of its own layer or of the layers
# below it, never of a layer above it (nor of a sibling: console/ and tools/ stand side by side). The
# same holds between the folders of the comparison tool. Prints each include that runs upward, and fails
# if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders, lowest first; folders on one line are siblings, which may not include each other.
camadas=(
    "memoria"
    "model"
    "problemas"
    "search"
    "nucleo"
    "idiomas"
    "analise"
    "console tools/compara"
    "tools/explorador"
)

# The comparison tool's folders, lowest first, "." for the files at its top (the program); a file's
# layer is its folder's, and the files of one folder may include each other.
camadasDaComparacao=(
    "saida"
    "graphviz"
    "vistas"
    "pagina"
    "opcoes"
    "."
)

nivel() {  # the layer of a folder, or of a folder of the comparison tool, among the lines given
    local nome=$1; shift
    local i=0
    for linha in "$@"; do
        for item in $linha; do
            [ "$item" = "$nome" ] && { echo "$i"; return; }
        done
        i=$((i + 1))
    done
    echo -1
}

# The layer a path belongs to: its first folder, or its first two under tools/, where the comparison
# tool and the explorer above it are layers of their own.
camada() {
    case $1 in
        tools/*/*) local resto=${1#tools/}; echo "tools/${resto%%/*}" ;;
        *) echo "${1%%/*}" ;;
    esac
}

# Every file of the program's code is checked: any folder of C++ but the tests and the benchmarks,
# which stand above everything. A file in a folder the layers do not name, or an include of one, is a
# fault too: a new folder takes its place in the layers first.
falhas=0
while IFS= read -r arquivo; do
    pasta=$(camada "$arquivo")
    deQuem=$(nivel "$pasta" "${camadas[@]}")
    if [ "$deQuem" -lt 0 ]; then
        echo "$arquivo is in $pasta, a folder the layers do not know"
        falhas=$((falhas + 1))
        continue
    fi
    while IFS= read -r incluido; do
        pastaIncluida=$(camada "$incluido")
        [ "$pastaIncluida" = "$pasta" ] && continue
        deQual=$(nivel "$pastaIncluida" "${camadas[@]}")
        if [ "$deQual" -lt 0 ]; then
            # A header of the folder's own (an include without a folder, or a generated file beside it)
            # is not another layer.
            if [[ $incluido == */* ]]; then
                echo "$arquivo includes $incluido, of a folder the layers do not know"
                falhas=$((falhas + 1))
            fi
            continue
        fi
        if [ "$deQual" -ge "$deQuem" ]; then
            echo "$arquivo includes $incluido, which is not below it"
            falhas=$((falhas + 1))
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$arquivo")
done < <(git ls-files '*.h' '*.cpp' | grep -v -E '^(tests|bench)/' | sort)

# The folder of a file of the comparison tool, under tools/compara/, or "." for one at its top.
pastaDaComparacao() {
    local resto=${1#tools/compara/}
    case $resto in
        */*) echo "${resto%%/*}" ;;
        *) echo "." ;;
    esac
}

while IFS= read -r arquivo; do
    pasta=$(pastaDaComparacao "$arquivo")
    deQuem=$(nivel "$pasta" "${camadasDaComparacao[@]}")
    if [ "$deQuem" -lt 0 ]; then
        echo "$arquivo is in tools/compara/$pasta, a folder the comparison tool's layers do not know"
        falhas=$((falhas + 1))
        continue
    fi
    while IFS= read -r incluido; do
        pastaIncluida=$(pastaDaComparacao "$incluido")
        deQual=$(nivel "$pastaIncluida" "${camadasDaComparacao[@]}")
        if [ "$deQual" -lt 0 ]; then
            echo "$arquivo includes $incluido, of a folder the comparison tool's layers do not know"
            falhas=$((falhas + 1))
        elif [ "$deQual" -gt "$deQuem" ]; then
            echo "$arquivo includes $incluido, which is above it"
            falhas=$((falhas + 1))
        fi
    done < <(sed -n 's/^#include "\(tools\/compara\/[^"]*\)".*/\1/p' "$arquivo")
done < <(git ls-files --cached --others --exclude-standard 'tools/compara/*.h' 'tools/compara/*.cpp' | sort)

# The page's scripts: the replay's (tools/compara/pagina) run alone in a page of their own or inside a
# page that embeds them, which they reach only by the messages docs/replay-mensagens.md describes; they
# name nothing of the explorer above them.
while IFS= read -r linha; do
    echo "$linha: the replay's script names the explorer"
    falhas=$((falhas + 1))
done < <(grep -n -i -E 'explorador|explorer' tools/compara/pagina/*.js || true)
while IFS= read -r linha; do
    echo "$linha: the replay talks to the page around it only by postMessage"
    falhas=$((falhas + 1))
done < <(grep -n -E 'window\.(parent|top)\.[a-zA-Z_]+' tools/compara/pagina/*.js | grep -v -E 'window\.(parent|top)\.postMessage' || true)

# Each page's modules import each other in no loop: a part shares what it needs through a module below
# both (the replay's andamento.js, the explorer's problema_escolhido.js), never through the entry module.
for pasta in tools/compara/pagina tools/explorador/pagina; do
    laco=$(for arquivo in "$pasta"/*.js; do
        sed -n 's/^import .* from "\.\/\([^"]*\)";/\1/p' "$arquivo" | sed "s|\$| $(basename "$arquivo")|"
    done | { tsort 2>&1 > /dev/null || true; } | sed -n 's/^tsort: \([a-z_]*\.js\)$/\1/p' | sort -u | tr '\n' ' ')
    if [ -n "$laco" ]; then
        echo "$pasta: its modules import each other in a loop: $laco"
        falhas=$((falhas + 1))
    fi
done

if [ "$falhas" -gt 0 ]; then
    echo "$falhas faults against the layers"
    exit 1
fi
echo "every include runs down the layers"
