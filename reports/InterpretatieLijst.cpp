/*
 * Builds a key index over the lines of an interpretation file and writes, for each entry of a
 * period list, the text stored under that entry's key. IndexeerRegels turns each eligible key line
 * into a folded key through LijstSleutel and points it at the text that follows.
 * InterpreteerLijstRegels builds that index, writes the optional introduction, then looks up each
 * list entry first by its house key and then by its key without the house, and copies the found
 * text lines into the report. InterpreteerLijst only adds reading the file and reporting a read
 * failure.
 */
#include "reports/InterpretatieLijst.h"

#include "astro/AstroGlo.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "horoscope/TransitLijst.h"
#include "astro/AstroTermen.h"
#include "reports/InterpretatieBestand.h"
#include "reports/TransitRapporten.h"
#include "reports/VoorwaardeLezer.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

std::string Afk(int object) {
  // Objects outside 1..LaatsteKuspObject give an empty abbreviation, so the list key then starts
  // with the house number or the label.
  return object >= 1 && object <= LaatsteKuspObject ? ObjektAfk(object) : std::string();
}

}  // namespace

std::string LijstSleutel(const std::string& regel) {
  std::string rest = Utf8NaarCp1252(regel);
  std::string sleutel;
  // Tokens are read until LeesToken returns an empty token; their folded texts are joined with no
  // separator between them.
  for (;;) {
    const TToken t = LeesToken(rest, true);
    if (t.Leeg()) break;
    const int o = ObjektVanToken(t.Tekst);
    sleutel += o > 0 ? VouwUitroep(ObjektAfk(o)) : VouwCp1252(t.Ruw, true);
  }
  return sleutel;
}

std::vector<TTraIndexItem> IndexeerRegels(const std::vector<std::string>& regels) {
  std::vector<std::string> kopie(regels.size());
  bool inTekst = false;
  for (std::size_t i = 1; i < regels.size(); ++i) {
    const std::string r = SnoeiRegel(regels[i]);
    if (r.empty()) continue;
    const char c = r[0];
    bool leeg = false;
    if (c == '#') {
      leeg = true;
      // A "#" line both opens and closes a text, so lines between two "#" lines give no keys; "["
      // or "{" opens a block that only "]" or "}" closes.
      inTekst = !inTekst;
    } else if (c == '[' || c == '{') {
      inTekst = true;
    } else if (c == ']' || c == '}') {
      leeg = true;
      inTekst = false;
    }
    // Lines containing "&" are skipped, like lines inside texts and blocks and the delimiter lines
    // themselves.
    if (leeg || inTekst || r.find('&') != std::string::npos) continue;
    kopie[i] = LijstSleutel(r);
  }
  std::vector<TTraIndexItem> index;
  for (std::size_t i = 1; i < kopie.size(); ++i) {
    if (kopie[i].empty()) continue;
    std::size_t j = i + 1;
    while (j < kopie.size() && !kopie[j].empty()) ++j;
    if (j < kopie.size()) index.push_back({kopie[i], static_cast<std::int32_t>(j + 1)});
  }
  return index;
}

bool IndexeerBestand(const std::string& pad, std::vector<TTraIndexItem>& index, std::string& reden) {
  std::vector<std::string> regels;
  if (!LeesTekstRegels(pad, regels, reden)) return false;
  index = IndexeerRegels(regels);
  return true;
}

std::string LijnSleutelMetHuis(const TTransit& lijn) {
  std::string label = lijn.Label;
  // " (" and everything from ")" on are removed, so a label "vierkant Zon (5)" becomes "vierkant
  // Zon5" before the object's abbreviation and natal house are put in front.
  if (const auto p = label.find(" ("); p != std::string::npos) label.erase(p, 2);
  if (const auto p = label.find(')'); p != std::string::npos) label.erase(p);
  return VouwUitroep(Afk(lijn.Object) + std::to_string(lijn.Huis) + label);
}

std::string LijnSleutelZonderHuis(const TTransit& lijn) {
  // Without " (" in the label, find returns npos and substr keeps the whole label.
  return VouwUitroep(Afk(lijn.Object) + lijn.Label.substr(0, lijn.Label.find(" (")));
}

void InterpreteerLijstRegels(const std::vector<TTransit>& lijst,
                             const std::vector<std::string>& regels, TRTFUitBestand& rapport) {
  rapport.Uitlijning(UitlijningUitgevuld);
  rapport.Letter(LetterArial, 10);
  const std::vector<TTraIndexItem> index = IndexeerRegels(regels);
  if (regels.size() > 1 && regels[1] == "[") {
    for (std::size_t i = 2; i < regels.size() && regels[i] != "]"; ++i)
      rapport.Regels(RtfRegel(regels[i]));
  }
  // A linear search that returns the first item with an equal key, so when two key lines fold to
  // the same key the earlier one's text is used.
  auto zoek = [&index](const std::string& sleutel) -> const TTraIndexItem* {
    for (const TTraIndexItem& item : index)
      if (item.Sleutel == sleutel) return &item;
    return nullptr;
  };
  for (const TTransit& lijn : lijst) {
    const TTraIndexItem* item = zoek(LijnSleutelMetHuis(lijn));
    // The house key is tried first, so a text for the object in a particular house wins over the
    // general text; list entries matching neither key are left out of the report.
    if (!item) item = zoek(LijnSleutelZonderHuis(lijn));
    if (!item) continue;
    const std::string kop = Instellingen.ToonTransitnaamInLijst ? TransitTekst(lijn) : lijn.Datums;
    rapport.Regels(TRTFUitBestand::Vet(true) + TRTFUitBestand::Cursief(true) + RtfTekst(kop) +
                   TRTFUitBestand::Vet(false) + TRTFUitBestand::Cursief(false));
    rapport.Inspringen(0, 7, 0);
    // Text lines are copied from the first text line up to the closing "#" or the end of the file,
    // indented 7 mm on the left. The indent is reset afterwards so the next heading starts at the
    // margin.
    for (std::size_t i = static_cast<std::size_t>(item->EersteTekstRegel);
         i < regels.size() && regels[i] != "#"; ++i)
      rapport.Regels(RtfRegel(regels[i]));
    rapport.Inspringen(0, 0, 0);
  }
}

bool InterpreteerLijst(const std::vector<TTransit>& lijst, const std::string& pad,
                       TRTFUitBestand& rapport) {
  std::vector<std::string> regels;
  std::string reden;
  if (!LeesTekstRegels(pad, regels, reden)) {
    // On a read failure the message is shown here and nothing is written to the report.
    Meldingen().Melding(Vertaal("Fout"), reden, InterpretatieHelpSleutel);
    return false;
  }
  InterpreteerLijstRegels(lijst, regels, rapport);
  return true;
}

}  // namespace orvan
