#!/usr/bin/env bash
# The layers of the code, lowest first: a file may include files of its own layer or of the layers
# below it, never of a layer above it (nor of a sibling: console/ and tools/ stand side by side). The
# same holds between the files of the comparison tool. Prints each include that runs upward, and fails
# if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders, lowest first; folders on one line are siblings, which may not include each other.
camadas=(
    "memoria"
    "model"
    "search"
    "nucleo"
    "idiomas"
    "analise"
    "console tools/compara"
    "tools/explorador"
)

# The comparison tool's files, lowest first, by the name of the file without its extension. A file
# not named here is a view: the views sit on the second line, and may use each other.
camadasDaComparacao=(
    "grade progresso paralelo colunas graphviz graphviz_posix graphviz_windows graphviz_navegador terminal busca_registrada json linha_no_terminal linha_no_terminal_posix linha_no_terminal_portavel"
    "(views)"
    "pedido"
    "vistas"
    "opcoes"
    "descricao"
    "compara"
    "main"
)
nivelDasVistas=1

nivel() {  # the layer of a folder, or of a file of the comparison tool, among the lines given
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

falhas=0
while IFS= read -r arquivo; do
    pasta=$(camada "$arquivo")
    deQuem=$(nivel "$pasta" "${camadas[@]}")
    while IFS= read -r incluido; do
        pastaIncluida=$(camada "$incluido")
        [ "$pastaIncluida" = "$pasta" ] && continue
        deQual=$(nivel "$pastaIncluida" "${camadas[@]}")
        [ "$deQual" -lt 0 ] && continue  # not one of the program's folders
        if [ "$deQual" -ge "$deQuem" ]; then
            echo "$arquivo includes $incluido, which is not below it"
            falhas=$((falhas + 1))
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$arquivo")
done < <(find memoria model search nucleo analise console tools -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r arquivo; do
    nome=$(basename "${arquivo%.*}")
    deQuem=$(nivel "$nome" "${camadasDaComparacao[@]}")
    [ "$deQuem" -lt 0 ] && deQuem=$nivelDasVistas
    while IFS= read -r incluido; do
        incluidoNome=$(basename "${incluido%.*}")
        deQual=$(nivel "$incluidoNome" "${camadasDaComparacao[@]}")
        [ "$deQual" -lt 0 ] && deQual=$nivelDasVistas
        if [ "$deQual" -gt "$deQuem" ]; then
            echo "$arquivo includes $incluido, which is above it"
            falhas=$((falhas + 1))
        fi
    done < <(sed -n 's/^#include "\(tools\/compara\/[^"]*\)".*/\1/p' "$arquivo")
done < <(find tools/compara -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp' | sort)

if [ "$falhas" -gt 0 ]; then
    echo "$falhas includes run against the layers"
    exit 1
fi
echo "every include runs down the layers"
