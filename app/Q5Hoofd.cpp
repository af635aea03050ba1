#include "app/Q5Hoofd.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include "reports/RTFRapport.h"
#include "reports/ui/ToonRapport.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Q4TraKoncDefDlg.h"
#include "OrvanVersie.h"
#include "reports/ui/InterpretatieOpdrachten.h"
#include "shell/Aspekten.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "app/FQ5_Hornavigatie.h"
#include "shell/ui/Help.h"
#include "shell/ui/HelpVenster.h"
#include "shell/ui/Q4About.h"
#include "app/VoorkeurenDlg.h"
#include "cycles/ui/EigStudie.h"
#include "time_place/ui/GeoInfo.h"

namespace orvan {

namespace {

inline constexpr const char* TaalMenuTitel = "taal/language/langue/Sprache";
const char* const TaalNamen[4] = {"Nederlands", "English", "Fran\xC3\xA7" "ais", "Deutsch"};

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

}  // namespace

TQ5HoofdForm::TQ5HoofdForm(QWidget* parent)
    : QMainWindow(parent),
      pages_(new QTabWidget(this)),
      navigatie_(new TFQ5HorNavigatie),
      timer_(new QTimer(this)) {
  setObjectName("Q5HoofdForm");
  pages_->setObjectName("HoofdPageControl");
  timer_->setObjectName("Timer1");
  setCentralWidget(pages_);

  // The pages; the table pages hold the frames of the horoscope database.
  static const char* const paginaNamen[AantalPaginas] = {
      "DBInfoSheet", "GebHorSelSheet", "GebeurtenissenSheet", "RelatEigSheet", "HorStudieSheet"};
  for (int i = 0; i < HorStudieSheet; ++i) {
    auto* pagina = new QFrame;
    pagina->setObjectName(paginaNamen[i]);
    pages_->addTab(pagina, QString());
  }
  navigatie_->setObjectName(paginaNamen[HorStudieSheet]);
  pages_->addTab(navigatie_, QString());
  navigatie_->NaarSelektie = [this](TFQ5HorNavigatie::TSelektie s) {
    NaarSelektie(s == TFQ5HorNavigatie::TSelektie::Moment ? GebeurtenissenSheet : GebHorSelSheet);
  };
  connect(pages_, &QTabWidget::currentChanged, this, [this] { PaginaWissel(); });

  // The menu.
  QMenuBar* balk = menuBar();
  balk->setObjectName("MainMenu1");
  rapportMenu_ = MaakMenu(nullptr, "Rapport1", TaalSleutel("Rapport"));
  toonRapportActie_ = MaakActie(rapportMenu_, "ToonInTekstverw1", TaalSleutel("ToonInTekstverw"), true);
  toonRapportActie_->setShortcut(Qt::Key_F2);
  connect(toonRapportActie_, &QAction::triggered, this, [] { ToonRapport(); });
  rapportLeegActie_ = MaakActie(rapportMenu_, "RapportLeegm1", TaalSleutel("RapportLeegm"), true);
  connect(rapportLeegActie_, &QAction::triggered, this, &TQ5HoofdForm::RapportLeegmClick);
  openBewaardActie_ =
      MaakActie(rapportMenu_, "OpenBewaardRapport1", TaalSleutel("OpenBewaardRapport"), true);
  connect(openBewaardActie_, &QAction::triggered, this, [] { OpenBewaardRapport(); });

  voorkeurenActie_ = MaakActie(nullptr, "Voorkeuren1", TaalSleutel("Voorkeuren"), true);
  connect(voorkeurenActie_, &QAction::triggered, this, [this] {
    if (TVoorkeurenDlg::Toon(this)) PaginaWissel();
  });

  extraMenu_ = MaakMenu(nullptr, "Extra1", TaalSleutel("Extra"));
  intBestandMenu_ = MaakMenu(extraMenu_, "BewerkIntBestand1", TaalSleutel("BewerkIntBestand"));
  // The six editor items: the interpretation files of the natal chart, the transits, the
  // progressions, the directions, the mutual aspects and the composite.
  const std::pair<const char*, const char*> intBestanden[] = {
      {"Geboorte1", TaalSleutel("Geboorte")}, {"Transits1", TaalSleutel("Transits")},
      {"SekProg1", TaalSleutel("SekProg")},   {"PrimDir1", TaalSleutel("PrimDir")},
      {"OndAsp1", TaalSleutel("OndAsp")},     {"Komposiet1", TaalSleutel("Komposiet")}};
  for (int i = 0; i < 6; ++i) {
    QAction* a = MaakActie(intBestandMenu_, intBestanden[i].first, intBestanden[i].second, true);
    const char soort = "RTSPOK"[i];
    connect(a, &QAction::triggered, this, [this, soort] { BewerkInterpretatieBestand(soort, this); });
  }
  QAction* traKonc = MaakActie(extraMenu_, "BewerkTraKoncPatr1", TaalSleutel("BewerkTraKoncPatr"), true);
  connect(traKonc, &QAction::triggered, this, [this] { BewerkTraKoncPatroon(this); });
  QAction* modellen = MaakActie(extraMenu_, "EmpirischeModellen1", TaalSleutel("EmpirischeModellen"), true);
  connect(modellen, &QAction::triggered, this, [] { ToonEigStudie(); });
  QAction* geoInfo = MaakActie(extraMenu_, "GeoInfo1", TaalSleutel("GeoInfo"), true);
  connect(geoInfo, &QAction::triggered, this, [this] { ToonGeoInfo(this); });

  helpMenu_ = MaakMenu(nullptr, "Help1", TaalSleutel("Help"));
  QAction* inhoud = MaakActie(helpMenu_, "Inhoud1", TaalSleutel("Inhoud"), true);
  connect(inhoud, &QAction::triggered, this, [] { ToonHelp(THelpOnderwerp(0)); });
  QAction* kontekst = MaakActie(helpMenu_, "VolgensKontext1", TaalSleutel("VolgensKontext"), true);
  kontekst->setShortcut(Qt::Key_F1);
  connect(kontekst, &QAction::triggered, this,
          [this] { ToonHelp(THelpOnderwerp(HuidigeHelpContext())); });
  QAction* aafFormaat = MaakActie(helpMenu_, "AAFFormaat1", TaalSleutel("AAFFormaat"), true);
  connect(aafFormaat, &QAction::triggered, this, [] { ToonHelp(THelpOnderwerp("AAF")); });
  QAction* over = MaakActie(helpMenu_, "OverProgr1", TaalSleutel("OverProgr"), true);
  connect(over, &QAction::triggered, this, [this] { TQ4AboutForm::Toon(this); });
  QAction* webstek = MaakActie(helpMenu_, "Webstek1", TaalSleutel("Webstek"), true);
  connect(webstek, &QAction::triggered, this, [] { ToonHelp(THelpOnderwerp(WebstekOnderwerp)); });

  taalMenu_ = balk->addMenu(QString::fromLatin1(TaalMenuTitel));
  taalMenu_->setObjectName("Taal1");
  taalGroep_ = new QActionGroup(this);
  taalGroep_->setExclusive(true);
  for (int n = 1; n <= 4; ++n) {
    QAction* a = taalMenu_->addAction(QString::fromUtf8(TaalNamen[n - 1]));
    a->setObjectName(QStringLiteral("Taal%1").arg(n));
    a->setCheckable(true);
    taalGroep_->addAction(a);
    connect(a, &QAction::triggered, this, [this, n] { KiesTaalClick(n); });
    taalActies_[n - 1] = a;
  }

  stopActie_ = MaakActie(nullptr, "Stop1", TaalSleutel("Stop"), true);
  connect(stopActie_, &QAction::triggered, this, &QWidget::close);

  // A report left by a previous run (one that ended without Stop) is kept under a dated name; this
  // run starts with an empty one.
  std::string fout;
  BewaarRapport(fout);
  if (!fout.empty()) Meldingen().Melding(Vertaal("Opgelet"), fout, "");
  ZetRapportMenu();

  timer_->setInterval(TimerMs);
  connect(timer_, &QTimer::timeout, this, &TQ5HoofdForm::Timer1Timer);
  timer_->start();

  if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
    // The size and place of the maximised window, also where no window manager maximises it.
    setGeometry(scherm->availableGeometry());
  }
  pages_->setCurrentIndex(GebHorSelSheet);
  Labels();
}

