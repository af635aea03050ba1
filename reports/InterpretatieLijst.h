#pragma once
// The list run of an interpretation file: every line of a period list (transits, progressions or
// directions found over the active period) looks up its text by a key. A key line names the moving
// object, optionally its natal house, the aspect and the natal point with its house ("Mars 7
// vierkant Zon 5"); the lines "#", the text and "#" follow. Texts are written literally.

#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

class TRTFUitBestand;
struct TTransit;

// An index item: the folded key and the 0-based index of the first text line.
struct TTraIndexItem {
  std::string Sleutel;
  std::int32_t EersteTekstRegel = 0;
};

// The key of a line: its tokens (read as in a condition, the minus counted as a word character),
// object names replaced by their abbreviations, joined and folded with "!" kept.
std::string LijstSleutel(const std::string& regel);

// The index of the lines of a file (line 0 the description). Lines in texts, comments and blocks
// and lines combining conditions with "&" give no key; a key line without a blank line after it
// gives no item.
std::vector<TTraIndexItem> IndexeerRegels(const std::vector<std::string>& regels);
// The same for a file; false with the reason when it cannot be read.
bool IndexeerBestand(const std::string& pad, std::vector<TTraIndexItem>& index, std::string& reden);

// The two keys of a list line: with the natal house (first) and without.
std::string LijnSleutelMetHuis(const TTransit& lijn);
std::string LijnSleutelZonderHuis(const TTransit& lijn);

// The list run on the lines of a file: the introduction (lines 2.. when line 1 is "["), then per
// list line the first text found under its keys, under a bold italic line with the list line
// (ToonTransitnaamInLijst) or its dates.
void InterpreteerLijstRegels(const std::vector<TTransit>& lijst,
                             const std::vector<std::string>& regels, TRTFUitBestand& rapport);
// The list run on a file; false, after the message, when it cannot be read.
bool InterpreteerLijst(const std::vector<TTransit>& lijst, const std::string& pad,
                       TRTFUitBestand& rapport);

}  // namespace orvan
