// A CSV row as birth data: the field parsers and the lookups of zones and places.

#include "database/CsvRecord.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>

#include "astro/PlaCalculator.h"
#include "database/AafVelden.h"
#include "database/HorVelden.h"
#include "shell/Cp1252.h"
#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "time_place/KonvUtil.h"
#include "time_place/PltsTijdRec.h"
#include "time_place/TijdzoneMap.h"
#include "time_place/UurVerschil.h"

namespace orvan {

namespace {

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The unsigned integers of a text, with what stands between them; false when a character other
// than a digit or one of `tussen` appears.
bool Getallen(const std::string& tekst, const char* tussen, std::vector<std::int64_t>& getallen) {
  getallen.clear();
  std::int64_t n = -1;
  for (char c : tekst) {
    if (c >= '0' && c <= '9') {
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      if (n > 99999999) return false;
    } else if (std::strchr(tussen, c) != nullptr) {
      if (n >= 0) getallen.push_back(n);
      n = -1;
    } else {
      return false;
    }
  }
  if (n >= 0) getallen.push_back(n);
  return true;
}

std::string MetWaarde(const std::string& sleutel, const std::string& waarde) {
  return Vertaal(sleutel) + ": \"" + waarde + "\"";
}

bool Past(const std::string& tekst, std::size_t tekens) { return AantalTekens(tekst) <= tekens; }

// A decimal number with "." or, as spreadsheets in many languages write it, a single "," as the
// decimal separator.
bool LeesCsvGetal(std::string tekst, double& x) {
  const auto komma = tekst.find(',');
  if (komma != std::string::npos && tekst.find(',', komma + 1) == std::string::npos &&
      tekst.find('.') == std::string::npos)
    tekst[komma] = '.';
  return LeesReeelGetal(tekst, x) && std::isfinite(x);
}

}  // namespace

bool LeesCsvDatum(const std::string& tekst, TCsvDoel soort, TDatumRec& datum) {
  std::string t = Snoei(tekst);
  bool negatief = false;
  if ((soort == TCsvDoel::DatumJMD || soort == TCsvDoel::DatumIso) && !t.empty() && t[0] == '-') {
    negatief = true;
    t.erase(0, 1);
  }
  std::vector<std::int64_t> g;
  if (soort == TCsvDoel::DatumIso) {
    if (!Getallen(t, "-", g) || g.size() != 3 || t.find("--") != std::string::npos) return false;
  } else if (!Getallen(t, "./- ", g) || g.size() != 3) {
    return false;
  }
  std::int64_t d = 0, m = 0, j = 0;
  switch (soort) {
    case TCsvDoel::DatumDMJ: d = g[0]; m = g[1]; j = g[2]; break;
    case TCsvDoel::DatumMDJ: m = g[0]; d = g[1]; j = g[2]; break;
    default: j = g[0]; m = g[1]; d = g[2]; break;
  }
  if (negatief) j = -j;
  if (!IsGeldigeDatum(d, m, j)) return false;
  datum = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), static_cast<std::int16_t>(j)};
  return true;
}

bool LeesCsvTijd(const std::string& tekst, TTijdRec& tijd) {
  std::vector<std::int64_t> g;
  const std::string t = Snoei(tekst);
  if (t.empty() || !Getallen(t, ":", g) || g.empty() || g.size() > 3 || t.back() == ':') return false;
  g.resize(3, 0);
  if (!IsGeldigeTijd(g[0], g[1], g[2], SoortKloktijd)) return false;
  tijd = {static_cast<std::int16_t>(g[0]), static_cast<std::int16_t>(g[1]), static_cast<std::int16_t>(g[2])};
  return true;
}

bool LeesCsvVerschil(const std::string& tekst, TTijdRec& verschil) {
  std::string t = Snoei(tekst);
  if (t == "Z" || t == "z") {
    verschil = {0, 0, 0};
    return true;
  }
  bool negatief = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negatief = t[0] == '-';
    t.erase(0, 1);
  }
  std::vector<std::int64_t> g;
  if (t.empty() || !Getallen(t, ":", g) || g.empty() || g.size() > 3) return false;
  // "+0530": hours and minutes without a colon.
  if (g.size() == 1 && t.size() == 4) g = {g[0] / 100, g[0] % 100};
  g.resize(3, 0);
  if (!IsGeldigeTijd(g[0], g[1], g[2], SoortTijdverschil)) return false;
  const std::int32_t s = static_cast<std::int32_t>(g[0] * 3600 + g[1] * 60 + g[2]);
  verschil = SecInTijd(negatief ? -s : s);
  return true;
}

