/*
 * Builds a grid of coloured panels: a header row of column captions, then one row each for the
 * mundane, natal, event, period, partner and partner search charts. MaakKnop puts buttons in the
 * panels and records in defs_ each button's caption function and whether it has an action. Actions
 * run through Opdracht, which refuses a second one while one runs and calls Vernieuw after a
 * completed command. Vernieuw reads the active horoscopes and refreshes the descriptions, period
 * texts, the default partner search period, enabled states and captions. Select, side tab and
 * relationship buttons call NaarSelektie, NaarZijTab and NaarRelaties, which the owner sets, and
 * do nothing while these are empty.
 */
#include "app/FQ5_Hornavigatie.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "cycles/ui/ModelOpdrachten.h"
#include "graphics/ui/PeriodeOpdrachten.h"
#include "graphics/ui/TekenOpdrachten.h"
#include "graphics/ui/TweeRingOpdrachten.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/HorDataOpdrachten.h"
#include "horoscope/ui/Opdrachten.h"
#include "reports/ui/InterpretatieOpdrachten.h"
#include "reports/ui/PartnerOpdrachten.h"
#include "reports/ui/RapportOpdrachten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

// Looks up a translation key through Vertaal and returns it as a QString.
QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The caption of two keys joined: "Tekening+Transits", "SekProg (Verjaardagen)".
std::function<QString()> Plus(const char* a, const char* b) {
  // Returns a caption function, not text, so Vernieuw evaluates it again after a language change;
  // the lambda keeps only the key pointers, so the keys must outlive the button.
  return [a, b] { return T(a) + QStringLiteral("+") + T(b); };
}
std::function<QString()> Haakjes(const char* a, const char* b) {
  return [a, b] { return T(a) + QStringLiteral(" (") + T(b) + QStringLiteral(")"); };
}
std::function<QString()> Een(const char* a) {
  return [a] { return T(a); };
}

// The Data panels of the chart rows set their buttons in two columns, below the description.
int Kolommen(int rij, int kolom) {
  using N = TFQ5HorNavigatie;
  // Number of button columns in a panel. With 2 columns, the five natal Data buttons fill cells
  // (0,0), (0,1), (1,0), (1,1) and (2,0).
  return kolom == N::KolGegevens && (rij == N::RijNatal || rij == N::RijMoment || rij == N::RijPartner)
             ? 2
             : 1;
}

// The description of a chart in its yellow box: name, entered date and time, and the place on a
// line of its own, so that a long place name is not cut off in a narrow column.
QString Omschrijving(const THoroskoop& h) {
  // Empty for a chart that is not loaded or has no name, which clears the yellow box.
  if (!h.Geladen || h.Data.Name.empty()) return {};
  std::string t = h.Data.Name + "   " +
                  DatumTijdTekst(HuidigeTaal, h.Data.Datum, Instellingen.Datuminvoermode, h.Data.Tijd);
  if (!h.Data.Plaats.Naam.empty()) t += "\n" + h.Data.Plaats.Naam;
  return QString::fromStdString(t);
}

// "start + days dagen" in the date entry mode of the settings.
QString PeriodeTekst(const TDatumRec& start, std::int32_t dagen) {
  // Gives the start date in the entry mode, then " + ", the day count and the translated word for
  // days.
  return QString::fromStdString(DatumTekst(HuidigeTaal, start, Instellingen.Datuminvoermode) +
                                " + " + std::to_string(dagen) + " " + Vertaal("dagen"));
}

// A light yellow, sunken, word-wrapping label at least two lines plus 10 pixels high. The Ignored
// horizontal policy keeps a long text from widening the column; it wraps instead.
QLabel* GeelVak(QWidget* ouder, const char* naam) {
  auto* l = new QLabel(ouder);
  l->setObjectName(naam);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(255, 255, 160));
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMargin(3);
  l->setWordWrap(true);
  l->setMinimumHeight(2 * l->fontMetrics().lineSpacing() + 10);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return l;
}

}  // namespace

