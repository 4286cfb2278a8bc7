#!/usr/bin/env bash
# Utf8Characters.sh COMMAND...: runs a tool of Qt's, which warns in four lines of a locale whose characters are not
# UTF-8, such as the "C" of a system on which none is set. Such a locale takes its characters from C.UTF-8, which
# glibc always has, as Qt would itself, and keeps every other part: numbers, dates, collation and messages.
if [[ $(locale charmap 2>/dev/null) != UTF-8 ]]; then
    # LC_ALL would override the characters, so each other part is given its value instead.
    if [[ -n ${LC_ALL:-} ]]; then
        for part in NUMERIC TIME COLLATE MONETARY MESSAGES PAPER NAME ADDRESS TELEPHONE MEASUREMENT IDENTIFICATION; do
            export "LC_$part=$LC_ALL"
        done
        unset LC_ALL
    fi
    export LC_CTYPE=C.UTF-8
fi
exec "$@"
