#!/usr/bin/env bash
# The bash completion written from the command table registers for celvo-cli and offers the
# commands, a command's options and the values of an option with a fixed set.
#   bash check_bash_completion.sh COMPLETION
set -uo pipefail
source "$1"
failed=0
expect() { # WANTED WORDS...: the completion of the last word
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _celvo_cli
    if [ "${COMPREPLY[*]}" != "$wanted" ]; then
        echo "completing '$*': '${COMPREPLY[*]}', wanted '$wanted'" >&2
        failed=1
    fi
}
registered=$(complete -p celvo-cli)
if [ "$registered" != "complete -o filenames -F _celvo_cli celvo-cli" ]; then
    echo "registered: $registered" >&2
    failed=1
fi
expect "count convert" celvo-cli co
expect "--blank" celvo-cli count a.nmg --bl
expect "nmg xml pbn non g" celvo-cli convert a.nmg b --to ""
expect "png svg" celvo-cli render a.nmg b --to ""
expect "" celvo-cli count a.nmg --max ""
exit $failed
