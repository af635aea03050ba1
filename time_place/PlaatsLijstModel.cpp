/*
 * Adapts a TPlaatsLijst to the list browser. The model keeps the current entry number (huidige_)
 * and a decoded copy of that record (rec_), and reads and writes them through the list. Failures
 * to open, write or close are shown as translated messages and returned as false. Each toggled
 * deletion mark is remembered in gewisseld_ so that HerstelWissen can toggle it back by content.
 * The destructor closes the list, so a changed list is compacted when the model goes.
 */
#include "time_place/PlaatsLijstModel.h"

#include <algorithm>
#include <cstdio>

#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

inline constexpr int RegelBreedte = 42;
inline constexpr int LengteBreedte = 8;

}  // namespace

std::string PlaatsRegel(const PlaatsRec& p) {
  // The width uses the size of Codepunten(p.Naam) rather than the byte count of the name. A
  // 10-character name gets a latitude field of 32 columns, so the latitude ends at column 42.
  const int naamLengte = static_cast<int>(Codepunten(p.Naam).size());
  char getallen[64];
  // A negative width through %* would mean left alignment, so std::max keeps a name of 42 or more
  // characters from flipping the latitude; the latitude then follows the name directly.
  std::snprintf(getallen, sizeof getallen, "%*.2f%*.2f", std::max(RegelBreedte - naamLengte, 0),
                static_cast<double>(p.Breedte), LengteBreedte, static_cast<double>(p.Lengte));
  return p.Naam + getallen + " " + p.Zone;
}

TPlaatsLijstModel::TPlaatsLijstModel(std::string map) : lijst_(std::move(map)) {}

TPlaatsLijstModel::~TPlaatsLijstModel() { Sluit(); }

void TPlaatsLijstModel::MeldFout(const char* sleutel, const std::string& fout) const {
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal(sleutel) + " " + fout, "");
}

// The browser's key is the stored name key, so a typed prefix is compared with the same folding
// that orders the list.
std::string TPlaatsLijstModel::Sleutel() const { return lijst_.NaamSleutel(huidige_); }

std::string TPlaatsLijstModel::Regel() const { return PlaatsRegel(rec_); }

bool TPlaatsLijstModel::LeesHuidige() { return lijst_.Lees(huidige_, rec_); }

bool TPlaatsLijstModel::SchrijfHuidige() {
  std::string fout;
  if (lijst_.Schrijf(huidige_, rec_, fout)) return true;
  MeldFout(TaalSleutel("PlaatsLijstNietGeschreven"), fout);
  return false;
}

bool TPlaatsLijstModel::Open() {
  std::string fout;
  if (!lijst_.Open(fout)) {
    MeldFout(TaalSleutel("PlaatsLijstNietGelezen"), fout);
    // After a failed open the model has no current entry and an empty record, so IsGewist is false
    // and HuidigeRec is empty.
    huidige_ = -1;
    rec_ = PlaatsRec{};
    Wis();
    return false;
  }
  prefix_.clear();
  GaNaar(0);
  return true;
}

bool TPlaatsLijstModel::IsToegestaan(char c) const {
  // '(' is accepted on top of the base set so that a bracketed country can be typed;
  // VouwVoorSelektie keeps it in the folded prefix.
  return c == '(' || TLijstViewerModel::IsToegestaan(c);
}

void TPlaatsLijstModel::EersteLetter(char letter) {
  // Only A..Z index the letter table: 'C' jumps to Index()[2], and any other character leaves the
  // current entry as it is.
  if (letter >= 'A' && letter <= 'Z') ZetHuidige(lijst_.Index()[letter - 'A']);
}

std::string TPlaatsLijstModel::VouwVoorSelektie(const std::string& teken) const {
  return VouwHaakjes(teken);
}