bool LeesCsvMoment(const std::string& tekst, TDatumRec& datum, TTijdRec& tijd, bool& metVerschil,
                   TTijdRec& verschil) {
  const std::string t = Snoei(tekst);
  const auto scheiding = t.find_first_of("Tt ", 1);
  if (scheiding == std::string::npos) return false;
  if (!LeesCsvDatum(t.substr(0, scheiding), TCsvDoel::DatumIso, datum)) return false;
  std::string rest = t.substr(scheiding + 1);
  metVerschil = false;
  const auto teken = rest.find_first_of("Zz+-");
  if (teken != std::string::npos) {
    if (!LeesCsvVerschil(rest.substr(teken), verschil)) return false;
    metVerschil = true;
    rest.erase(teken);
  }
  // Fractions of a second are dropped.
  const auto punt = rest.find_first_of(".,");
  if (punt != std::string::npos) {
    if (rest.find_first_not_of("0123456789", punt + 1) != std::string::npos || punt + 1 == rest.size()) return false;
    rest.erase(punt);
  }
  return LeesCsvTijd(rest, tijd);
}

bool LeesCsvCoordinaat(const std::string& tekst, bool breedte, float& dm) {
  const std::string t = Snoei(tekst);
  if (t.empty()) return false;
  if (t.find_first_of(breedte ? "NnSs" : "EeWwOo") != std::string::npos) {
    std::string s = t;
    // "52n22" in the compass letters of the place list; O is the Dutch, French and German east.
    for (char& c : s)
      if (c == 'o' || c == 'O') c = 'E';
    return LeesGeo(s, breedte ? SoortBreedte : SoortLengte, dm);
  }
  double graden = 0;
  if (!LeesCsvGetal(t, graden) || std::fabs(graden) > (breedte ? 90.0 : 180.0))
    return false;
  dm = static_cast<float>(std::round(GradenInDm(graden) * 100.0) / 100.0);
  // Rounding to whole minutes may reach 60 minutes.
  double heel = std::trunc(static_cast<double>(dm));
  if (std::fabs(static_cast<double>(dm) - heel) >= 0.595) {
    heel += dm < 0 ? -1 : 1;
    dm = static_cast<float>(heel);
  }
  return std::fabs(DmInGraden(dm)) <= (breedte ? 90.0 : 180.0);
}

TCsvOpzoeken::TCsvOpzoeken(std::string zoneMap, std::string plaatsMap)
    : zoneMap_(std::move(zoneMap)), plaatsMap_(std::move(plaatsMap)) {}

std::string TCsvOpzoeken::Zone(const std::string& naam) {
  const std::string n = Snoei(naam);
  if (n == ZoneLokaleTijd) return n;
  if (n.find('/') != std::string::npos) {
    if (!ianaGelezen_) {
      ianaGelezen_ = true;
      std::ifstream in(zoneMap_ + "zone-names.tsv");
      std::string regel;
      while (std::getline(in, regel)) {
        const auto tab1 = regel.find('\t');
        if (tab1 == std::string::npos) continue;
        const auto tab2 = regel.find('\t', tab1 + 1);
        iana_[regel.substr(0, tab1)] = regel.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
      }
    }
    const auto i = iana_.find(n);
    return i == iana_.end() ? std::string() : i->second;
  }
  if (!IsGeldigeZoneNaam(n) || !Tabel(n)) return {};
  // The name of the table found ("amsterda" finds AMSTERDA.uur).
  const std::string pad = ZoneBestand(zoneMap_, n, ".uur");
  return pad.substr(zoneMap_.size(), pad.size() - zoneMap_.size() - 4);
}

