#pragma once
// Text fields of orvan-cli's line-per-record outputs. A field is written whole on one line: a
// control character inside it (a tab, a line break, a NUL byte written by another program ...) is
// written as an escape, so that a script can split every line at its tabs and rely on one record a
// line.

#include <string>
#include <string_view>

namespace orvan::cli {

// `tekst` with "\\" for a backslash, "\t", "\n" and "\r" for tab, line feed and carriage return, and
// "\xHH" (two lower-case hexadecimal digits) for every other byte below 0x20 and for DEL (0x7F).
// Every other byte, UTF-8 included, stays as it is.
std::string VeldTekst(std::string_view tekst);

}  // namespace orvan::cli
