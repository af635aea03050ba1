// A CSV row as birth data: the fields read through the column map, then the place, the calendar
// and the difference to Greenwich time.

#include "database/CsvRecord.h"

#include <cctype>
#include <cmath>

#include "astro/PlaCalculator.h"
#include "database/HorVelden.h"
#include "shell/Cp1252.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "time_place/UurVerschil.h"

namespace orvan {

namespace {

std::string MetWaarde(const std::string& sleutel, const std::string& waarde) {
  return Vertaal(sleutel) + ": \"" + waarde + "\"";
}

bool Past(const std::string& tekst, std::size_t tekens) { return AantalTekens(tekst) <= tekens; }

// What the columns of a row gave, before the place and the moment are settled.
struct TRijWaarden {
  bool datum = false, tijd = false, verschil = false, universeel = false;
  std::optional<bool> gregoriaans;
  std::string zone, plaats, steekwoorden, beoordeling;
  std::optional<float> breedte, lengte;
};

// Column value `w` (trimmed, not empty; `ruw` as read) of field `k` into the record.
bool LeesVeld(const TCsvKolom& k, const std::string& w, const std::string& ruw, THorData& d, TRijWaarden& v,
              std::string& reden) {
  auto fout = [&](const char* sleutel) {
    reden = MetWaarde(sleutel, w);
    return false;
  };
  switch (k.doel) {
    case TCsvDoel::Negeer: case TCsvDoel::Eigenschap: return true;
    case TCsvDoel::Naam: d.Name = w; return true;
    case TCsvDoel::Sex: return LeesCsvSex(w, d.Sex) || fout("CsvOngeldigeSex");
    case TCsvDoel::DatumDMJ: case TCsvDoel::DatumMDJ: case TCsvDoel::DatumJMD: case TCsvDoel::DatumIso:
      return (v.datum = LeesCsvDatum(w, k.doel, d.Datum)) || fout("OngeldigeDatum");
    case TCsvDoel::Tijd: return (v.tijd = LeesCsvTijd(w, d.Tijd)) || fout("OngeldigeTijd");
    case TCsvDoel::MomentIso: {
      bool metVerschil = false;
      TTijdRec verschil;
      if (!LeesCsvMoment(w, d.Datum, d.Tijd, metVerschil, verschil)) return fout("CsvOngeldigMoment");
      v.datum = v.tijd = true;
      if (metVerschil) {
        d.Verschil = verschil;
        v.verschil = true;
      }
      return true;
    }
    case TCsvDoel::Verschil: return (v.verschil = LeesCsvVerschil(w, d.Verschil)) || fout("OngeldigVerschil");
    case TCsvDoel::Zone: v.zone = w; return true;
    case TCsvDoel::Plaats: v.plaats = w; return true;
    case TCsvDoel::Breedte: case TCsvDoel::Lengte: {
      const bool b = k.doel == TCsvDoel::Breedte;
      float dm = 0;
      if (!LeesCsvCoordinaat(w, b, dm)) return fout(b ? "OngeldigeBreedte" : "OngeldigeLengte");
      (b ? v.breedte : v.lengte) = dm;
      return true;
    }
    case TCsvDoel::Kalender: {
      const std::string s = KleineLetters(w);
      if (s == "g" || s == "gregorian" || s == "1" || s == "true") v.gregoriaans = true;
      else if (s == "j" || s == "julian" || s == "0" || s == "false") v.gregoriaans = false;
      else return fout("CsvOngeldigeKalender");
      return true;
    }
    case TCsvDoel::TijdSoort: {
      const std::string s = KleineLetters(w);
      if (s == "ut" || s == "utc" || s == "gmt") v.universeel = true;
      else if (s != "clock" && s != "local") return fout("CsvOngeldigeTijdSoort");
      return true;
    }
    case TCsvDoel::Steekwoorden: v.steekwoorden = w; return true;
    case TCsvDoel::Beoordeling: {
      std::string s = w;
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (s != "AA" && s != "A" && s != "B" && s != "C" && s != "DD" && s != "X" && s != "XX")
        return fout("CsvOngeldigeBeoordeling");
      v.beoordeling = "RR-" + s;
      return true;
    }
    case TCsvDoel::Precisie: return LeesCsvPrecisie(w, d.Precisie) || fout("OngeldigePrec");
    case TCsvDoel::Commentaar: d.Info = ruw; return true;
  }
  return true;
}

// The place: its record in the place list gives coordinates and zone where the row does not;
// with both coordinates in the row the place name is only a label.
bool ZetPlaats(const TRijWaarden& v, TCsvOpzoeken& opzoeken, THorData& d, std::string& reden) {
  if (!v.plaats.empty()) {
    PlaatsRec p;
    const bool gevonden = !(v.breedte && v.lengte) && opzoeken.Plaats(v.plaats, p);
    if (!gevonden && (!v.breedte || !v.lengte)) {
      reden = MetWaarde("CsvOnbekendePlaats", v.plaats);
      return false;
    }
    if (gevonden) {
      d.Plaats = p;
      d.Plaats.Gewist = 0;
    } else {
      d.Plaats.Naam = v.plaats;
    }
  }
  if (!Past(d.Plaats.Naam, HorNaamLengte)) {
    reden = MetWaarde("CsvTeLang", d.Plaats.Naam);
    return false;
  }
  if (v.breedte) d.Plaats.Breedte = *v.breedte;
  if (v.lengte) d.Plaats.Lengte = *v.lengte;
  if (!v.zone.empty()) {
    const std::string zone = opzoeken.Zone(v.zone);
    // A zone without a table is kept as written where the row gives the difference itself.
    if (zone.empty() && ((!v.verschil && !v.universeel) || !Past(v.zone, ZoneLengte))) {
      reden = MetWaarde("CsvOnbekendeZone", v.zone);
      return false;
    }
    d.Plaats.Zone = zone.empty() ? v.zone : zone;
  }
  return true;
}

// The difference to Greenwich time and where it came from: the row, universal time, or the zone's
// table at the local moment (before the zone's first standard time the local mean time of the
// place, in whole minutes as the data dialog offers it).
bool ZetVerschil(const TRijWaarden& v, TCsvOpzoeken& opzoeken, TCsvRecord& r, std::string& reden) {
  THorData& d = r.data;
  if (v.universeel) {
    d.ClockTime = false;
    d.Verschil = {0, 0, 0};
    r.bron = TVerschilBron::Universeel;
    return true;
  }
  if (v.verschil) {
    r.bron = TVerschilBron::Gegeven;
    return true;
  }
  if (d.Plaats.Zone == ZoneLokaleTijd) {
    d.Verschil = SecInTijd(MptMinuten(d.Plaats.Lengte) * 60);
    r.bron = TVerschilBron::LokaleTijd;
    return true;
  }
  if (d.Plaats.Zone.empty()) {
    reden = Vertaal("CsvGeenVerschil");
    return false;
  }
  // The tables are kept in the Gregorian calendar.
  TDatumRec g = d.Datum;
  if (!d.GregKal) {
    const TJDDatum j = DatumUitJD(true, JulDag(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, false, 12.0));
    g = {j.dag, j.maand, j.jaar};
  }
  bool lokaleTijd = false;
  const int status = opzoeken.Verschil(d.Plaats.Zone, g, d.Tijd, d.Verschil, lokaleTijd);
  if (status == ZoekGeenTabel) {
    reden = MetWaarde("CsvOnbekendeZone", d.Plaats.Zone);
    return false;
  }
  if (status == ZoekVoorTabel || lokaleTijd) {
    d.Verschil = SecInTijd(MptMinuten(d.Plaats.Lengte) * 60);
    r.bron = TVerschilBron::LokaleTijd;
  } else {
    r.bron = TVerschilBron::ZoneTabel;
    r.onzeker = status == ZoekOnzeker;
  }
  return true;
}

}  // namespace

bool MaakCsvRecord(const std::vector<std::string>& velden, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                   TCsvRecord& r, std::string& reden) {
  r = TCsvRecord();
  THorData& d = r.data;
  d.Verschil = {0, 0, 0};
  TRijWaarden v;
  for (std::size_t i = 0; i < kaart.size(); ++i) {
    const std::string ruw = i < velden.size() ? velden[i] : std::string();
    const std::string w = Snoei(ruw);
    const TCsvKolom& k = kaart[i];
    if (k.doel == TCsvDoel::Eigenschap) {
      double x = 0;
      if (!w.empty() && !LeesCsvGetal(w, x)) {
        reden = Vertaal("CsvGeenGetal") + " (" + k.eigenschap + "): \"" + w + "\"";
        return false;
      }
      r.eigenschappen.push_back(w.empty() ? std::nullopt : std::optional<double>(x));
    } else if (!w.empty() && !LeesVeld(k, w, ruw, d, v, reden)) {
      return false;
    }
  }
  if (d.Name.empty()) {
    reden = Vertaal("NaamVerplicht");
    return false;
  }
  if (!v.datum || !v.tijd) {
    reden = Vertaal(v.datum ? "OngeldigeTijd" : "OngeldigeDatum");
    return false;
  }
  if (!v.beoordeling.empty()) v.steekwoorden += (v.steekwoorden.empty() ? "" : " ") + v.beoordeling;
  d.KeyWords = v.steekwoorden;
  for (const std::string* tekst : {&d.Name, &d.KeyWords})
    if (!Past(*tekst, tekst == &d.Name ? HorNaamLengte : HorSleutelwoordLengte)) {
      reden = MetWaarde("CsvTeLang", *tekst);
      return false;
    }
  if (!ZetPlaats(v, opzoeken, d, reden)) return false;
  // Without a calendar column, dates up to 14 October 1582 are Julian (as an AAF import reads
  // them), later ones Gregorian.
  const long sleutel = d.Datum.Jaar * 10000L + d.Datum.Maand * 100L + d.Datum.Dag;
  d.GregKal = v.gregoriaans.value_or(sleutel > 15821014);
  if (!ZetVerschil(v, opzoeken, r, reden)) return false;
  const double uren = TijdInUren(d.Tijd) - TijdInSec(d.Verschil) / 3600.0;
  r.jd50 = JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, uren);
  if (!MomentInBereik(r.jd50)) {
    reden = Vertaal("BuitenEfemeris");
    return false;
  }
  return true;
}

}  // namespace orvan
