// The AAF import: the file is read line by line, each record is gathered in memory and stored with
// one insert when it is complete. The inserts go through a connection of their own on natal.db
// with event.db attached, so that a natal record and its events share the write transaction;
// transactions are committed every fraction of a second (and before the import returns), so that
// a large file is not held up by one disk flush per record. The tables of the data module are
// re-read at the end.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "database/AafVelden.h"
#include "database/DbVerbinding.h"
#include "database/HorVelden.h"
#include "database/Q4ImportExport.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

using TKlok = std::chrono::steady_clock;
inline constexpr auto BevestigNa = std::chrono::milliseconds(250);
inline constexpr auto MeldNa = std::chrono::milliseconds(100);

// The record being read.
struct TLopendRecord {
  bool actief = false;
  bool moment = false;
  std::vector<TVeldWaarde> waarden;
  std::vector<std::string> commentaar;
  std::vector<std::string> letterlijk;
};

class TAafLezer {
 public:
  TAafLezer(TPelqTabel& geb, TPelqTabel& mom, TImportLog& log, TAafUitslag& uitslag, TAafWijze wijze)
      : geb_(geb), mom_(mom), log_(log), u_(uitslag), wijze_(wijze) {}

  bool Open(std::string& fout);
  // Handles one line (already without leading blanks); false with the reason when it cannot.
  bool Regel(const std::string& regel, std::string& fout);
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
  bool Begin(bool moment, std::string_view velden, std::string& fout);
  bool Zet(int veld, const TVeldWaarde& w, std::string& fout);
  bool B93(std::string_view velden, std::string& fout);
  bool Voltooi(std::string& fout);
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
  std::int64_t laatsteGeboorte_ = -1;
  bool inCommentaar_ = false;
  bool slaSubOver_ = false;
  int geboortesInBlok_ = 0;   // stored in the transaction not yet committed
  int momentenInBlok_ = 0;
};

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

bool TAafLezer::Begin(bool moment, std::string_view velden, std::string& fout) {
  if (!Voltooi(fout)) return false;
  lopend_ = TLopendRecord();
  lopend_.actief = true;
  lopend_.moment = moment;
  const int vast = moment ? mom_.LaatsteVastVeld : geb_.LaatsteVastVeld;
  lopend_.waarden.assign(static_cast<std::size_t>(vast) + 1, TVeldWaarde());
  // Defaults; a record without "#B93:" line lies at 0, 0 in universal time.
  for (int v : {VeldLat, VeldLong, VeldDiffH, VeldDiffM, VeldDiffS, VeldPrecM, VeldPrecS})
    lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde(0);
  lopend_.waarden[VeldPrecH] = TVeldWaarde(1);
  // Empty texts, as the program itself stores them.
  for (int v : {VeldKeyWords, VeldPlace, VeldZone}) lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde("");
  lopend_.waarden[VeldClockTime] = TVeldWaarde(true);
  lopend_.waarden[VeldSelekt] = TVeldWaarde(false);
  if (moment) lopend_.waarden[VeldOrvanNr] = TVeldWaarde(laatsteGeboorte_);

  const std::string achternaam = NeemAafVeld(velden);
  const std::string voornaam = NeemAafVeld(velden);
  const std::string naam = voornaam == "*" || voornaam.empty() ? achternaam : achternaam + ", " + voornaam;
  if (!Zet(VeldName, naam, fout)) return false;
  const std::string opgeslagen = lopend_.waarden[VeldName].AlsTekst();
  if (!Zet(VeldSName, Vouw35(opgeslagen), fout)) return false;

  const std::string sex = NeemAafVeld(velden);
  if (sex.empty()) {
    fout = "the sex field is empty";
    return false;
  }
  const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(sex[0])));
  const int sexWaarde = s == '*' ? 2 : (s == 'F' || s == 'W') ? 1 : s == 'M' ? 0 : 3;
  if (!Zet(VeldSex, sexWaarde, fout)) return false;

  std::string datum = NeemAafVeld(velden);
  const std::int64_t dag = NeemAafGetal(datum);
  const std::int64_t maand = NeemAafGetal(datum);
  const std::int64_t jaar = NeemAafGetal(datum);
  const std::string naJaar = Snoei(datum);
  const std::int64_t sleutel = jaar * 10000 + maand * 100 + dag;
  const bool juliaans =
      sleutel <= 15821014 || (!naJaar.empty() && (naJaar[0] == 'J' || naJaar[0] == 'j'));
  if (!Zet(VeldDateD, dag, fout) || !Zet(VeldDateM, maand, fout) || !Zet(VeldDateY, jaar, fout) ||
      !Zet(VeldGregKal, !juliaans, fout))
    return false;

  std::string tijd = NeemAafVeld(velden);
  const std::int64_t uur = NeemAafGetal(tijd);
  const std::int64_t minuut = NeemAafGetal(tijd);
  const std::int64_t seconde = NeemAafGetal(tijd);
  if (!Zet(VeldTimeH, uur, fout) || !Zet(VeldTimeM, minuut, fout) || !Zet(VeldTimeS, seconde, fout))
    return false;

  std::string plaats = NeemAafVeld(velden);
  if (plaats == "*") plaats.clear();
  const std::string land = NeemAafVeld(velden, true);
  if (land.empty()) {
    fout = "the country field is empty";
    return false;
  }
  if (land[0] != '*') plaats += " (" + land + ")";
  return Zet(VeldPlace, plaats, fout);
}

