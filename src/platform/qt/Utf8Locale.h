#pragma once

namespace tolmira {

// Qt holds text as UTF-8, but takes the characters of the locale from the environment. Where they have
// another encoding, as in the "C" locale of a system on which none is set, Qt 6.4 gives the window manager a
// garbled name for a window whose title is not ASCII, and later versions switch to UTF-8 themselves, with
// four lines of warning. So does a part that names a locale that is not installed, such as the en_US.UTF-8
// that a remote shell passes on: glibc then refuses the whole environment, and the process stays in "C". This
// takes the characters (LC_CTYPE) from C.UTF-8, which glibc always has, and gives each part whose locale is
// missing the "C" that it would have in any case, before Qt looks. Every other part is kept as the
// environment names it: numbers, dates, collation and messages. Call it before the application object is
// made.
void UseUtf8Characters();

}  // namespace tolmira
