#pragma once
// The astrological criterion filter of one table of the horoscope database: natal horoscopes
// (kind 0), events (kind 1) or relationships (kind 2). Applying it computes the chart of every
// record and stores its verdict in the record's selection flag (Selekt); counting it gathers the
// sign, house, aspect and distance counts of the selected records for the statistical overview.
//
// A natal record is admitted by its sex, a keyword (or its absence), the precision of its time,
// the range of one property and a criterion in the condition language of the interpretation files
// ("SUN IN 10" in English); an event by the same without the sex, and only while its natal
// horoscope is selected; a relationship by the sexes of its two partners (both selected) and the
// same tests on the pair.
//
// A pass computes its charts on every core: the records are read in batches on the calling thread,
// each worker thread loads them into chart objects of its own, calculates and judges or counts them
// (into counters of its own, added up at the end), and the verdicts are written back in batches
// within one transaction of the table. The verdicts and counts do not depend on the number of
// threads. After a pass every record posted to the natal or event table gets its selection flag
// from this filter (the before-post handlers), until the table selects all its records again.
//
// Settings take effect when Toepassen runs. The table and its data module are used on the calling
// thread only, which must be the one that owns them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "research/HorTellingen.h"

namespace orvan {

class THoroskoop;
class TOrvanHoroskoop;
class TPelqTabel;
class TQ4DataModule;
class TRecordLezer;
class TRelatie;

// The kinds of filter, and the table each works on.
inline constexpr int FilterGeboortes = 0;   // GebTabel
inline constexpr int FilterMomenten = 1;    // MomentTabel
inline constexpr int FilterRelaties = 2;    // RelatTabel

// The fixed English text with which a counting pass stops on a natal chart it cannot calculate.
inline constexpr const char* FoutBerekening = "Calculation error!";

class THorFilter {
 public:
  // A filter of kind 0..2 (std::invalid_argument otherwise) on the tables of `dm`, with every
  // setting at its default: every sex and sex combination admitted, no keyword, no precision
  // test, no property, no criterion.
  explicit THorFilter(int soort, TQ4DataModule& dm);
  // The same on the program's data module.
  explicit THorFilter(int soort);
  virtual ~THorFilter();
  THorFilter(const THorFilter&) = delete;
  THorFilter& operator=(const THorFilter&) = delete;

  // --- Settings; each setter only stores. ---

  // Natal kind: the sexes 0..3 (male, female, unknown, neutral) admitted.
  void ZetGeslachten(bool mannelijk, bool vrouwelijk, bool onbekend, bool neutraal);
  // Relationship kind: the pair (sex of partner A, sex of partner B), each 0..3, admitted or not.
  // An index above 3 (or below 0) throws std::out_of_range.
  void ZetGeslachtKombinatie(int sexA, int sexB, bool toegelaten);
  // The keyword is stored in capitals; `ontkend`: it must be absent instead.
  void ZetSteekwoord(const std::string& tekst, bool ontkend);
  // Minutes; below 0 no test. `hoogstens`: precision <= limit, else precision > limit.
  void ZetPrecisie(int minuten, bool hoogstens);
  // Property `nummer` (1-based among the properties of the kind's table; 0 none) must lie in
  // [minimum, maximum].
  void ZetEigenschap(std::uint16_t nummer, double minimum, double maximum);
  // The criterion, a condition line (UTF-8). A text that is not empty is checked once, on a fresh
  // empty natal chart; when it does not read, the criterion is faulty, the message of key
  // "FoutInKrit" is shown, and applying the filter changes nothing until another is set.
  void ZetKriterium(const std::string& tekst);
  // Natal and event kinds: the criterion must hold over the whole window time ± precision of the
  // record (reports/KriteriumVenster.h), not only at its time. Relationships test their moment.
  void ZetHeelVenster(bool aan) { heelVenster_ = aan; }

