// The AAF import: the file is read line by line, each record is gathered in memory and stored with
// one insert when it is complete. The inserts go through a connection of their own on natal.db
// with event.db attached, so that a natal record and its events share the write transaction;
// transactions are committed every fraction of a second (and before the import returns), so that
// a large file is not held up by one disk flush per record. The tables of the data module are
// re-read at the end.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "astro/PlaCalculator.h"
#include "database/AafVelden.h"
#include "database/DbVerbinding.h"
#include "database/HorVelden.h"
#include "database/Q4ImportExport.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

using TKlok = std::chrono::steady_clock;
inline constexpr auto BevestigNa = std::chrono::milliseconds(250);
inline constexpr auto MeldNa = std::chrono::milliseconds(100);

// The record being read. Its moment is kept as read until it is complete, then checked.
struct TLopendRecord {
  bool actief = false;
  bool moment = false;
  int regel = 0;              // the line of its "#A93:" or "#SUB1_EV:" tag
  std::string naam;
  bool geweigerd = false;     // a fault was found: the record is read to its end, then dropped
  TGeweigerdRecord weigering;
  std::int64_t dag = 0, maand = 0, jaar = 0;
  bool gregoriaans = true;
  std::int64_t uur = 0, minuut = 0, seconde = 0;
  std::int64_t verschil = 0;  // clock time - universal time, seconds
  std::vector<TVeldWaarde> waarden;
  std::vector<std::string> commentaar;
  std::vector<std::string> letterlijk;
};

class TAafLezer {
 public:
  TAafLezer(TPelqTabel& geb, TPelqTabel& mom, TImportLog& log, TAafUitslag& uitslag, TAafWijze wijze)
      : geb_(geb), mom_(mom), log_(log), u_(uitslag), wijze_(wijze) {}

  bool Open(std::string& fout);
  // Handles line `nummer` (already without leading blanks). A fault of a record refuses that
  // record; false, with the reason, only when the import cannot go on (the database failed).
  bool Regel(const std::string& regel, int nummer, std::string& fout);
  // Finishes the record being read at the end of the file.
  bool Laatste(std::string& fout) { return Voltooi(fout); }
  bool Bevestig(std::string& fout);
  void Staak() { lopend_.actief = false; }
  // Drops every record not yet committed.
  void DraaiTerug() {
    transaktie_.reset();
    geboortesInBlok_ = momentenInBlok_ = 0;
  }

 private:
  // The fields of a tag line into the record just begun; false with the reason of a fault.
  bool Begin(std::string_view velden, std::string& reden);
  bool Zet(int veld, const TVeldWaarde& w, std::string& fout);
  bool B93(std::string_view velden, std::string& reden);
  // Whether the complete record may be stored; false with the reason.
  bool Toets(std::string& reden) const;
  bool Voltooi(std::string& fout);
  void Weiger(int regel, std::string naam, std::string reden);
  const std::vector<TVeldDef>& Velden() const {
    return lopend_.moment ? mom_.Velden() : geb_.Velden();
  }

  TPelqTabel& geb_;
  TPelqTabel& mom_;
  TImportLog& log_;
  TAafUitslag& u_;
  TAafWijze wijze_;
  TDbVerbinding db_;
  TDbOpdracht geboorte_, moment_;
  std::unique_ptr<TDbTransaktie> transaktie_;
  TKlok::time_point transaktieBegin_;
  TLopendRecord lopend_;
  int nummer_ = 0;
  std::int64_t laatsteGeboorte_ = -1;   // the natal record of following events; -1: none (or refused)
  bool inCommentaar_ = false;
  bool slaSubOver_ = false;
  int geboortesInBlok_ = 0;   // stored in the transaction not yet committed
  int momentenInBlok_ = 0;
};

// Whether a field holds a date (digits with "." or "/" between them) rather than a sex letter.
bool LijktDatum(const std::string& veld) {
  const bool cijfer = veld.find_first_of("0123456789") != std::string::npos;
  return cijfer && veld.find_first_of("./") != std::string::npos;
}