const std::vector<TUurTabelRegel>* TCsvOpzoeken::Tabel(const std::string& zone) {
  auto i = tabellen_.find(zone);
  if (i == tabellen_.end()) {
    std::optional<std::vector<TUurTabelRegel>> tabel;
    const std::string pad = ZoneBestand(zoneMap_, zone, ".uur");
    std::ifstream in(pad, std::ios::binary);
    std::string regel;
    if (!pad.empty() && in && std::getline(in, regel)) {
      tabel.emplace();
      while (std::getline(in, regel)) {
        if (Snoei(regel).empty() || Snoei(regel) == "\r") continue;
        TUurTabelRegel r;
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

bool MaakCsvRecord(const std::vector<std::string>& velden, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                   TCsvRecord& r, std::string& reden) {
  r = TCsvRecord();
  THorData& d = r.data;
  d.Verschil = {0, 0, 0};
  bool datum = false, tijd = false, verschil = false, universeel = false;
  std::optional<bool> gregoriaans;
  std::string zoneTekst, plaatsNaam;
  std::optional<float> breedte, lengte;
  std::string steekwoorden, beoordeling;
  for (std::size_t i = 0; i < kaart.size(); ++i) {
    const std::string w = i < velden.size() ? Snoei(velden[i]) : std::string();
    const TCsvKolom& k = kaart[i];
    if (k.doel == TCsvDoel::Eigenschap) {
      double x = 0;
      if (w.empty()) {
        r.eigenschappen.emplace_back();
      } else if (LeesCsvGetal(w, x)) {
        r.eigenschappen.emplace_back(x);
      } else {
        reden = Vertaal("CsvGeenGetal") + " (" + k.eigenschap + "): \"" + w + "\"";
        return false;
      }
      continue;
    }
    if (w.empty()) continue;
    switch (k.doel) {
      case TCsvDoel::Negeer: break;
      case TCsvDoel::Naam: d.Name = w; break;
      case TCsvDoel::Sex: {
        const std::string s = Klein(w);
        if (s == "m" || s == "male" || s == "man" || s == "0") d.Sex = SexMan;
        else if (s == "f" || s == "female" || s == "w" || s == "woman" || s == "v" || s == "1") d.Sex = SexVrouw;
        else if (s == "u" || s == "unknown" || s == "?" || s == "*" || s == "2") d.Sex = SexOnbekend;
        else if (s == "n" || s == "neutral" || s == "o" || s == "3") d.Sex = SexNeutraal;
        else {
          reden = MetWaarde("CsvOngeldigeSex", w);
          return false;
        }
        break;
      }
      case TCsvDoel::DatumDMJ: case TCsvDoel::DatumMDJ: case TCsvDoel::DatumJMD: case TCsvDoel::DatumIso:
        if (!LeesCsvDatum(w, k.doel, d.Datum)) {
          reden = MetWaarde("OngeldigeDatum", w);
          return false;
        }
        datum = true;
        break;
      case TCsvDoel::Tijd:
        if (!LeesCsvTijd(w, d.Tijd)) {
          reden = MetWaarde("OngeldigeTijd", w);
          return false;
        }
        tijd = true;
        break;
      case TCsvDoel::MomentIso: {
        bool metVerschil = false;
        TTijdRec v;
        if (!LeesCsvMoment(w, d.Datum, d.Tijd, metVerschil, v)) {
          reden = MetWaarde("CsvOngeldigMoment", w);
          return false;
        }
        datum = tijd = true;
        if (metVerschil) {
          d.Verschil = v;
          verschil = true;
        }
        break;
      }
      case TCsvDoel::Verschil:
        if (!LeesCsvVerschil(w, d.Verschil)) {
          reden = MetWaarde("OngeldigVerschil", w);
          return false;
        }
        verschil = true;
        break;
      case TCsvDoel::Zone: zoneTekst = w; break;
      case TCsvDoel::Plaats: plaatsNaam = w; break;
      case TCsvDoel::Breedte: case TCsvDoel::Lengte: {
        const bool b = k.doel == TCsvDoel::Breedte;
        float dm = 0;
        if (!LeesCsvCoordinaat(w, b, dm)) {
          reden = MetWaarde(b ? "OngeldigeBreedte" : "OngeldigeLengte", w);
          return false;
        }
        (b ? breedte : lengte) = dm;
        break;
      }
      case TCsvDoel::Kalender: {
        const std::string s = Klein(w);
        if (s == "g" || s == "gregorian" || s == "1" || s == "true") gregoriaans = true;
        else if (s == "j" || s == "julian" || s == "0" || s == "false") gregoriaans = false;
        else {
          reden = MetWaarde("CsvOngeldigeKalender", w);
          return false;
        }
        break;
      }
      case TCsvDoel::TijdSoort: {
        const std::string s = Klein(w);
        if (s == "ut" || s == "utc" || s == "gmt") universeel = true;
        else if (s != "clock" && s != "local") {
          reden = MetWaarde("CsvOngeldigeTijdSoort", w);
          return false;
        }
        break;
      }
      case TCsvDoel::Steekwoorden: steekwoorden = w; break;
      case TCsvDoel::Beoordeling: {
        std::string s = w;
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (s != "AA" && s != "A" && s != "B" && s != "C" && s != "DD" && s != "X" && s != "XX") {
          reden = MetWaarde("CsvOngeldigeBeoordeling", w);
          return false;
        }
        beoordeling = "RR-" + s;
        break;
      }
      case TCsvDoel::Precisie: {
        std::int64_t minuten = 0;
        TTijdRec p;
        if (LeesGeheelGetal(w, minuten) && minuten >= 0 && minuten < 24 * 60) {
          p = SecInTijd(static_cast<std::int32_t>(minuten * 60));
        } else {
          std::vector<std::int64_t> g;
          if (!Getallen(w, ":", g) || g.empty() || g.size() > 3) {
            reden = MetWaarde("OngeldigePrec", w);
            return false;
          }
          g.resize(3, 0);
          if (!IsGeldigeTijd(g[0], g[1], g[2], SoortKloktijd)) {
            reden = MetWaarde("OngeldigePrec", w);
            return false;
          }
          p = {static_cast<std::int16_t>(g[0]), static_cast<std::int16_t>(g[1]), static_cast<std::int16_t>(g[2])};
        }
        d.Precisie = p;
        break;
      }
      case TCsvDoel::Commentaar: d.Info = velden[i]; break;
      case TCsvDoel::Eigenschap: break;
    }
  }
  if (d.Name.empty()) {
    reden = Vertaal("NaamVerplicht");
    return false;
  }
  if (!Past(d.Name, HorNaamLengte)) {
    reden = MetWaarde("CsvTeLang", d.Name);
    return false;
  }
  if (!datum) {
    reden = Vertaal("OngeldigeDatum");
    return false;
  }
  if (!tijd) {
    reden = Vertaal("OngeldigeTijd");
    return false;
  }
  if (!beoordeling.empty()) steekwoorden += (steekwoorden.empty() ? "" : " ") + beoordeling;
  if (!Past(steekwoorden, HorSleutelwoordLengte)) {
    reden = MetWaarde("CsvTeLang", steekwoorden);
    return false;
  }
  d.KeyWords = steekwoorden;

  // The place: its record in the place list gives coordinates and zone where the row does not.
  if (!plaatsNaam.empty()) {
    // With both coordinates in the row the place name is only a label.
    PlaatsRec p;
    const bool gevonden = !(breedte && lengte) && opzoeken.Plaats(plaatsNaam, p);
    if (!gevonden && (!breedte || !lengte)) {
      reden = MetWaarde("CsvOnbekendePlaats", plaatsNaam);
      return false;
    }
    if (gevonden) {
      d.Plaats = p;
      d.Plaats.Gewist = 0;
    } else {
      d.Plaats.Naam = plaatsNaam;
    }
  }
  if (!Past(d.Plaats.Naam, HorNaamLengte)) {
    reden = MetWaarde("CsvTeLang", d.Plaats.Naam);
    return false;
  }
  if (breedte) d.Plaats.Breedte = *breedte;
  if (lengte) d.Plaats.Lengte = *lengte;
  if (!zoneTekst.empty()) {
    const std::string zone = opzoeken.Zone(zoneTekst);
    // A zone without a table is kept as written where the row gives the difference itself.
    if (zone.empty() && ((!verschil && !universeel) || !Past(zoneTekst, ZoneLengte))) {
      reden = MetWaarde("CsvOnbekendeZone", zoneTekst);
      return false;
    }
    d.Plaats.Zone = zone.empty() ? zoneTekst : zone;
  }

  // Without a calendar column, dates up to 4 October 1582 are Julian, later ones Gregorian.
  const long sleutel = d.Datum.Jaar * 10000L + d.Datum.Maand * 100L + d.Datum.Dag;
  d.GregKal = gregoriaans.value_or(sleutel > 15821014);

  if (universeel) {
    d.ClockTime = false;
    d.Verschil = {0, 0, 0};
    r.bron = TVerschilBron::Universeel;
  } else if (verschil) {
    r.bron = TVerschilBron::Gegeven;
  } else if (d.Plaats.Zone == ZoneLokaleTijd) {
    d.Verschil = SecInTijd(MptMinuten(d.Plaats.Lengte) * 60);
    r.bron = TVerschilBron::LokaleTijd;
  } else if (!d.Plaats.Zone.empty()) {
    // The tables are kept in the Gregorian calendar.
    TDatumRec g = d.Datum;
    if (!d.GregKal) {
      const TJDDatum j = DatumUitJD(true, JulDag(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, false, 12.0));
      g = {static_cast<std::int16_t>(j.dag), static_cast<std::int16_t>(j.maand), static_cast<std::int16_t>(j.jaar)};
    }
    bool lokaleTijd = false;
    const int status = opzoeken.Verschil(d.Plaats.Zone, g, d.Tijd, d.Verschil, lokaleTijd);
    if (status == ZoekGeenTabel) {
      reden = MetWaarde("CsvOnbekendeZone", d.Plaats.Zone);
      return false;
    }
    if (status == ZoekVoorTabel || lokaleTijd) {
      // Before the zone's first standard time: local mean time of the place, in whole minutes as
      // the data dialog offers it.
      d.Verschil = SecInTijd(MptMinuten(d.Plaats.Lengte) * 60);
      r.bron = TVerschilBron::LokaleTijd;
    } else {
      r.bron = TVerschilBron::ZoneTabel;
      r.onzeker = status == ZoekOnzeker;
    }
  } else {
    reden = Vertaal("CsvGeenVerschil");
    return false;
  }
  const double uren = TijdInUren(d.Tijd) - TijdInSec(d.Verschil) / 3600.0;
  r.jd50 = JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, uren);
  if (!MomentInBereik(r.jd50)) {
    reden = Vertaal("BuitenEfemeris");
    return false;
  }
  return true;
}

}  // namespace orvan
