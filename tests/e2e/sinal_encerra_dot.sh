#!/usr/bin/env bash
# Usage: sinal_encerra_dot.sh PATH/TO/travessia-compara
# A travessia-compara ended by SIGTERM, SIGINT or SIGHUP while dot draws its page ends dot too, and
# exits with the signal's usual status, once dot has ended: nothing is left for another process to
# reap. The dot here is a stand-in that would draw for a minute and, asked to stop, takes a moment
# to do so and leaves a mark when it has.
set -uo pipefail
compara=$1
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
# It says when it is ready, its process id in a file: only then is the signal sent, so that it reaches
# a travessia-compara that is watching dot (a background job of a script ignores SIGINT until then).
cat > "$pasta/dot" << FIM
#!/bin/sh
trap 'kill \$desenho; sleep 0.3; touch "$pasta/encerrado"; exit 143' TERM
sleep 60 &
desenho=\$!
echo \$\$ > "$pasta/pronto"
wait \$desenho
FIM
chmod +x "$pasta/dot"
for sinal in TERM INT HUP; do
    rm -f "$pasta/encerrado" "$pasta/pronto"
    PATH="$pasta:$PATH" "$compara" --html A > /dev/null 2>&1 &
    programa=$!
    dot=""
    for _ in $(seq 200); do
        [ -s "$pasta/pronto" ] && dot=$(cat "$pasta/pronto")
        [ -n "$dot" ] && break
        sleep 0.05
    done
    sleep 0.1
    [ -n "$dot" ] || { echo "$sinal: dot never started"; kill -KILL "$programa"; exit 1; }
    kill -"$sinal" "$programa"
    wait "$programa"
    status=$?
    esperado=$((128 + $(kill -l "$sinal")))
    [ "$status" -eq "$esperado" ] || { echo "$sinal: status $status, expected $esperado"; exit 1; }
    [ -f "$pasta/encerrado" ] || { echo "$sinal: travessia-compara ended before dot did"; exit 1; }
    for _ in $(seq 40); do
        kill -0 "$dot" 2> /dev/null || break
        sleep 0.05
    done
    if kill -0 "$dot" 2> /dev/null; then
        echo "$sinal: dot ($dot) still runs"
        kill -KILL "$dot"
        exit 1
    fi
done
echo "each signal ended dot, then travessia-compara with the signal's status"