std::string InsertSql(const std::string& schema, const TPelqTabel& t) {
  std::string kolommen, plaatsen;
  for (int i = 1; i <= t.LaatsteVastVeld; ++i) {
    kolommen += (i > 1 ? ", " : "") + CiteerNaam(t.Veld(i).naam);
    plaatsen += i > 1 ? ", ?" : "?";
  }
  return "insert into " + schema + "." + CiteerNaam(t.TabelNaam()) + " (" + kolommen + ") values (" + plaatsen + ")";
}

bool TAafLezer::Open(std::string& fout) {
  if (wijze_ == TAafWijze::Proef) return true;
  if (!db_.Open(geb_.Pad(), false, false, fout)) return false;
  TDbOpdracht koppel;
  if (!koppel.Bereid(db_, "attach database ?1 as ev", fout)) return false;
  koppel.Bind(1, TVeldWaarde(mom_.Pad()));
  if (koppel.Stap() != TDbOpdracht::TStap::Klaar) {
    fout = db_.Fout();
    return false;
  }
  koppel.Wis();
  return geboorte_.Bereid(db_, InsertSql("main", geb_), fout) &&
         moment_.Bereid(db_, InsertSql("ev", mom_), fout);
}

bool TAafLezer::Bevestig(std::string& fout) {
  if (!transaktie_) return true;
  const bool ok = transaktie_->Bevestig(fout);
  transaktie_.reset();
  if (ok) {
    u_.geboortes += geboortesInBlok_;
    u_.momenten += momentenInBlok_;
  } else {
    log_.Regel(std::to_string(geboortesInBlok_ + momentenInBlok_) + " records above were not stored: " + fout);
  }
  geboortesInBlok_ = momentenInBlok_ = 0;
  return ok;
}

bool TAafLezer::Zet(int veld, const TVeldWaarde& w, std::string& fout) {
  const auto& velden = Velden();
  if (veld >= static_cast<int>(velden.size())) {
    fout = "the table has no field " + std::to_string(veld);
    return false;
  }
  TVeldWaarde uit;
  if (!ZetOmVoorVeld(velden[static_cast<std::size_t>(veld)], w, uit, fout)) return false;
  lopend_.waarden[static_cast<std::size_t>(veld)] = std::move(uit);
  return true;
}

void TAafLezer::Weiger(int regel, std::string naam, std::string reden) {
  TGeweigerdRecord w{regel, std::move(naam), std::move(reden)};
  log_.Regel(WeigeringRegel(w));
  u_.geweigerd.push_back(std::move(w));
}

