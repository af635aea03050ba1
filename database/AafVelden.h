#pragma once
// The pieces of an AAF line: the line itself in UTF-8, its tag, its comma-separated fields and the
// integers within a field.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvan {

// Whether `s` is valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsUtf8(std::string_view s);

// One line of a file (without its line end) in UTF-8: control characters and the blanks at its
// start removed; a line that is not UTF-8 is read as code page 1252.
std::string AafRegelTekst(std::string_view ruw);

// Whether the line begins with the tag (given in capitals), without regard to case.
bool BegintMetTag(const std::string& regel, std::string_view tag);

// The next field of a record line: the text up to the next comma (which is consumed) without the
// blanks around it; the last field is the whole remaining text.
std::string NeemAafVeld(std::string_view& rest, bool laatste = false);

// An integer from the front of `tekst`: everything before the first digit (or "-" before a digit)
// is skipped, the number is taken off; 0 when no digit is left. Magnitudes are capped far beyond
// any field's range, so that the table refuses them instead of an overflow.
std::int64_t NeemAafGetal(std::string& tekst);

// Whether the text holds the letter (a capital) in either case.
bool BevatLetter(const std::string& s, char groot);

}  // namespace orvan