bool TAafLezer::B93(std::string_view velden, std::string& fout) {
  NeemAafVeld(velden);
  auto coordinaat = [](std::string veld, char negatief) {
    const bool min = BevatLetter(veld, negatief);
    const double graden = static_cast<double>(NeemAafGetal(veld));
    const double minuten = static_cast<double>(NeemAafGetal(veld));
    const double w = std::fabs(graden) + minuten / 100.0;
    return min ? -w : w;
  };
  const double breedte = coordinaat(NeemAafVeld(velden), 'S');
  const double lengte = coordinaat(NeemAafVeld(velden), 'W');
  if (!(std::fabs(breedte) <= 90.0) || !(std::fabs(lengte) <= 180.0)) {
    fout = "the coordinates lie outside the globe";
    return false;
  }
  std::string zone = NeemAafVeld(velden);
  if (zone.empty()) {
    fout = "the zone field is empty";
    return false;
  }
  std::int64_t totaal = 0;
  if (zone[0] != '*') {
    const bool west = BevatLetter(zone, 'W');
    const std::int64_t h = NeemAafGetal(zone);
    const std::int64_t m = NeemAafGetal(zone);
    const std::int64_t s = NeemAafGetal(zone);
    totaal = h * 3600 + m * 60 + s;
    if (west) totaal = -totaal;
  }
  const std::string zomer = NeemAafVeld(velden, true);
  if (zomer.empty()) {
    fout = "the summer-time field is empty";
    return false;
  }
  switch (zomer[0]) {
    case '1': case 'W': case 'w': totaal += 3600; break;
    case '2': totaal += 7200; break;
    case 'H': case 'h': totaal += 1800; break;
    case 'L': case 'l': totaal = std::llround(DmInGraden(lengte) / 15.0 * 3600.0); break;
    default: break;
  }
  return Zet(VeldLat, breedte, fout) && Zet(VeldLong, lengte, fout) &&
         Zet(VeldDiffH, totaal / 3600, fout) && Zet(VeldDiffM, (totaal % 3600) / 60, fout) &&
         Zet(VeldDiffS, totaal % 60, fout);
}

bool TAafLezer::Voltooi(std::string& fout) {
  if (!lopend_.actief) return true;
  std::string info;
  for (const auto& r : lopend_.commentaar) info += r + "\n";
  info += " \n";
  for (const auto& r : lopend_.letterlijk) info += r + "\n";
  if (!Zet(VeldInfo, info, fout)) return false;
  if (wijze_ == TAafWijze::Proef) {
    ++(lopend_.moment ? u_.momenten : u_.geboortes);
    lopend_.actief = false;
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
  lopend_.actief = false;
  return true;
}

bool TAafLezer::Regel(const std::string& regel, std::string& fout) {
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
  if (BegintMetTag(regel, "#A93:")) return Begin(false, std::string_view(regel).substr(5), fout);
  if (BegintMetTag(regel, "#SUB1_EV:")) return Begin(true, std::string_view(regel).substr(9), fout);
  if (BegintMetTag(regel, "#SUB")) {
    slaSubOver_ = true;
    return true;
  }
  const bool b93 = BegintMetTag(regel, "#B93:");
  const bool cword = BegintMetTag(regel, "#CWORD:");
  const bool com = BegintMetTag(regel, "#COM:");
  if (b93 || cword || com) {
    if (!lopend_.actief) {
      fout = "a record line comes before the first \"#A93:\" line";
      return false;
    }
    if (b93) return B93(std::string_view(regel).substr(5), fout);
    if (cword) return Zet(VeldKeyWords, regel.substr(7), fout);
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
    if (!lezer.Regel(regel, fout)) {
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
  }
  u.gelukt = ok && !u.afgebroken;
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