TQ5HoofdForm::~TQ5HoofdForm() = default;

QMenu* TQ5HoofdForm::MaakMenu(QMenu* ouder, const char* naam, const char* sleutel) {
  QMenu* menu = ouder ? ouder->addMenu(QString()) : menuBar()->addMenu(QString());
  menu->setObjectName(naam);
  labels_.emplace_back(menu->menuAction(), sleutel);
  return menu;
}

QAction* TQ5HoofdForm::MaakActie(QMenu* menu, const char* naam, const char* sleutel,
                                 bool heeftOpdracht) {
  QAction* a = menu ? menu->addAction(QString()) : menuBar()->addAction(QString());
  a->setObjectName(naam);
  a->setEnabled(heeftOpdracht);
  labels_.emplace_back(a, sleutel);
  return a;
}

QAction* TQ5HoofdForm::Actie(const char* naam) const {
  for (const auto& [actie, sleutel] : labels_)
    if (actie->objectName() == QLatin1String(naam)) return actie;
  for (QAction* a : taalActies_)
    if (a->objectName() == QLatin1String(naam)) return a;
  return nullptr;
}

void TQ5HoofdForm::Labels() {
  if (HuidigeTaal >= 1 && HuidigeTaal <= 4) taalActies_[HuidigeTaal - 1]->setChecked(true);
  LeesAspekten();
  setWindowTitle(QStringLiteral("Orvan ") + QString::fromLatin1(OrvanVersie) + QStringLiteral(" - ") +
                 T("OverMakers"));
  for (const auto& [actie, sleutel] : labels_) actie->setText(T(sleutel));
  stopActie_->setText(QStringLiteral("&") + T("Stop"));
  static const char* const paginaSleutels[AantalPaginas] = {
      TaalSleutel("Databankbeheer"), TaalSleutel("Geboortentabel"),
      TaalSleutel("Gebeurtenissentabel"), TaalSleutel("Relatietabel"),
      TaalSleutel("Horoskoopstudie")};
  for (int i = 0; i < AantalPaginas; ++i) pages_->setTabText(i, T(paginaSleutels[i]));
  PaginaWissel();
}