// Event and period share a colour; rows not listed, partner and partner search among them, take
// the default.
QColor TFQ5HorNavigatie::RijKleur(TRij rij) {
  switch (rij) {
    case RijMundaan:
      return {200, 200, 200};
    case RijNatal:
      return {160, 200, 160};
    case RijMoment:
    case RijPeriode:
      return {160, 160, 200};
    default:
      return {200, 160, 160};
  }
}

TFQ5HorNavigatie::TFQ5HorNavigatie(QWidget* parent) : QFrame(parent) {
  setObjectName("FQ5HorNavigatie");
  auto* rooster = new QGridLayout(this);
  rooster->setSpacing(3);
  rooster->setContentsMargins(6, 6, 6, 6);

  // Captions sit in grid row 0; the Data column stretches 5 to the others' 4.
  static const char* const kolomNamen[AantalKolommen] = {
      "GegevensLabel", "BerekeningenLabel", "TekeningenLabel", "InterprTekstenLabel",
      "InterprGrafLabel"};
  for (int k = 0; k < AantalKolommen; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(kolomNamen[k]);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    kolomLabels_[k] = l;
    rooster->addWidget(l, 0, k);
    rooster->setColumnStretch(k, k == KolGegevens ? 5 : 4);
  }
  static const char* const rijNamen[AantalRijen] = {
      "MundaanLabel", "AktHorLabel", "MomentLabel", "PeriodeLabel", "PartnerLabel",
      "PartnerZoekLabel"};
  static const char* const omschrijvingNamen[AantalRijen] = {
      "MundaanPeriodeTekst", "AktHorOmschrijving", "MomentOmschrijving", "PeriodeTekst",
      "PartnerOmschrijving", "PartnerZoekPeriodeTekst"};
  // Each panel goes at grid row r+1, below the captions. Its layout ends with a button grid and
  // then a stretch, the order MaakKnop counts on.
  for (int r = 0; r < AantalRijen; ++r) {
    for (int k = 0; k < AantalKolommen; ++k) {
      auto* p = new QFrame(this);
      p->setObjectName(QStringLiteral("Paneel%1%2").arg(r).arg(k));
      p->setAutoFillBackground(true);
      p->setFrameShape(QFrame::StyledPanel);
      QPalette pal = p->palette();
      pal.setColor(QPalette::Window, RijKleur(static_cast<TRij>(r)));
      p->setPalette(pal);
      auto* vak = new QVBoxLayout(p);
      vak->setContentsMargins(6, 4, 6, 4);
      vak->setSpacing(3);
      if (k == KolGegevens) {
        auto* l = new QLabel(p);
        l->setObjectName(rijNamen[r]);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        rijLabels_[r] = l;
        vak->addWidget(l);
        // Chart rows get the yellow description box; period rows get a plain label.
        const bool isKaart = r == RijNatal || r == RijMoment || r == RijPartner;
        QLabel* o = isKaart ? GeelVak(p, omschrijvingNamen[r]) : new QLabel(p);
        if (!isKaart) o->setObjectName(omschrijvingNamen[r]);
        omschrijvingen_[r] = o;
        vak->addWidget(o);
      }
      auto* knoppen = new QGridLayout;
      knoppen->setSpacing(3);
      vak->addLayout(knoppen);
      vak->addStretch(1);
      panelen_[r][k] = p;
      rooster->addWidget(p, r + 1, k);
    }
  }

  using S = TSelektie;
  // The handlers check the callback at click time, so it may be set after construction.
  auto selektie = [this](S s) {
    return [this, s] {
      if (NaarSelektie) NaarSelektie(s);
    };
  };
  auto zijTab = [this](S s, TZijTab tab) {
    return [this, s, tab] {
      if (NaarZijTab) NaarZijTab(s, tab);
    };
  };

  // Mundane row.
  MaakKnop(RijMundaan, KolGegevens, "MundWijzigGegBtn", Een("Verander"),
           [this] { Opdracht(MundaanPeriodeOpdracht); });
  // Has no action and is hidden; ZetActief never enables a button without an action.
  MaakKnop(RijMundaan, KolBerekeningen, "EfemerisBtn", Een("Efemeriden"))->hide();
  MaakKnop(RijMundaan, KolTekeningen, "MundaanGrafEfemBtn", Een("GrafEfem"),
           [this] { Opdracht([] { return GrafEfemOpdracht(true); }); });
  MaakKnop(RijMundaan, KolInterprGraf, "MundEigModelBtn", Een("Eigenschapmodel"),
           [this] { Opdracht([] { return EigModelOpdracht(0); }); });
  // Natal row.
  MaakKnop(RijNatal, KolGegevens, "AktHorSelBtn", Een("SelektDBNieuw"), selektie(S::Natal));
  MaakKnop(RijNatal, KolGegevens, "AktHorWijzigGegBtn", Een("Verander"),
           [this] { Opdracht([this] { return NatalWijzigOpdracht(this); }); });
  MaakKnop(RijNatal, KolGegevens, "AktHorTrefwoordenBtn", Een("SteekWoorden"),
           zijTab(S::Natal, TZijTab::SteekWoorden));
  MaakKnop(RijNatal, KolGegevens, "AktHorEigenschapBtn", Een("Eigenschappen"),
           zijTab(S::Natal, TZijTab::Eigenschappen));
  MaakKnop(RijNatal, KolGegevens, "AktHorInfoBtn", Een("Info"), zijTab(S::Natal, TZijTab::Info));
  MaakKnop(RijNatal, KolBerekeningen, "GebBerekBtn", Een("PositiesAspEnz"),
           [this] { Opdracht(GebBerekOpdracht); });
  MaakKnop(RijNatal, KolBerekeningen, "GebGevPtnBtn", Een("GevPunten"),
           [this] { Opdracht(GebGevPtnOpdracht); });
  MaakKnop(RijNatal, KolBerekeningen, "GebTijdGevBtn", Een("GeboorteTijdGevoeligheid"),
           [this] { Opdracht(GebTijdGevoeligheidOpdracht); });
  MaakKnop(RijNatal, KolTekeningen, "GebTekBtn", Een("Tekening"),
           [this] { Opdracht(GebTekOpdracht); });
  MaakKnop(RijNatal, KolTekeningen, "LinGebBtn", Een("LineaireVoorst"),
           [this] { Opdracht([] { return LinOpdracht(0); }); });
  MaakKnop(RijNatal, KolInterprTeksten, "GebInterprBtn", Een("Geboorte-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('R'); }); });
  // Event row.
  MaakKnop(RijMoment, KolGegevens, "MomentSelBtn", Een("SelektDBNieuw"), selektie(S::Moment));
  MaakKnop(RijMoment, KolGegevens, "MomentWijzigGegBtn", Een("Verander"),
           [this] { Opdracht([this] { return MomentWijzigOpdracht(this); }); });
  MaakKnop(RijMoment, KolGegevens, "MomentTrefwoordenBtn", Een("SteekWoorden"),
           zijTab(S::Moment, TZijTab::SteekWoorden));
  MaakKnop(RijMoment, KolGegevens, "MomentEigenschappenBtn", Een("Eigenschappen"),
           zijTab(S::Moment, TZijTab::Eigenschappen));
  MaakKnop(RijMoment, KolGegevens, "MomentInfoBtn", Een("Info"), zijTab(S::Moment, TZijTab::Info));
  MaakKnop(RijMoment, KolBerekeningen, "MomTransitsBtn", Een("Transits"),
           [this] { Opdracht([] { return MomentOpdracht('T'); }); });
  MaakKnop(RijMoment, KolBerekeningen, "MomSekProgBtn", Een("SekProg"),
           [this] { Opdracht([] { return MomentOpdracht('S'); }); });
  MaakKnop(RijMoment, KolBerekeningen, "MomPrimDirBtn", Een("PrimDir"),
           [this] { Opdracht([] { return MomentOpdracht('P'); }); });
  MaakKnop(RijMoment, KolTekeningen, "TraTekBtn", Plus("Tekening", "Transits"),
           [this] { Opdracht(TraTekOpdracht); });
  MaakKnop(RijMoment, KolTekeningen, "TraApartTekBtn", Een("TekeningAlsAparteHoroskoo"),
           [this] { Opdracht(TraApartTekOpdracht); });
  MaakKnop(RijMoment, KolTekeningen, "SekProgTekBtn", Plus("Tekening", "SekProg"),
           [this] { Opdracht([] { return MomentTekOpdracht('S'); }); });
  MaakKnop(RijMoment, KolTekeningen, "PrimDirTekBtn", Plus("Tekening", "PrimDir"),
           [this] { Opdracht([] { return MomentTekOpdracht('P'); }); });
  MaakKnop(RijMoment, KolTekeningen, "LinMomBtn", Een("LineaireVoorst"),
           [this] { Opdracht([] { return LinOpdracht(1); }); });
  MaakKnop(RijMoment, KolInterprTeksten, "TraMomInterprBtn", Een("Transit-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('T'); }); });
  MaakKnop(RijMoment, KolInterprTeksten, "SekProgMomInterprBtn", Een("SekProg-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('S'); }); });
  MaakKnop(RijMoment, KolInterprTeksten, "PrimDirMomInterprBtn", Een("PrimDir-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('P'); }); });
  // Period row.
  MaakKnop(RijPeriode, KolGegevens, "PeriodeWijzigGegBtn", Een("Verander"),
           [this] { Opdracht(PeriodeOpdracht); });
  MaakKnop(RijPeriode, KolBerekeningen, "TraLijstBtn", Een("Transitlijst"),
           [this] { Opdracht([] { return LijstOpdracht('T'); }); });
  MaakKnop(RijPeriode, KolBerekeningen, "SekProgLijstBtn", Een("SekProgLijst"),
           [this] { Opdracht([] { return LijstOpdracht('S'); }); });
  MaakKnop(RijPeriode, KolBerekeningen, "PrimDirLijstBtn", Een("PrimDirLijst"),
           [this] { Opdracht([] { return LijstOpdracht('P'); }); });
  MaakKnop(RijPeriode, KolBerekeningen, "SekProgVerjLijstBtn", Haakjes("SekProg", "Verjaardagen"),
           [this] { Opdracht([] { return VerjaardagOpdracht('S'); }); });
  MaakKnop(RijPeriode, KolBerekeningen, "PrimDirVerjLijstBtn", Haakjes("PrimDir", "Verjaardagen"),
           [this] { Opdracht([] { return VerjaardagOpdracht('P'); }); });
  MaakKnop(RijPeriode, KolTekeningen, "GrafEfemBtn", Een("GrafEfem"),
           [this] { Opdracht([] { return GrafEfemOpdracht(false); }); });
  MaakKnop(RijPeriode, KolTekeningen, "CirkGrafEfBtn", Een("CirkulaireGrEf"),
           [this] { Opdracht(CirkGrafEfOpdracht); });
  MaakKnop(RijPeriode, KolInterprTeksten, "TraPerInterprBtn", Een("Transit-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('t'); }); });
  MaakKnop(RijPeriode, KolInterprTeksten, "SekProgPerInterpBtn", Een("SekProg-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('s'); }); });
  MaakKnop(RijPeriode, KolInterprTeksten, "PrimDirPerInterprBtn", Een("PrimDir-interpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('p'); }); });
  MaakKnop(RijPeriode, KolInterprGraf, "TraKoncBtn", Een("TraKoncs"),
           [this] { Opdracht(TraKoncOpdracht); });
  MaakKnop(RijPeriode, KolInterprGraf, "TraEigModelBtn", Haakjes("Eigenschapmodel", "Transits"),
           [this] { Opdracht([] { return EigModelOpdracht(1); }); });
  // Partner row.
  MaakKnop(RijPartner, KolGegevens, "PartnerSelBtn", Een("SelektDBNieuw"), selektie(S::Partner));
  MaakKnop(RijPartner, KolGegevens, "PartnerWijzigBtn", Een("Verander"),
           [this] { Opdracht([this] { return PartnerWijzigOpdracht(this); }); });
  // NaarRelaties(false) opens the relationship keywords, and NaarRelaties(true) the properties.
  MaakKnop(RijPartner, KolGegevens, "RelatieTrefwoordenBtn", Haakjes("SteekWoorden", "relatie"), [this] {
    if (NaarRelaties) NaarRelaties(false);
  });
  MaakKnop(RijPartner, KolGegevens, "RelatieEigBtn", Haakjes("Eigenschappen", "relatie"), [this] {
    if (NaarRelaties) NaarRelaties(true);
  });
  MaakKnop(RijPartner, KolBerekeningen, "SynAspBtn", Een("SynAspekten"),
           [this] { Opdracht(SynAspOpdracht); });
  MaakKnop(RijPartner, KolBerekeningen, "KompPosBtn", Een("KompPosEnz"),
           [this] { Opdracht(KompPosOpdracht); });
  MaakKnop(RijPartner, KolTekeningen, "GebTekMetPartnerBtn", Plus("Tekening", "Partner"),
           [this] { Opdracht(PartnerTekOpdracht); });
  MaakKnop(RijPartner, KolTekeningen, "TweeGebTekBtn", Een("2Tekeningen"),
           [this] { Opdracht(TweeGebTekOpdracht); });
  MaakKnop(RijPartner, KolTekeningen, "LinRelBtn", Een("LineaireVoorst"),
           [this] { Opdracht([] { return LinOpdracht(2); }); });
  MaakKnop(RijPartner, KolTekeningen, "KompTekBtn", Een("KompTekening"),
           [this] { Opdracht(KompTekOpdracht); });
  MaakKnop(RijPartner, KolInterprTeksten, "SynInterprBtn", Een("SynInterpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('O'); }); });
  MaakKnop(RijPartner, KolInterprTeksten, "KompInterprBtn", Een("KompInterpretatie"),
           [this] { Opdracht([] { return InterpretatieRapport('K'); }); });
  // Partner search row.
  MaakKnop(RijPartnerZoek, KolGegevens, "PartnerPeriodeWijzigGegBtn", Een("Verander"),
           [this] { Opdracht(PartnerZoekPeriodeOpdracht); });
  MaakKnop(RijPartnerZoek, KolInterprGraf, "SynastrieEigModelBtn",
           Haakjes("Eigenschapmodel", "synastrie"), [this] { Opdracht([] { return EigModelOpdracht(2); }); });

  // Gives the buttons their captions and enabled states; until then they have no text.
  Vernieuw();
}

// The panel's counter gives the cell: in a 2-column panel the third button (i 2) goes to row 1,
// column 0. A signal is connected only when an action is given, and the flag stored in defs_ keeps
// a button without an action disabled.
QPushButton* TFQ5HorNavigatie::MaakKnop(TRij rij, TKolom kolom, const char* naam,
                                        std::function<QString()> tekst,
                                        std::function<void()> opdracht) {
  QFrame* paneel = panelen_[rij][kolom];
  auto* knop = new QPushButton(paneel);
  knop->setObjectName(naam);
  // A button is never narrower than its caption: the columns widen to the longest one.
  knop->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  const int kolommen = Kolommen(rij, kolom);
  const int i = aantalInPaneel_[rij][kolom]++;
  auto* vak = static_cast<QVBoxLayout*>(paneel->layout());
  // The button grid is the second to last layout item, the stretch the last.
  auto* knoppen = static_cast<QGridLayout*>(vak->itemAt(vak->count() - 2)->layout());
  knoppen->addWidget(knop, i / kolommen, i % kolommen);
  const bool heeftOpdracht = static_cast<bool>(opdracht);
  if (heeftOpdracht) connect(knop, &QPushButton::clicked, this, std::move(opdracht));
  knoppen_.push_back(knop);
  defs_.push_back({knop, std::move(tekst), heeftOpdracht});
  return knop;
}

// Looks up a button by its object name. For an unknown name it returns nullptr, which ZetActief
// matches to no entry and ignores.
QPushButton* TFQ5HorNavigatie::Knop(const char* naam) const {
  for (QPushButton* k : knoppen_)
    if (k->objectName() == QLatin1String(naam)) return k;
  return nullptr;
}

void TFQ5HorNavigatie::ZetActief(QPushButton* knop, bool aan) {
  for (const TKnopDef& d : defs_)
    if (d.knop == knop) knop->setEnabled(aan && d.heeftOpdracht);
}

// A click that arrives while a command still runs is ignored. Vernieuw follows only a true result.
void TFQ5HorNavigatie::Opdracht(const std::function<bool()>& opdracht) {
  if (bezig_) return;
  bezig_ = true;
  const bool gedaan = opdracht();
  bezig_ = false;
  if (gedaan) Vernieuw();   // a cancelled dialog changes nothing
}

// The partner search step (4) runs before the period texts (3), so the text shows a period set in
// this call.
void TFQ5HorNavigatie::Vernieuw() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  const TOrvanHoroskoop& partner = akt.Partner();

  // 1, 2. The mundane chart's name, the natal, event and partner descriptions.
  akt.Mundaan().Data.Name = Vertaal("MundaneSituatie");
  omschrijvingen_[RijNatal]->setText(Omschrijving(natal));
  // The event row describes the natal chart's transit chart, and only while an event is loaded.
  omschrijvingen_[RijMoment]->setText(natal.EventGeladen ? Omschrijving(natal.Transit()) : QString());
  omschrijvingen_[RijPartner]->setText(Omschrijving(partner));
  for (TRij r : {RijNatal, RijMoment, RijPartner})
    omschrijvingen_[r]->setToolTip(omschrijvingen_[r]->text());   // the whole line when cut off

  // 4. The partner search period of a newly active natal chart.
  // The same chart chosen again (also when an event of it was chosen) keeps the period it had.
  if (!akt.PartnerZoekPeriodeGezet && natal.Geladen) {
    // onthoudenUT_ is the natal UT from the previous call. A different UT means another chart and
    // gets the default period from its birth date; the same UT with a positive day count only
    // marks the kept period as set again.
    if (natal.UT != onthoudenUT_)
      akt.ZetPartnerZoekPeriode(PartnerZoekStandaardStart(natal.Data.Datum), PartnerZoekStandaardDagen);
    else if (akt.PartnerZoekDagen > 0)
      akt.PartnerZoekPeriodeGezet = true;
  }

  // 3. Period texts.
  omschrijvingen_[RijMundaan]->setText(
      akt.MundaanPeriodeGezet ? PeriodeTekst(akt.MundaanStart, akt.MundaanDagen) : QString());
  omschrijvingen_[RijPeriode]->setText(
      natal.PeriodeGezet ? PeriodeTekst(natal.PeriodeData.Datum, natal.PeriodeLengte) : QString());
  omschrijvingen_[RijPartnerZoek]->setText(
      akt.PartnerZoekPeriodeGezet ? PeriodeTekst(akt.PartnerZoekStart, akt.PartnerZoekDagen)
                                  : QString());

  // 5. Enabled states: the columns after Data by the row's chart, then the Data buttons.
  const bool metNatal = natal.Geladen;
  const bool metMoment = natal.EventGeladen;
  const bool metPartner = partner.Geladen;
  // Indexed by row order; the partner search row follows the natal chart.
  const bool rijActief[AantalRijen] = {akt.MundaanPeriodeGezet, metNatal, metMoment,
                                       natal.PeriodeGezet, metPartner, metNatal};
  // Sets each button outside the Data column by the row of its panel; Data buttons are set one by
  // one below.
  for (const TKnopDef& d : defs_) {
    for (int r = 0; r < AantalRijen; ++r)
      for (int k = KolBerekeningen; k < AantalKolommen; ++k)
        if (d.knop->parentWidget() == panelen_[r][k]) ZetActief(d.knop, rijActief[r]);
  }
  // Select buttons of the mundane, natal and event rows are always enabled; the event Data buttons
  // follow the natal chart, not the event.
  ZetActief(Knop("MundWijzigGegBtn"), true);
  ZetActief(Knop("AktHorSelBtn"), true);
  for (const char* n : {"AktHorWijzigGegBtn", "AktHorTrefwoordenBtn", "AktHorEigenschapBtn",
                        "AktHorInfoBtn"})
    ZetActief(Knop(n), metNatal);
  ZetActief(Knop("MomentSelBtn"), true);
  for (const char* n : {"MomentWijzigGegBtn", "MomentTrefwoordenBtn", "MomentEigenschappenBtn",
                        "MomentInfoBtn"})
    ZetActief(Knop(n), metNatal);
  ZetActief(Knop("PeriodeWijzigGegBtn"), metNatal);
  // The birthday lists take their ages from the natal chart alone, not from the period.
  ZetActief(Knop("SekProgVerjLijstBtn"), metNatal);
  ZetActief(Knop("PrimDirVerjLijstBtn"), metNatal);
  // Choosing or changing a partner needs a natal chart; the relationship buttons also need a
  // partner.
  ZetActief(Knop("PartnerSelBtn"), metNatal);
  ZetActief(Knop("PartnerWijzigBtn"), metNatal);
  ZetActief(Knop("RelatieTrefwoordenBtn"), metNatal && metPartner);
  ZetActief(Knop("RelatieEigBtn"), metNatal && metPartner);
  ZetActief(Knop("PartnerPeriodeWijzigGegBtn"), metNatal);

  // 6. Captions.
  static const char* const kolomSleutels[AantalKolommen] = {
      TaalSleutel("Gegevens"), TaalSleutel("Berekeningen"), TaalSleutel("Tekeningen"),
      TaalSleutel("Interpretatieteksten"), TaalSleutel("Interpretatiegrafieken")};
  // Captions are read again on each call, so a language change shows after the next Vernieuw.
  for (int k = 0; k < AantalKolommen; ++k) kolomLabels_[k]->setText(T(kolomSleutels[k]));
  static const char* const rijSleutels[AantalRijen] = {
      TaalSleutel("AktievePeriodeMundaan"), TaalSleutel("AktieveHor"), TaalSleutel("AktieveGeb"),
      TaalSleutel("AktievePeriode"), TaalSleutel("AktievePartner"),
      TaalSleutel("AktievePartnerzoekperiode")};
  for (int r = 0; r < AantalRijen; ++r) rijLabels_[r]->setText(T(rijSleutels[r]));
  // The tooltip repeats the caption so a cut caption can still be read.
  for (const TKnopDef& d : defs_) {
    d.knop->setText(d.tekst());
    d.knop->setToolTip(d.knop->text());
  }
  // Checked because Knop returns nullptr for an unknown name.
  if (QPushButton* apart = Knop("TraApartTekBtn"))
    apart->setToolTip(apart->text() + QStringLiteral(" ") + T("BvSolaarLunaar"));

  // Stored last so the next call compares against the chart of this one.
  onthoudenUT_ = natal.UT;
}

}  // namespace orvan