bool TPlaatsLijstModel::WisselWissen() {
  if (huidige_ < 0) return false;
  rec_.Gewist = rec_.Gewist ? 0 : 1;
  const bool ok = SchrijfHuidige();
  // On success the record as now written is remembered; on failure rec_ is reread, so the shown
  // mark matches the file.
  if (ok)
    gewisseld_.push_back(rec_);
  else
    LeesHuidige();
  Toon();
  return ok;
}

bool TPlaatsLijstModel::HerstelWissen() {
  bool ok = true;
  // Latest first; an insertion may have moved the entries, so each is found by its contents.
  for (auto it = gewisseld_.rbegin(); it != gewisseld_.rend(); ++it) {
    // A remembered entry matches only a record equal in every field, mark included. For an entry
    // that was marked and then unmarked, the latest copy (unmarked) matches first and is marked
    // again. The older copy (marked) then matches and is unmarked, which gives back the original
    // state.
    const std::string sleutel = NaamSleutel(it->Naam);
    for (int n = lijst_.EersteVanaf(sleutel);
         n < lijst_.Aantal() && lijst_.NaamSleutel(n) == sleutel; ++n) {
      PlaatsRec r;
      if (!lijst_.Lees(n, r) || r.Naam != it->Naam || r.Zone != it->Zone ||
          r.Breedte != it->Breedte || r.Lengte != it->Lengte || r.Gewist != it->Gewist)
        continue;
      r.Gewist = r.Gewist ? 0 : 1;
      std::string fout;
      if (!lijst_.Schrijf(n, r, fout)) {
        MeldFout(TaalSleutel("PlaatsLijstNietGeschreven"), fout);
        ok = false;
      }
      // Only the first matching record is toggled, also when its write failed, so each identical
      // record needs its own remembered entry.
      break;
    }
  }
  // The memory is cleared even after a failed write, so a second call does not toggle anything
  // again.
  gewisseld_.clear();
  // One of the toggled records may be the current one, so rec_ is reread before it is shown.
  if (huidige_ >= 0) {
    LeesHuidige();
    Toon();
  }
  return ok;
}

bool TPlaatsLijstModel::VoegPlaatsToe(const PlaatsRec& p) {
  // -1 tells the owner that storing starts. The list's own 100 is held back and 100 is sent once
  // at the end, after the new entry is made current, whether or not storing succeeded.
  if (OnBewarenBezig) OnBewarenBezig(-1);
  Voortgang().Toon(Vertaal("PlaatsBewaren"), false);
  int nummer = -1;
  std::string fout;
  const bool ok = lijst_.VoegPlaatsToe(p, nummer, fout, [this](int procent) {
    Voortgang().Zet(procent);
    if (OnBewarenBezig && procent < 100) OnBewarenBezig(procent);
  });
  Voortgang().Verberg();
  if (ok) GaNaar(nummer);
  if (OnBewarenBezig) OnBewarenBezig(100);
  if (!ok) MeldFout(TaalSleutel("PlaatsLijstNietGeschreven"), fout);
  return ok;
}

std::uint8_t TPlaatsLijstModel::NieuwItem() {
  std::uint8_t kode = InvoerGeannuleerd;
  if (!OnNieuwePlaats) return kode;
  // The owner's dialog starts from the current record, so it can be edited into the new place.
  PlaatsRec nieuw = rec_;
  OnNieuwePlaats(nieuw, kode);
  if (kode == InvoerBewaren && VoegPlaatsToe(nieuw)) {
    // VoegPlaatsToe made the stored record current; ZoekOp may land on an earlier place of the
    // same name.
    const int nummer = huidige_;
    ZoekOp(nieuw.Naam);
    // Among places of the same name the browser shows the one just stored.
    if (huidige_ != nummer) GaNaar(nummer);
  } else {
    // A cancel, a one-time place and a failed store all end in Herstel.
    Herstel();
  }
  return kode;
}

bool TPlaatsLijstModel::Sluit() {
  std::string fout;
  if (lijst_.Sluit(fout)) return true;
  MeldFout(TaalSleutel("PlaatsLijstNietGeschreven"), fout);
  return false;
}

}  // namespace orvan
