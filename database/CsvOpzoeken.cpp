// The lookups of a CSV import, each source read once.

#include "database/CsvOpzoeken.h"

#include <algorithm>
#include <fstream>

#include "shell/Cp1252.h"
#include "time_place/PltsTijdRec.h"
#include "time_place/TijdzoneMap.h"
#include "time_place/UurVerschil.h"

namespace orvan {

// Only stores the folders; nothing is read until the first lookup.
TCsvOpzoeken::TCsvOpzoeken(std::string zoneMap, std::string plaatsMap)
    : zoneMap_(std::move(zoneMap)), plaatsMap_(std::move(plaatsMap)) {}

std::string TCsvOpzoeken::Zone(const std::string& naam) {
  const std::string n = Snoei(naam);
  // Local mean time needs no table and is returned as given. A name with "/" is taken as IANA, any
  // other as an Orvan zone.
  if (n == ZoneLokaleTijd) return n;
  if (n.find('/') != std::string::npos) {
    if (!ianaGelezen_) {
      // Set before reading, so a missing zone-names.tsv is tried once only. The map then stays
      // empty and every IANA name gives empty.
      ianaGelezen_ = true;
      std::ifstream in(zoneMap_ + "zone-names.tsv");
      std::string regel;
      while (std::getline(in, regel)) {
        const auto tab1 = regel.find('\t');
        if (tab1 == std::string::npos) continue;
        const auto tab2 = regel.find('\t', tab1 + 1);
        // Keeps the second tab-separated field. Lines without a tab are skipped, and a repeated
        // name overrides the earlier one.
        iana_[regel.substr(0, tab1)] = regel.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
      }
    }
    const auto i = iana_.find(n);
    return i == iana_.end() ? std::string() : i->second;
  }
  if (!IsGeldigeZoneNaam(n) || !Tabel(n)) return {};
  // The name of the table found ("amsterda" finds AMSTERDA.uur).
  const std::string pad = ZoneBestand(zoneMap_, n, ".uur");
  // Strips the folder and the 4 characters of ".uur", leaving the table's name as found.
  return pad.substr(zoneMap_.size(), pad.size() - zoneMap_.size() - 4);
}

// Failures are cached too, so a missing table is opened once. Pointers stay valid because std::map
// nodes do not move.
const std::vector<TUurTabelRegel>* TCsvOpzoeken::Tabel(const std::string& zone) {
  auto i = tabellen_.find(zone);
  if (i == tabellen_.end()) {
    std::optional<std::vector<TUurTabelRegel>> tabel;
    const std::string pad = ZoneBestand(zoneMap_, zone, ".uur");
    std::ifstream in(pad, std::ios::binary);
    std::string regel;
    // The first line is a heading and is skipped.
    if (!pad.empty() && in && std::getline(in, regel)) {
      tabel.emplace();
      while (std::getline(in, regel)) {
        if (Snoei(regel).empty() || Snoei(regel) == "\r") continue;
        TUurTabelRegel r;
        // One unreadable line discards the whole table, and an empty table counts as none.
        if (!LeesUurTabelRegel(regel, r)) {
          tabel.reset();
          break;
        }
        tabel->push_back(std::move(r));
      }
      if (tabel && tabel->empty()) tabel.reset();
    }
    i = tabellen_.emplace(zone, std::move(tabel)).first;
  }
  return i->second ? &*i->second : nullptr;
}

int TCsvOpzoeken::Verschil(const std::string& zone, const TDatumRec& datum, const TTijdRec& tijd, TTijdRec& verschil,
                           bool& lokaleTijd) {
  lokaleTijd = false;
  const auto* tabel = Tabel(zone);
  if (!tabel) return ZoekGeenTabel;
  // Packed for comparison: 21 March 1975 14:30 gives 19750321 and 1430. Seconds are ignored.
  const long d = datum.Jaar * 10000L + datum.Maand * 100L + datum.Dag;
  const long t = tijd.Uren * 100L + tijd.Minuten;
  if (!IsEerderDan(tabel->front(), d, t)) {
    verschil = HmmInTijd(tabel->front().verschil);
    return ZoekVoorTabel;
  }
  // The last line not later than the moment (a line at the moment itself applies), as ZoekVerschil.
  auto na = std::upper_bound(tabel->begin(), tabel->end(), std::pair<long, long>(d, t),
                             [](const std::pair<long, long>& m, const TUurTabelRegel& r) {
                               return r.datum > m.first || (r.datum == m.first && r.tijd > m.second);
                             });
  const TUurTabelRegel& r = *std::prev(na);
  verschil = HmmInTijd(r.verschil);
  // The line before a zone's first standard time holds its local mean time.
  lokaleTijd = r.commentaar.rfind("LMT", 0) == 0;
  return r.onzeker ? ZoekOnzeker : ZoekZeker;
}

bool TCsvOpzoeken::Plaats(const std::string& naam, PlaatsRec& p) {
  // Opened once. A failure leaves plaatsen_ null, so every lookup returns false.
  if (!plaatsenGeopend_) {
    plaatsenGeopend_ = true;
    plaatsen_ = std::make_unique<TPlaatsLijst>(plaatsMap_);
    std::string fout;
    if (!plaatsen_->OpenAlleenLezen(fout)) plaatsen_.reset();
  }
  if (!plaatsen_) return false;
  const std::string sleutel = NaamSleutel(naam);
  if (sleutel.empty()) return false;
  int eerste = -1;
  // Scans from the first key not below the name while keys share its prefix, skipping erased
  // records. An exact key returns at once; otherwise the first key continuing with "(" is
  // remembered.
  for (int n = plaatsen_->EersteVanaf(sleutel);
       n < plaatsen_->Aantal() && plaatsen_->NaamSleutel(n).compare(0, sleutel.size(), sleutel) == 0; ++n) {
    PlaatsRec kandidaat;
    if (!plaatsen_->Lees(n, kandidaat) || kandidaat.Gewist) continue;
    const std::string k = plaatsen_->NaamSleutel(n);
    if (k == sleutel) {
      p = kandidaat;
      return true;
    }
    if (eerste < 0 && k.size() > sleutel.size() && k[sleutel.size()] == '(') eerste = n;
  }
  return eerste >= 0 && plaatsen_->Lees(eerste, p);
}

}  // namespace orvan
