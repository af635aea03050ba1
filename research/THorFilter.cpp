/*
 * Implements the criterion filter. The setters only store the tests. VoldoetKaart and VoldoetPaar
 * apply those tests in a fixed order and return false at the first one that fails. Toepassen and
 * Tel both go through Doorloop. The before-post handlers reach the filter through the shared
 * anker_, which the destructor sets to null, so a handler left on a table does nothing.
 * HerbekijkGeboorte and HerbekijkMoment rebuild a chart from the record being posted and write the
 * verdict into its selection field; any exception leaves that field as it was. Beschrijving turns
 * the settings into report lines.
 */
#include "research/THorFilter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "database/HoofdLetters.h"
#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Relatie.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/KriteriumVenster.h"
#include "reports/VoorwaardeKriterium.h"
#include "research/FilterKaart.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

// Indexed by sex code 0..3, the same codes Geslacht and the combination matrix use.
constexpr const char* GeslachtSleutels[4] = {TaalSleutel("Mannelijk"), TaalSleutel("Vrouwelijk"),
                                             TaalSleutel("Onbekend"), TaalSleutel("Neutraal")};

// Called in the initializer list, so an invalid kind throws before the filter exists; the default
// branch of Tabel therefore only ever sees kind 2.
int GeldigeSoort(int soort) {
  if (soort < FilterGeboortes || soort > FilterRelaties)
    throw std::invalid_argument("No filter of kind " + std::to_string(soort));
  return soort;
}

// Calculates only a chart not yet calculated; false when the calculation fails.
bool Kalkuleer(THoroskoop& h) { return h.Berekend || h.Bereken(); }

}  // namespace

THorFilter::THorFilter(int soort, TQ4DataModule& dm) : soort_(GeldigeSoort(soort)), dm_(dm) {
  // The member starts all false, so every one of the sixteen pairs is admitted here.
  for (auto& rij : kombinaties_) rij.fill(true);
}

THorFilter::THorFilter(int soort) : THorFilter(soort, Q4DataModule()) {}

// A handler installed on a table may outlive its filter (the tables belong to the data module):
// it then does nothing.
THorFilter::~THorFilter() { *anker_ = nullptr; }

// ---------------------------------------------------------------------------------------------
// Settings

void THorFilter::ZetGeslachten(bool mannelijk, bool vrouwelijk, bool onbekend, bool neutraal) {
  geslachten_ = {mannelijk, vrouwelijk, onbekend, neutraal};
}

void THorFilter::ZetGeslachtKombinatie(int sexA, int sexB, bool toegelaten) {
  if (sexA < 0 || sexA > 3 || sexB < 0 || sexB > 3)
    throw std::out_of_range("Sex combination index out of range");
  kombinaties_[static_cast<std::size_t>(sexA)][static_cast<std::size_t>(sexB)] = toegelaten;
}

void THorFilter::ZetSteekwoord(const std::string& tekst, bool ontkend) {
  // The record's keywords go through the same HoofdLetters conversion in SteekwoordGoed, so both
  // sides are compared in the same form.
  steekwoord_ = HoofdLetters(tekst);
  steekwoordOntkend_ = ontkend;
}

void THorFilter::ZetPrecisie(int minuten, bool hoogstens) {
  precisieGrens_ = minuten;
  precisieHoogstens_ = hoogstens;
}

void THorFilter::ZetEigenschap(std::uint16_t nummer, double minimum, double maximum) {
  eigenschap_ = nummer;
  eigenschapMin_ = minimum;
  eigenschapMax_ = maximum;
}

void THorFilter::ZetKriterium(const std::string& tekst) {
  kriterium_ = tekst;
  // Reset first, so that setting an empty criterion clears an earlier error.
  kriteriumFout_ = false;
  if (tekst.empty()) return;
  // Every part read (also those an evaluation would skip), then one evaluation on an empty chart.
  TOrvanHoroskoop leeg;
  leeg.ToonFouten = false;
  // A word between two objects that names no aspect of the table reads, but is never true: a filter
  // that deselects every record for a typing error is refused with the word instead.
  std::vector<std::string> onbekend;
  // The evaluation on the empty chart only runs when the syntax check passes; that check also
  // fills `onbekend` with the unknown aspect words.
  kriteriumFout_ = !KriteriumSyntaxGoed(tekst, &onbekend) ||
                   ToetsKriterium(tekst, leeg) == TKriteriumUitkomst::Fout;
  if (kriteriumFout_) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("FoutInKrit"), "");
  } else if (!onbekend.empty()) {
    kriteriumFout_ = true;
    Meldingen().Melding(Vertaal("Opgelet"),
                        Vertaal("FoutInKrit") + " " + VulIn(Vertaal("OnbekendAspektWoord"), onbekend.front()),
                        "");
  }
}