bool TAafLezer::Begin(std::string_view velden, std::string& reden) {
  const std::string achternaam = NeemAafVeld(velden);
  const std::string voornaam = NeemAafVeld(velden);
  lopend_.naam = voornaam == "*" || voornaam.empty() ? achternaam : achternaam + ", " + voornaam;
  if (!Zet(VeldName, lopend_.naam, reden)) return false;
  const std::string opgeslagen = lopend_.waarden[VeldName].AlsTekst();
  if (!Zet(VeldSName, Vouw35(opgeslagen), reden)) return false;
  if (Snoei(opgeslagen).empty()) {
    reden = Vertaal("NaamVerplicht");
    return false;
  }

  // Some files omit the sex: the date then stands in its place, and the sex is unknown.
  std::string sex = NeemAafVeld(velden);
  std::string datum;
  if (LijktDatum(sex)) {
    datum = sex;
    sex = "*";
  } else {
    datum = NeemAafVeld(velden);
  }
  const char s = sex.empty() ? '*' : static_cast<char>(std::toupper(static_cast<unsigned char>(sex[0])));
  const int sexWaarde = s == '*' ? 2 : (s == 'F' || s == 'W') ? 1 : s == 'M' ? 0 : 3;
  if (!Zet(VeldSex, sexWaarde, reden)) return false;

  lopend_.dag = NeemAafGetal(datum);
  lopend_.maand = NeemAafGetal(datum);
  lopend_.jaar = NeemAafGetal(datum);
  const std::string naJaar = Snoei(datum);
  if (!IsGeldigeDatum(lopend_.dag, lopend_.maand, lopend_.jaar)) {
    reden = Vertaal("OngeldigeDatum");
    return false;
  }
  const std::int64_t sleutel = lopend_.jaar * 10000 + lopend_.maand * 100 + lopend_.dag;
  lopend_.gregoriaans = !(sleutel <= 15821014 || (!naJaar.empty() && (naJaar[0] == 'J' || naJaar[0] == 'j')));

  std::string tijd = NeemAafVeld(velden);
  const bool negatief = tijd.find('-') != std::string::npos;
  lopend_.uur = NeemAafGetal(tijd);
  lopend_.minuut = NeemAafGetal(tijd);
  lopend_.seconde = NeemAafGetal(tijd);
  if (negatief || !IsGeldigeTijd(lopend_.uur, lopend_.minuut, lopend_.seconde, SoortKloktijd)) {
    reden = Vertaal("OngeldigeTijd");
    return false;
  }

  std::string plaats = NeemAafVeld(velden);
  if (plaats == "*") plaats.clear();
  const std::string land = NeemAafVeld(velden, true);
  if (!land.empty() && land[0] != '*') plaats += " (" + land + ")";
  return Zet(VeldPlace, plaats, reden);
}

bool TAafLezer::B93(std::string_view velden, std::string& reden) {
  NeemAafVeld(velden);
  auto coordinaat = [](std::string veld, char negatief, double grens, double& uit) {
    const bool min = BevatLetter(veld, negatief);
    const std::int64_t graden = NeemAafGetal(veld);
    const std::int64_t minuten = NeemAafGetal(veld);
    if (graden < -grens || graden > grens || minuten < 0 || minuten >= 60) return false;
    const double w = static_cast<double>(graden < 0 ? -graden : graden) + static_cast<double>(minuten) / 100.0;
    uit = min ? -w : w;
    return std::fabs(uit) <= grens;
  };
  double breedte = 0, lengte = 0;
  if (!coordinaat(NeemAafVeld(velden), 'S', 90, breedte)) {
    reden = Vertaal("OngeldigeBreedte");
    return false;
  }
  if (!coordinaat(NeemAafVeld(velden), 'W', 180, lengte)) {
    reden = Vertaal("OngeldigeLengte");
    return false;
  }
  std::string zone = NeemAafVeld(velden);
  std::int64_t totaal = 0;
  if (zone.empty() || zone[0] != '*') {
    const bool west = BevatLetter(zone, 'W');
    const bool cijfer = zone.find_first_of("0123456789") != std::string::npos;
    const std::int64_t h = NeemAafGetal(zone);
    const std::int64_t m = NeemAafGetal(zone);
    const std::int64_t s = NeemAafGetal(zone);
    if (!cijfer || !IsGeldigeTijd(h, m, s, SoortTijdverschil)) {
      reden = Vertaal("OngeldigVerschil");
      return false;
    }
    totaal = h * 3600 + m * 60 + s;
    if (west) totaal = -totaal;
  }
  // A missing summer-time mark adds nothing.
  const std::string zomer = NeemAafVeld(velden, true);
  switch (zomer.empty() ? '*' : zomer[0]) {
    case '1': case 'W': case 'w': totaal += 3600; break;
    case '2': totaal += 7200; break;
    case 'H': case 'h': totaal += 1800; break;
    case 'L': case 'l': totaal = std::llround(DmInGraden(lengte) / 15.0 * 3600.0); break;
    default: break;
  }
  const std::int64_t a = totaal < 0 ? -totaal : totaal;
  if (!IsGeldigeTijd(a / 3600, (a % 3600) / 60, a % 60, SoortTijdverschil)) {
    reden = Vertaal("OngeldigVerschil");
    return false;
  }
  lopend_.verschil = totaal;
  return Zet(VeldLat, breedte, reden) && Zet(VeldLong, lengte, reden);
}