  int Soort() const { return soort_; }
  bool Geslacht(int sex) const;
  bool GeslachtKombinatie(int sexA, int sexB) const;
  const std::string& Steekwoord() const { return steekwoord_; }
  bool SteekwoordOntkend() const { return steekwoordOntkend_; }
  int PrecisieGrens() const { return precisieGrens_; }
  bool PrecisieHoogstens() const { return precisieHoogstens_; }
  std::uint16_t EigenschapNummer() const { return eigenschap_; }
  double EigenschapMinimum() const { return eigenschapMin_; }
  double EigenschapMaximum() const { return eigenschapMax_; }
  const std::string& Kriterium() const { return kriterium_; }
  bool KriteriumFout() const { return kriteriumFout_; }
  bool HeelVenster() const { return heelVenster_; }

  // The worker threads of a pass: 0 (the default) means one per core
  // (std::thread::hardware_concurrency).
  void ZetAantalDraden(int n) { draden_ = n < 0 ? 0 : n; }
  int AantalDraden() const;

  // --- Operations. ---

  TQ4DataModule& DataModule() const { return dm_; }
  // The table of the kind: GebTabel, MomentTabel or RelatTabel.
  TPelqTabel& Tabel() const;

  // Doorloop(false): the selection of the kind's table by this filter. False when nothing was
  // applied (a faulty criterion, no open table, a failed write: the message is shown and the
  // selection stays as it was).
  virtual bool Toepassen();
  // Doorloop(true): the counts of the selected records of the kind's table.
  bool Tel();
  // The pass over every record of the table (applying, filtering off) or over its selected
  // records (counting). True when it ran to its end.
  bool Doorloop(bool tellen);

  // Kinds 0 and 1 (for kind 1 the chart holds the event in its transit chart and its natal data):
  // whether the chart passes the tests. The property is read from the current record of the
  // kind's table; for kind 1 the natal horoscope must be in the natal table's view.
  bool VoldoetHoroskoop(TOrvanHoroskoop& kaart);
  // Kind 2: whether the relationship (with both partner charts loaded) passes the tests; the
  // property is read from the relationship table's current record.
  bool VoldoetRelatie(TRelatie& relatie);

  // The before-post handlers the pass installs: the record being posted to the natal table (an
  // edited or a new one) is loaded into a fresh chart and its Selekt := VoldoetHoroskoop by this
  // filter, whatever its kind; the same for the event table, with the event's natal record.
  void HerbekijkGeboorte(TPelqTabel& tabel);
  void HerbekijkMoment(TPelqTabel& tabel);

  // A readable summary of the settings for a rich-text report: lines begun with "- " and ended
  // with "\r"; the criterion line last, without a line end, its braces as \'7b and \'7d. Empty
  // with the default settings.
  std::string Beschrijving() const;

  // The counts of the last counting pass.
  const THorTellingen& Tellingen() const { return tellingen_; }

  // For the pass: the tests of VoldoetHoroskoop with the property read from `record` (the record
  // of the kind's table) and `natalGevonden` for the natal-horoscope test of kind 1. Safe on
  // several threads at once (each with its own chart).
  bool VoldoetKaart(TOrvanHoroskoop& kaart, const TRecordLezer& record, bool natalGevonden) const;
  bool VoldoetPaar(TOrvanHoroskoop& a, TOrvanHoroskoop& b, const std::string& steekwoorden,
                   const TRecordLezer& record) const;

 private:
  bool SteekwoordGoed(const std::string& steekwoorden) const;
  bool PrecisieGoed(const THoroskoop& h) const;
  bool EigenschapGoed(const TRecordLezer& record) const;
  void InstalleerHandlers();

  const int soort_;
  TQ4DataModule& dm_;
  std::array<bool, 4> geslachten_{true, true, true, true};
  std::array<std::array<bool, 4>, 4> kombinaties_{};
  std::string steekwoord_;
  bool steekwoordOntkend_ = false;
  int precisieGrens_ = -1;
  bool precisieHoogstens_ = true;
  std::uint16_t eigenschap_ = 0;
  double eigenschapMin_ = 0;
  double eigenschapMax_ = 0;
  std::string kriterium_;
  bool kriteriumFout_ = false;
  bool heelVenster_ = false;
  int draden_ = 0;
  THorTellingen tellingen_;
  // What the installed handlers reach this filter through; null once the filter is gone.
  std::shared_ptr<THorFilter*> anker_ = std::make_shared<THorFilter*>(this);
};

}  // namespace orvan
