#!/bin/sh
# Utf8Characters.sh COMMAND...: runs a tool of Qt's, which warns in four lines of a locale whose characters are not
# UTF-8: the "C" of a system on which none is set, or of one where a part names a locale that is not installed, as
# glibc then refuses the whole environment. As the programs do, this gives the characters C.UTF-8, which glibc
# always has, and each part that names a missing locale "C", which it has in any case, and keeps every other part.
# It is no bash script, since bash warns of an LC_ALL that names a missing locale.

# named PART: the locale that the environment names for a part, as glibc reads it; empty for none, which is "C".
named() {
    for variable in LC_ALL "$1" LANG; do
        eval "value=\${$variable:-}"
        if [ -n "$value" ]; then
            echo "$value"
            return
        fi
    done
}
# installed LOCALE: whether glibc has it, which locale(1) denies on standard error.
installed() {
    [ -z "$1" ] || [ -z "$(LC_ALL=$1 locale 2>&1 >/dev/null)" ]
}

# The parts, in glibc's own order, which puts the characters first.
parts=$(locale 2>/dev/null | sed -n '/^LC_ALL=/d; s/^\(LC_[A-Z]*\)=.*/\1/p')
given=
for part in $parts; do
    name=$(named "$part")
    if [ "$part" = LC_CTYPE ]; then
        if ! installed "$name" || [ "$(LC_ALL=${name:-C} locale charmap)" != UTF-8 ]; then
            given=LC_CTYPE=C.UTF-8
        fi
    elif ! installed "$name"; then
        given="$given $part=C"
    fi
done
if [ -n "$given" ]; then
    # LC_ALL would override each part, so each is given its value instead.
    if [ -n "${LC_ALL:-}" ]; then
        for part in $parts; do
            export "$part=$LC_ALL"
        done
        unset LC_ALL
    fi
    # The names hold no space.
    # shellcheck disable=SC2086
    export $given
fi
exec "$@"