bool TAafLezer::Toets(std::string& reden) const {
  if (lopend_.moment && laatsteGeboorte_ < 0) {
    reden = Vertaal("GebeurtenisZonderHor");
    return false;
  }
  const double uren = static_cast<double>(lopend_.uur) + static_cast<double>(lopend_.minuut) / 60.0 +
                      static_cast<double>(lopend_.seconde) / 3600.0 - static_cast<double>(lopend_.verschil) / 3600.0;
  const double jd50 = JulDag50(static_cast<int>(lopend_.maand), static_cast<int>(lopend_.dag),
                               static_cast<int>(lopend_.jaar), lopend_.gregoriaans, uren);
  if (!MomentInBereik(jd50)) {
    reden = Vertaal("BuitenEfemeris");
    return false;
  }
  return true;
}

bool TAafLezer::Voltooi(std::string& fout) {
  if (!lopend_.actief) return true;
  lopend_.actief = false;
  std::string reden;
  if (!lopend_.geweigerd && !Toets(reden)) {
    lopend_.geweigerd = true;
    lopend_.weigering = {lopend_.regel, lopend_.naam, reden};
  }
  if (!lopend_.geweigerd) {
    std::string info;
    for (const auto& r : lopend_.commentaar) info += r + "\n";
    info += " \n";
    for (const auto& r : lopend_.letterlijk) info += r + "\n";
    const std::int64_t v = lopend_.verschil;
    if (!Zet(VeldInfo, info, reden) || !Zet(VeldDateD, lopend_.dag, reden) || !Zet(VeldDateM, lopend_.maand, reden) ||
        !Zet(VeldDateY, lopend_.jaar, reden) || !Zet(VeldGregKal, lopend_.gregoriaans, reden) ||
        !Zet(VeldTimeH, lopend_.uur, reden) || !Zet(VeldTimeM, lopend_.minuut, reden) ||
        !Zet(VeldTimeS, lopend_.seconde, reden) || !Zet(VeldDiffH, v / 3600, reden) ||
        !Zet(VeldDiffM, (v % 3600) / 60, reden) || !Zet(VeldDiffS, v % 60, reden)) {
      lopend_.geweigerd = true;
      lopend_.weigering = {lopend_.regel, lopend_.naam, reden};
    }
  }
  if (lopend_.geweigerd) {
    Weiger(lopend_.weigering.regel, lopend_.weigering.naam, lopend_.weigering.reden);
    // The events that follow a refused natal record belong to none.
    if (!lopend_.moment) laatsteGeboorte_ = -1;
    return true;
  }
  if (wijze_ == TAafWijze::Proef) {
    ++(lopend_.moment ? u_.momenten : u_.geboortes);
    if (!lopend_.moment) laatsteGeboorte_ = 0;
    return true;
  }

  if (wijze_ == TAafWijze::PerRecord && transaktie_ && TKlok::now() - transaktieBegin_ > BevestigNa &&
      !Bevestig(fout))
    return false;
  if (!transaktie_) {
    transaktie_ = std::make_unique<TDbTransaktie>(db_);
    if (!transaktie_->Begin(fout)) {
      transaktie_.reset();
      return false;
    }
    transaktieBegin_ = TKlok::now();
  }
  TDbOpdracht& o = lopend_.moment ? moment_ : geboorte_;
  o.Herstel();
  for (std::size_t i = 1; i < lopend_.waarden.size(); ++i) o.Bind(static_cast<int>(i), lopend_.waarden[i]);
  if (o.Stap() != TDbOpdracht::TStap::Klaar) {
    fout = db_.Fout();
    o.Herstel();
    return false;
  }
  o.Herstel();
  const std::string naam = lopend_.waarden[VeldName].AlsTekst();
  if (lopend_.moment) {
    ++momentenInBlok_;
    log_.Regel("  " + naam);
  } else {
    laatsteGeboorte_ = sqlite3_last_insert_rowid(db_.Handle());
    ++geboortesInBlok_;
    log_.Regel(naam);
  }
  return true;
}

