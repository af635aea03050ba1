/*
 * Maps field definitions to SQL column declarations and back, splits index field lists and
 * converts a value to a field's kind before it is stored. KolomDeclaratie and VeldVanKolom mirror
 * each other: each TVeldSoort gets one SQL type, and reading picks the kind from the upper-cased
 * type text. ZetOmVoorVeld checks a value against the kind and reports a non-number in the user's
 * language.
 */
#include "database/VeldDef.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "database/DbVerbinding.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

std::string Hoofd(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// True only when the whole text is a finite number: "12.5" gives 12.5, while "12x", "" and "inf"
// fail.
bool LeesGetalTekst(const std::string& s, double& d) {
  if (s.empty()) return false;
  char* eind = nullptr;
  d = std::strtod(s.c_str(), &eind);
  return eind == s.c_str() + s.size() && std::isfinite(d);
}

}  // namespace

std::string KolomDeclaratie(const TVeldDef& v) {
  std::string type;
  switch (v.soort) {
    // Returns before the NOT NULL step, so verplicht plays no part for an autonumber column.
    case TVeldSoort::AutoNummer: return CiteerNaam(v.naam) + " INTEGER PRIMARY KEY AUTOINCREMENT";
    case TVeldSoort::Tekst: type = "VARCHAR(" + std::to_string(v.grootte) + ")"; break;
    case TVeldSoort::Memo: type = "TEXT"; break;
    case TVeldSoort::Bcd: type = "DECIMAL(8,2)"; break;
    case TVeldSoort::KleinGetal: type = "SMALLINT"; break;
    case TVeldSoort::Geheel: type = "INTEGER"; break;
    case TVeldSoort::Boolean: type = "BOOLEAN"; break;
    case TVeldSoort::Numeriek: type = "NUMERIC"; break;
  }
  return CiteerNaam(v.naam) + " " + type + (v.verplicht ? " NOT NULL" : "");
}

TVeldDef VeldVanKolom(const std::string& naam, const std::string& type, bool nietNul, bool sleutel) {
  TVeldDef v;
  v.naam = naam;
  v.verplicht = nietNul;
  const std::string t = Hoofd(type);
  // Only a key column of type INTEGER reads back as AutoNummer; any other INTEGER column is
  // Geheel.
  if (sleutel && t == "INTEGER") {
    v.soort = TVeldSoort::AutoNummer;
  } else if (t.rfind("VARCHAR", 0) == 0) {
    v.soort = TVeldSoort::Tekst;
    const auto open = t.find('(');
    // A VARCHAR without a size gets 255; "VARCHAR(40)" gives 40, as atoi stops at the ')'.
    v.grootte = open == std::string::npos ? 255 : std::atoi(t.c_str() + open + 1);
  } else if (t == "TEXT") {
    v.soort = TVeldSoort::Memo;
  } else if (t.rfind("DECIMAL", 0) == 0) {
    v.soort = TVeldSoort::Bcd;
  } else if (t == "SMALLINT") {
    v.soort = TVeldSoort::KleinGetal;
  } else if (t == "INTEGER") {
    v.soort = TVeldSoort::Geheel;
  } else if (t == "BOOLEAN") {
    v.soort = TVeldSoort::Boolean;
  } else {
    // Any unrecognised type text, such as REAL, reads as Numeriek.
    v.soort = TVeldSoort::Numeriek;
  }
  return v;
}

std::vector<std::string> IndexVelden(const std::string& velden) {
  std::vector<std::string> uit;
  std::size_t begin = 0;
  while (begin <= velden.size()) {
    // Empty parts are dropped: "a;;b;" gives "a" and "b". The loop runs until begin passes the
    // end, so the last part is kept.
    const auto eind = std::min(velden.find(';', begin), velden.size());
    if (eind > begin) uit.push_back(velden.substr(begin, eind - begin));
    begin = eind + 1;
  }
  return uit;
}

bool ZetOmVoorVeld(const TVeldDef& v, const TVeldWaarde& w, TVeldWaarde& uit, std::string& fout) {
  // An empty value stays empty for every kind.
  if (w.IsLeeg()) {
    uit = TVeldWaarde();
    return true;
  }
  auto getal = [&](double& d) {
    if (w.IsGetal()) {
      d = w.AlsGetal();
      return std::isfinite(d);
    }
    if (w.Tekst()->empty()) return false;
    return LeesGetalTekst(*w.Tekst(), d);
  };
  auto geenGetal = [&]() {
    // Said in the user's language: a property value typed in a grid ends here.
    fout = VulIn(VulIn(Vertaal("GeenGetalVoorVeld"), w.AlsTekst()), v.naam);
    return false;
  };
  switch (v.soort) {
    case TVeldSoort::Tekst:
      uit = TVeldWaarde(KnipTekens(w.AlsTekst(), static_cast<std::size_t>(v.grootte)));
      return true;
    case TVeldSoort::Memo:
      uit = TVeldWaarde(w.AlsTekst());
      return true;
    case TVeldSoort::Bcd: {
      double d = 0;
      if (!getal(d)) return geenGetal();
      // Rounded to two decimals: 3.456 gives 3.46.
      uit = TVeldWaarde(std::round(d * 100.0) / 100.0);
      return true;
    }
    case TVeldSoort::KleinGetal:
    case TVeldSoort::Geheel:
    case TVeldSoort::AutoNummer: {
      double d = 0;
      // The number must be whole to within 1e-9, so 2.5 is refused. It must also fit a 16-bit or a
      // 32-bit signed integer: 40000 fails for KleinGetal.
      if (!getal(d) || std::fabs(d - std::round(d)) > 1e-9) return geenGetal();
      const double grens = v.soort == TVeldSoort::KleinGetal ? 32767.0 : 2147483647.0;
      if (d > grens || d < -grens - 1) return geenGetal();
      uit = TVeldWaarde(static_cast<std::int64_t>(std::llround(d)));
      return true;
    }
    case TVeldSoort::Boolean: {
      // Text is accepted only as true, false, 1 or 0, in any case.
      if (w.IsTekst()) {
        std::string t;
        for (char c : *w.Tekst()) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "true" || t == "1") uit = TVeldWaarde(true);
        else if (t == "false" || t == "0") uit = TVeldWaarde(false);
        else return geenGetal();
        return true;
      }
      // A non-text value is true when its number is not zero.
      uit = TVeldWaarde(w.AlsGetal() != 0);
      return true;
    }
    case TVeldSoort::Numeriek: {
      double d = 0;
      // An empty text leaves a Numeriek field empty, where Bcd and the integer kinds refuse it.
      if (w.IsTekst() && w.Tekst()->empty()) {
        uit = TVeldWaarde();
        return true;
      }
      if (!getal(d)) return geenGetal();
      // A whole number keeps its integer form; text and other numbers become a double.
      uit = w.IsGeheel() ? w : TVeldWaarde(d);
      return true;
    }
  }
  return geenGetal();
}

}  // namespace orvan
