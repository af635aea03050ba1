#pragma once
// The small pieces of layout the sections of the statistical overview share.

#include <string>
#include <string_view>
#include <vector>

#include "reports/RTFBestanden.h"

namespace orvan {

// printf-style formatting into a string of any length.
std::string Fmt(const char* formaat, ...) __attribute__((format(printf, 1, 2)));

// Bold(x): the escaped text between bold on and bold off.
std::string VetTekst(std::string_view tekst);
// Title(x): font 0 at 10 points, Bold(x) as one line.
void StatTitel(TRTFUitBestand& uit, std::string_view tekst);
// The fixed-pitch table text: font 1 at 7.5 points.
void TabelTekst(TRTFUitBestand& uit);

// Text with trailing blanks removed.
std::string ZonderSlotSpaties(std::string tekst);

// A filter summary as plain text lines: "\'7b" and "\'7d" become braces again, lines split at
// "\r" (and LF); empty lines at the end are dropped.
std::vector<std::string> SamenvattingRegels(std::string_view beschrijving);
// Those lines joined by `scheiding` into one text.
std::string SamenvattingTekst(std::string_view beschrijving, std::string_view scheiding);

// A p-value for the report: 4 decimals, below 0.0001 two significant digits in exponent form;
// "-" for NaN.
std::string PTekst(double p);

}  // namespace orvan