bool TAafLezer::Regel(const std::string& regel, int nummer, std::string& fout) {
  nummer_ = nummer;
  if (regel.empty()) return true;
  const bool tag = regel[0] == '#';
  if (slaSubOver_) {
    if (!BegintMetTag(regel, "#A93:") && !BegintMetTag(regel, "#SUB1_EV:")) return true;
    slaSubOver_ = false;
  }
  if (!tag) {
    if (inCommentaar_) lopend_.commentaar.push_back(regel);
    return true;
  }
  inCommentaar_ = false;
  // A fault found in a line of the record refuses the record; it is still read to its end.
  auto fouteRegel = [&](bool ok, const std::string& reden) {
    if (!ok && !lopend_.geweigerd) {
      lopend_.geweigerd = true;
      lopend_.weigering = {nummer, lopend_.naam, reden};
    }
    return true;
  };
  const bool a93 = BegintMetTag(regel, "#A93:");
  if (a93 || BegintMetTag(regel, "#SUB1_EV:")) {
    if (!Voltooi(fout)) return false;
    lopend_ = TLopendRecord();
    lopend_.actief = true;
    lopend_.moment = !a93;
    lopend_.regel = nummer;
    const int vast = lopend_.moment ? mom_.LaatsteVastVeld : geb_.LaatsteVastVeld;
    lopend_.waarden.assign(static_cast<std::size_t>(vast) + 1, TVeldWaarde());
    // Defaults; a record without "#B93:" line lies at 0, 0 in universal time.
    for (int v : {VeldLat, VeldLong, VeldPrecM, VeldPrecS}) lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde(0);
    lopend_.waarden[VeldPrecH] = TVeldWaarde(1);
    // Empty texts, as the program itself stores them.
    for (int v : {VeldKeyWords, VeldPlace, VeldZone}) lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde("");
    lopend_.waarden[VeldClockTime] = TVeldWaarde(true);
    lopend_.waarden[VeldSelekt] = TVeldWaarde(false);
    if (lopend_.moment) lopend_.waarden[VeldOrvanNr] = TVeldWaarde(laatsteGeboorte_);
    std::string reden;
    return fouteRegel(Begin(std::string_view(regel).substr(a93 ? 5 : 9), reden), reden);
  }
  if (BegintMetTag(regel, "#SUB")) {
    slaSubOver_ = true;
    return true;
  }
  const bool b93 = BegintMetTag(regel, "#B93:");
  const bool cword = BegintMetTag(regel, "#CWORD:");
  const bool com = BegintMetTag(regel, "#COM:");
  if (b93 || cword || com) {
    if (!lopend_.actief) {
      Weiger(nummer, "", Vertaal("RegelBuitenRecord"));
      return true;
    }
    std::string reden;
    if (b93) return fouteRegel(B93(std::string_view(regel).substr(5), reden), reden);
    if (cword) return fouteRegel(Zet(VeldKeyWords, regel.substr(7), reden), reden);
    lopend_.commentaar.push_back(regel.substr(5));
    inCommentaar_ = true;
    return true;
  }
  for (const char* t : {"#ZNAM:", "#GZQ:", "#SRC:", "#VIA:", "#ATTRB:"})
    if (BegintMetTag(regel, t)) {
      if (lopend_.actief) lopend_.letterlijk.push_back(regel);
      return true;
    }
  return true;
}

