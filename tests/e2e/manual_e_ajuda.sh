#!/usr/bin/env bash
# Usage: manual_e_ajuda.sh PATH/TO/travessia-compara PATH/TO/travessia-compara.1 [pt|en]
# Every option and every exit status that --help names is in the manual page, and the manual page
# names no option that --help does not: the Portuguese page against the Portuguese help, the English
# page against the English help.
set -euo pipefail
compara=$1
manual=$2
idioma=${3:-pt}
ajuda=$("$compara" --help --idioma "$idioma")
if [ "$idioma" = en ]; then
    titulo="Exit status:"; secao="EXIT STATUS"; motivos=("too large" "Graphviz")
else
    titulo="Status de saída:"; secao="STATUS DE SAIDA"; motivos=("grande demais" "Graphviz")
fi
# The options: the entries of the help's lists, and every option the manual page sets in bold.
opcoesDaAjuda=$(grep -oE '^  --[a-z-]+' <<< "$ajuda" | sed 's/^  //' | sort -u)
opcoesDoManual=$(sed 's/\\-/-/g' "$manual" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
faltam=$(comm -23 <(echo "$opcoesDaAjuda") <(echo "$opcoesDoManual"))
sobram=$(comm -13 <(echo "$opcoesDaAjuda") <(echo "$opcoesDoManual"))
[ -z "$faltam" ] || { echo "options in --help but not in the manual page: $faltam"; exit 1; }
[ -z "$sobram" ] || { echo "options in the manual page but not in --help: $sobram"; exit 1; }
# The exit statuses: each "N reason" of the help's status paragraph, in bold in the manual's section.
status=$(sed -n "/^$titulo/,/^\$/p" <<< "$ajuda" | tr '\n' ' ' | sed "s/^$titulo//" |
    tr ';' '\n' | grep -oE '^ *[0-9]+' | tr -d ' ')
secao=$(sed -n "/^\.SH $secao/,/^\.SH /p" "$manual")
for n in $status; do
    grep -qx ".B $n" <<< "$secao" || { echo "exit status $n is not in the manual page"; exit 1; }
done
[ "$(wc -w <<< "$status")" -ge 3 ] || { echo "the help names too few exit statuses: $status"; exit 1; }
for motivo in "${motivos[@]}"; do
    grep -q "$motivo" <<< "$secao" || { echo "the manual page's exit statuses leave out '$motivo'"; exit 1; }
done
echo "the manual page names every option and exit status of --help: $(echo $opcoesDaAjuda | wc -w) options"
