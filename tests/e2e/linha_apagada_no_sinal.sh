#!/usr/bin/env bash
# Usage: linha_apagada_no_sinal.sh PATH/TO/travessia-compara : on a terminal (script(1) gives the tool
# one), a long view shows its progress line; ended by SIGINT, SIGTERM or SIGHUP, the tool clears the
# line before it goes, and ends with the signal's usual status.
set -euo pipefail
command -v script > /dev/null || { echo "script(1) not found: install bsdutils, or run 'bash tools/prepara.sh'"; exit 1; }
compara=$(realpath "$1")
falhas=0
for sinal in INT TERM HUP; do
    # Job control on, so that the background job does not ignore SIGINT as a script's jobs do.
    saida=$(script -qec "bash -c 'set -m; \"$compara\" --escala --de 1 --ate 100 --barco 20 > /dev/null &
        pid=\$!; sleep 2.5; kill -$sinal \$pid; wait \$pid; echo \" status=\$?\"'" /dev/null | tr -d '\n')
    status=$(grep -o 'status=[0-9]*' <<< "$saida" || true)
    depois=${saida##*escala: n = }
    if [[ "$saida" != *"escala: n = "* ]]; then
        echo "SIG$sinal: no progress line was shown"; falhas=$((falhas + 1))
    elif [[ "$depois" != *$'\r\e[K'* ]]; then
        echo "SIG$sinal: the progress line was left on the terminal: $(printf %q "${depois:0:40}")"; falhas=$((falhas + 1))
    fi
    case $sinal in INT) esperado=130 ;; TERM) esperado=143 ;; HUP) esperado=129 ;; esac
    [ "$status" = "status=$esperado" ] || { echo "SIG$sinal: $status, expected $esperado"; falhas=$((falhas + 1)); }
done
exit $((falhas > 0))