TAafUitslag LeesAaf(TPelqTabel& geb, TPelqTabel& mom, const std::string& bestand, TImportLog& log,
                       TAafWijze wijze) {
  TAafUitslag u;
  std::string inhoud;
  {
    std::error_code ec;
    std::ifstream in(bestand, std::ios::binary);
    if (!std::filesystem::is_regular_file(bestand, ec) || !in) {
      u.fout = "cannot open " + bestand;
      return u;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
      u.fout = "cannot read " + bestand;
      return u;
    }
    inhoud = std::move(s).str();
  }
  std::string_view tekst = inhoud;
  if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);

  TAafLezer lezer(geb, mom, log, u, wijze);
  std::string fout;
  if (!lezer.Open(fout)) {
    u.fout = fout;
    return u;
  }
  Voortgang().Toon(Vertaal("AanHetOmzetten") + "...", true);
  bool ok = true;
  int nummer = 0;
  std::size_t pos = 0;
  auto gemeld = TKlok::now();
  while (pos < tekst.size()) {
    std::size_t eind = tekst.find_first_of("\r\n", pos);
    if (eind == std::string_view::npos) eind = tekst.size();
    const std::string regel = AafRegelTekst(tekst.substr(pos, eind - pos));
    // LF, CR LF and CR each end one line.
    pos = eind + (eind + 1 < tekst.size() && tekst[eind] == '\r' && tekst[eind + 1] == '\n' ? 2 : 1);
    ++nummer;
    if (!lezer.Regel(regel, nummer, fout)) {
      ok = false;
      break;
    }
    if (TKlok::now() - gemeld > MeldNa) {
      gemeld = TKlok::now();
      Voortgang().Zet(static_cast<int>(std::min(pos, tekst.size()) * 100 / tekst.size()));
      Toepassing().VerwerkBerichten();
      if (Voortgang().AfbrekenGevraagd()) {
        u.afgebroken = true;
        break;
      }
    }
  }
  if (ok && !u.afgebroken) ok = lezer.Laatste(fout);
  // A record being read when the import stops is dropped.
  if (!ok || u.afgebroken) lezer.Staak();
  if (wijze == TAafWijze::HeelBestand && (!ok || u.afgebroken)) {
    lezer.DraaiTerug();
  } else {
    // Every record finished before the stop stays stored.
    std::string f2;
    if (!lezer.Bevestig(f2) && ok) {
      ok = false;
      fout = f2;
    }
  }
  if (!ok) {
    u.regel = nummer;
    u.fout = fout;
    log.Regel(AafFoutRegel);
  } else if (!u.afgebroken && u.geboortes + u.momenten == 0 && u.geweigerd.empty()) {
    // Not an AAF file, or one without a single record.
    ok = false;
    u.fout = Vertaal("GeenRecords");
    log.Regel(AafFoutRegel);
  }
  u.gelukt = ok && !u.afgebroken && u.geweigerd.empty();
  Voortgang().Verberg();
  return u;
}

}  // namespace

TAafUitslag ImporteerAaf(TQ4DataModule& dm, const std::string& bestand, TImportLog& log, TAafWijze wijze) {
  if (!dm.IsOpen()) {
    TAafUitslag u;
    u.fout = "no horoscope database is open";
    return u;
  }
  dm.GebTabel.SchakelBesturingUit();
  dm.MomentTabel.SchakelBesturingUit();
  const auto u = LeesAaf(dm.GebTabel, dm.MomentTabel, bestand, log, wijze);
  dm.GebTabel.Ververs();
  dm.MomentTabel.Ververs();
  dm.MomentTabel.SchakelBesturingIn();
  dm.GebTabel.SchakelBesturingIn();
  return u;
}

TAafUitslag ToetsAaf(TPelqTabel& geboortes, TPelqTabel& momenten, const std::string& bestand) {
  struct TGeenLog : TImportLog {
    void Regel(const std::string&) override {}
  } log;
  return LeesAaf(geboortes, momenten, bestand, log, TAafWijze::Proef);
}

}  // namespace orvan