void TQ5HoofdForm::PaginaWissel() {
  if (pages_->currentIndex() == HorStudieSheet) navigatie_->Vernieuw();
}

void TQ5HoofdForm::Timer1Timer() {
  // Not while a dialog in front works with the report; otherwise also when the window system has
  // not (yet) given the main window the focus, as after a modal window closed without a window
  // manager: the menu must not look disabled until the first click.
  if (!QApplication::activeModalWidget()) ZetRapportMenu();
}

void TQ5HoofdForm::ZetRapportMenu() {
  const bool bestaat = RapportBestaat();
  rapportMenu_->menuAction()->setEnabled(bestaat || !BewaardeRapporten().empty());
  toonRapportActie_->setEnabled(bestaat);
  rapportLeegActie_->setEnabled(bestaat);
}

void TQ5HoofdForm::RapportLeegmClick() {
  // The report holds the outputs the user collected: only on an explicit yes.
  if (RapportBestaat() &&
      Meldingen().VraagStandaardNee(Vertaal("Opgelet"), Vertaal("RapportLeegmJaNee"),
                                    "UitvoerViaRapport") != TAntwoord::Ja)
    return;
  if (WisRapport(false)) ZetRapportMenu();
}

void TQ5HoofdForm::KiesTaalClick(int n) {
  KiesTaal(n);
  Labels();
  // Every window, page and frame relabels itself on the language change event (Qt passes it on
  // to the children), so that what is on screen shows the new language at once.
  QEvent wissel(QEvent::LanguageChange);
  for (QWidget* w : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(w, &wissel);
}

std::int32_t TQ5HoofdForm::HuidigeHelpContext() const {
  const int i = pages_->currentIndex();
  // A frame on the page that names its own help (a side tab) has the focus: its page.
  for (const QWidget* w = QApplication::focusWidget(); w && w != pages_; w = w->parentWidget()) {
    const QVariant eigen = w->property("HelpKontekst");
    if (eigen.isValid() && pages_->isAncestorOf(w)) return eigen.toInt();
  }
  return i >= 0 && i < AantalPaginas ? PaginaHelp[i] : 0;
}

void TQ5HoofdForm::NaarSelektie(int pagina) { pages_->setCurrentIndex(pagina); }

void TQ5HoofdForm::GeboorteGekozen() {
  AktieveHoroskopen().PartnerZoekPeriodeGezet = false;   // derived anew for the new chart
  if (pages_->currentIndex() == HorStudieSheet)
    navigatie_->Vernieuw();
  else
    pages_->setCurrentIndex(HorStudieSheet);
  if (QPushButton* k = navigatie_->Knop("GebTekBtn")) k->setFocus();
  ZetRapportMenu();
}

void TQ5HoofdForm::PartnerGekozen() {
  // The navigation page shows the chosen partner in its row: the sign that the choice took.
  if (pages_->currentIndex() == HorStudieSheet)
    navigatie_->Vernieuw();
  else
    pages_->setCurrentIndex(HorStudieSheet);
  if (QPushButton* k = navigatie_->Knop("TweeGebTekBtn")) k->setFocus();
}

void TQ5HoofdForm::MomentGekozen() {
  navigatie_->Vernieuw();
  if (QPushButton* k = navigatie_->Knop("TraTekBtn")) k->setFocus();
}

void TQ5HoofdForm::RelatieGekozen() {
  if (pages_->currentIndex() == HorStudieSheet)
    navigatie_->Vernieuw();
  else
    pages_->setCurrentIndex(HorStudieSheet);
  if (QPushButton* k = navigatie_->Knop("TweeGebTekBtn")) k->setFocus();
  ZetRapportMenu();
}

// Another database releases the active charts: the navigation page follows at once, also while
// another page is in front, so that no button offers a command on a chart that is gone.
void TQ5HoofdForm::DatabankGewijzigd() { navigatie_->Vernieuw(); }

void TQ5HoofdForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (eersteKeer_ && !event->spontaneous()) {
    eersteKeer_ = false;
    ZetHelpBestand("Orvan5");
    PaginaWissel();
    Labels();
  }
}

void TQ5HoofdForm::closeEvent(QCloseEvent* event) {
  if (!AktieveHoroskopen().AfsluitenAlles()) {
    event->ignore();
    return;
  }
  // The collected outputs stay: the running report is kept under a dated name, and said where.
  std::string fout;
  const std::string bewaard = BewaarRapport(fout);
  if (!bewaard.empty())
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("RapportBewaardIn"), bewaard),
                        "UitvoerViaRapport");
  else if (!fout.empty())
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
  event->accept();
  emit Gesloten();
}

}  // namespace orvan