bool THorFilter::Geslacht(int sex) const {
  return sex >= 0 && sex <= 3 && geslachten_[static_cast<std::size_t>(sex)];
}

bool THorFilter::GeslachtKombinatie(int sexA, int sexB) const {
  return sexA >= 0 && sexA <= 3 && sexB >= 0 && sexB <= 3 &&
         kombinaties_[static_cast<std::size_t>(sexA)][static_cast<std::size_t>(sexB)];
}

int THorFilter::AantalDraden() const {
  if (draden_ > 0) return draden_;
  // hardware_concurrency may report 0, hence the floor of one thread.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

TPelqTabel& THorFilter::Tabel() const {
  switch (soort_) {
    case FilterGeboortes: return dm_.GebTabel;
    case FilterMomenten: return dm_.MomentTabel;
    default: return dm_.RelatTabel;
  }
}

bool THorFilter::Toepassen() { return Doorloop(false); }

bool THorFilter::Tel() { return Doorloop(true); }

// ---------------------------------------------------------------------------------------------
// The tests

bool THorFilter::SteekwoordGoed(const std::string& steekwoorden) const {
  // A plain substring test: the keyword "SUN" also matches "SUNDAY".
  return HoofdLetters(steekwoorden).find(steekwoord_) != std::string::npos;
}

bool THorFilter::PrecisieGoed(const THoroskoop& h) const {
  const std::int64_t p = TijdInSec(h.Data.Precisie);
  // The limit is in minutes and the precision in seconds. With a limit of 5 minutes (300 s), a
  // precision of 240 s passes "at most" and fails "more than".
  const std::int64_t grens = static_cast<std::int64_t>(precisieGrens_) * 60;
  return precisieHoogstens_ ? p <= grens : p > grens;
}

bool THorFilter::EigenschapGoed(const TRecordLezer& record) const {
  // As TPelqTabel::LeesEigenschap: field LaatsteVastVeld + n, no value when empty.
  const int veld = Tabel().LaatsteVastVeld + eigenschap_;
  if (veld >= record.AantalVelden()) return false;
  const TVeldWaarde w = record.Waarde(veld);
  // A missing or empty value fails rather than reading as 0.
  if (w.IsLeeg() || w.AlsTekst().empty()) return false;
  const double v = w.AlsGetal();
  // Both bounds are inclusive.
  return eigenschapMin_ <= v && v <= eigenschapMax_;
}

bool THorFilter::VoldoetKaart(TOrvanHoroskoop& kaart, const TRecordLezer& record, bool natalGevonden) const {
  // 1. Sex, or for an event its natal horoscope among the selected ones.
  if (soort_ == FilterGeboortes && !Geslacht(kaart.Data.Sex)) return false;
  if (soort_ == FilterMomenten && !natalGevonden) return false;
  // 2. Keyword: the natal or the event keywords; a relationship filter passes, unless negated.
  if (!steekwoord_.empty()) {
    bool goed = true;
    if (soort_ == FilterGeboortes) goed = SteekwoordGoed(kaart.Data.KeyWords);
    if (soort_ == FilterMomenten) goed = SteekwoordGoed(kaart.Transit().Data.KeyWords);
    if (steekwoordOntkend_) goed = !goed;
    if (!goed) return false;
  }
  // 3. Precision of the natal or the event time.
  if (precisieGrens_ >= 0 && soort_ != FilterRelaties &&
      !PrecisieGoed(soort_ == FilterGeboortes ? static_cast<const THoroskoop&>(kaart) : kaart.Transit()))
    return false;
  // 4. Property of the record of the kind's table.
  if (eigenschap_ != 0 && !EigenschapGoed(record)) return false;
  // 5. Criterion, at the time or over its window; a chart that cannot be calculated passes.
  if (!kriterium_.empty()) {
    // Both tests share one signature; the window variant is chosen once for the natal and event
    // cases.
    const auto toets = heelVenster_ ? ToetsKriteriumOverVenster : ToetsKriterium;
    if (soort_ == FilterGeboortes && Kalkuleer(kaart))
      return toets(kriterium_, kaart, nullptr) == TKriteriumUitkomst::Waar;
    if (soort_ == FilterMomenten && Kalkuleer(kaart) && Kalkuleer(kaart.Transit()))
      return toets(kriterium_, kaart.Transit(), &kaart) == TKriteriumUitkomst::Waar;
  }
  return true;
}

bool THorFilter::VoldoetPaar(TOrvanHoroskoop& a, TOrvanHoroskoop& b, const std::string& steekwoorden,
                             const TRecordLezer& record) const {
  if (!GeslachtKombinatie(a.Data.Sex, b.Data.Sex)) return false;
  // Fails when the keyword is found and negated, or absent and not negated.
  if (!steekwoord_.empty() && SteekwoordGoed(steekwoorden) == steekwoordOntkend_) return false;
  // Both partners must pass the precision test.
  if (precisieGrens_ >= 0 && !(PrecisieGoed(a) && PrecisieGoed(b))) return false;
  if (eigenschap_ != 0 && !EigenschapGoed(record)) return false;
  // Partner b is passed as the second chart; the pair is never tested over a window.
  if (!kriterium_.empty() && Kalkuleer(a) && Kalkuleer(b))
    return ToetsKriterium(kriterium_, a, &b) == TKriteriumUitkomst::Waar;
  return true;
}

bool THorFilter::VoldoetHoroskoop(TOrvanHoroskoop& kaart) {
  // For an event, its natal horoscope counts as found only when the natal table is open and the
  // number has a position in it.
  const bool natalGevonden = kaart.NatalNr >= 0 && dm_.GebTabel.IsOpen() &&
                             dm_.GebTabel.PositieVan(kaart.NatalNr) >= 0;
  return VoldoetKaart(kaart, Tabel().Huidig(), natalGevonden);
}

bool THorFilter::VoldoetRelatie(TRelatie& relatie) {
  // A relationship missing a partner is never admitted.
  if (!relatie.PartnerA || !relatie.PartnerB) return false;
  return VoldoetPaar(*relatie.PartnerA, *relatie.PartnerB, relatie.KeyWords, Tabel().Huidig());
}

// ---------------------------------------------------------------------------------------------
// The before-post handlers

namespace {
bool InBewerking(const TPelqTabel& t) {
  // Only a record being edited or appended is judged; a post in any other state leaves the flag
  // alone.
  return t.Toestand() == TTabelToestand::Wijzigen || t.Toestand() == TTabelToestand::Toevoegen;
}
}  // namespace

void THorFilter::HerbekijkGeboorte(TPelqTabel& tabel) {
  if (!InBewerking(tabel)) return;
  try {
    const TRecord natal = KopieVanHuidig(tabel);
    TOrvanHoroskoop kaart;
    // Errors are not shown, so a post never raises a calculation dialog.
    kaart.ToonFouten = false;
    LaadGeboorteUit(kaart, natal);
    const bool natalGevonden = kaart.NatalNr >= 0 && dm_.GebTabel.PositieVan(kaart.NatalNr) >= 0;
    // The kind's table is this one for a natal filter: its current record is the edit buffer.
    const bool oordeel = VoldoetKaart(kaart, Tabel().Huidig(), natalGevonden);
    // The verdict overwrites the selection field of the record before it is posted.
    tabel.ZetWaarde(tabel.SelektIndex(), TVeldWaarde(oordeel));
  } catch (...) {
    // The record keeps the flag it has; the post goes on.
  }
}

void THorFilter::HerbekijkMoment(TPelqTabel& tabel) {
  if (!InBewerking(tabel)) return;
  try {
    const TRecord moment = KopieVanHuidig(tabel);
    // An empty link to the natal record gives GeenBladwijzer.
    const TBladwijzer natalNr = moment.Waarde(VeldOrvanNr).IsLeeg() ? GeenBladwijzer
                                                                     : moment.Waarde(VeldOrvanNr).AlsInt();
    const bool natalGevonden = natalNr >= 0 && dm_.GebTabel.PositieVan(natalNr) >= 0;
    TRecord natal;
    const bool geladen = natalGevonden && dm_.GebTabel.LeesRecord(natalNr, natal);
    TOrvanHoroskoop kaart;
    kaart.ToonFouten = false;
    if (geladen) LaadGeboorteUit(kaart, natal);
    LaadMomentUit(kaart, moment);
    // An event whose natal record cannot be read is always deselected, even though the event
    // itself was loaded.
    const bool oordeel = geladen && VoldoetKaart(kaart, Tabel().Huidig(), natalGevonden);
    tabel.ZetWaarde(tabel.SelektIndex(), TVeldWaarde(oordeel));
  } catch (...) {
  }
}

void THorFilter::InstalleerHandlers() {
  // The lambdas hold a copy of the shared anchor, not `this`. They keep the anchor alive after the
  // filter is gone and test it before every use.
  const std::shared_ptr<THorFilter*> anker = anker_;
  dm_.GebTabel.VoorPosten = [anker](TPelqTabel& t) {
    if (*anker) (*anker)->HerbekijkGeboorte(t);
  };
  dm_.MomentTabel.VoorPosten = [anker](TPelqTabel& t) {
    if (*anker) (*anker)->HerbekijkMoment(t);
  };
}

// ---------------------------------------------------------------------------------------------
// The summary

std::string THorFilter::Beschrijving() const {
  std::string s;
  // Listed only for the natal kind, and only when at least one sex is excluded; the admitted sexes
  // follow.
  if (soort_ == FilterGeboortes &&
      std::any_of(geslachten_.begin(), geslachten_.end(), [](bool b) { return !b; })) {
    s += "- " + Vertaal("Geslacht") + ": ";
    for (int g = 0; g < 4; ++g)
      if (geslachten_[static_cast<std::size_t>(g)]) s += Vertaal(GeslachtSleutels[g]) + " ";
    s += "\r";
  }
  if (soort_ == FilterRelaties) {
    bool alle = true;
    for (const auto& rij : kombinaties_)
      for (bool b : rij) alle = alle && b;
    // Listed only when some of the sixteen pairs are refused; each admitted pair goes on a line of
    // its own.
    if (!alle) {
      s += "- " + Vertaal("Geslachtkombinaties") + ": ";
      for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
          if (kombinaties_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)])
            s += "\r  " + Vertaal(GeslachtSleutels[a]) + " + " + Vertaal(GeslachtSleutels[b]);
      s += "\r";
    }
  }
  // A limit of 5 with "at most" gives "- Precisie <=5 min.\r".
  if (precisieGrens_ >= 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d min.", precisieGrens_);
    s += "- " + Vertaal("Precisie") + " " + (precisieHoogstens_ ? "<=" : ">") + buf + "\r";
  }
  if (!steekwoord_.empty())
    s += "- " + Vertaal(steekwoordOntkend_ ? "OntbrekendSteekwoord" : "SteekWoord") + ": " + steekwoord_ + "\r";
  if (eigenschap_ != 0) {
    const std::string naam = Tabel().EigenschapNaam(eigenschap_);
    // Two passes: measure, allocate with room for the terminator, write, then trim the terminator;
    // %g keeps e.g. "18..65" short.
    const int n = std::snprintf(nullptr, 0, "%s = %g..%g", naam.c_str(), eigenschapMin_, eigenschapMax_);
    std::string regel(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
    std::snprintf(regel.data(), regel.size(), "%s = %g..%g", naam.c_str(), eigenschapMin_, eigenschapMax_);
    regel.resize(static_cast<std::size_t>(std::max(n, 0)));
    s += "- " + regel + "\r";
  }
  // The window line is left out for relationships, which always test their moment.
  if (!kriterium_.empty() && heelVenster_ && soort_ != FilterRelaties)
    s += "- " + Vertaal("GevHeelVenster") + "\r";
  if (!kriterium_.empty()) {
    s += "- " + Vertaal("AstrolKriterium") + ": ";
    for (const char c : kriterium_) {
      // Braces delimit groups in RTF, so they are written as hex escapes; the criterion line gets
      // no "\r".
      if (c == '{')
        s += "\\'7b";
      else if (c == '}')
        s += "\\'7d";
      else
        s += c;
    }
  }
  return s;
}

}  // namespace orvan
