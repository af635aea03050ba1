/*
 * Runs the interpretation commands: choosing an interpretation file of a kind, opening it in an
 * editor, checking it in a non-modal window, and writing the interpretation report of the active
 * charts. KiesInterpretatieBestand feeds both BewerkInterpretatieBestand and InterpretatieRapport.
 * The editor opener and the base-rate source are function-local statics returned by reference, so
 * tests and the program can replace them before use. The check window rereads the file from disk
 * on every button press, so edits saved meanwhile in the editor are seen. InterpretatieRapport
 * first checks that every chart its kind needs is loaded, then asks for the file, and calculates
 * the charts only after one was picked.
 */
#include "reports/ui/InterpretatieOpdrachten.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "reports/RTFBestanden.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TransitLijst.h"
#include "reports/ui/RapportOpdrachten.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieRapport.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/ui/BestandSelekt.h"
#include "shell/ui/Help.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The lowercase kinds are the period-list kinds: they need a period set and a scanned list.
bool IsLijstSoort(char soort) { return soort == 't' || soort == 's' || soort == 'p'; }

}  // namespace

std::string KiesInterpretatieBestand(char soort, bool nieuwToegestaan) {
  const std::string extensie = InterpretatieExtensie(soort);
  // The shipped full set of the language is preselected when it is there, else the first file.
  std::string pad = ProgrammaMap() + "Orvan." + extensie;
  const std::string titel = Vertaal(nieuwToegestaan ? "SelekteerOfNieuwe" : "SelektInterprBest");
  const std::string geenGevonden = nieuwToegestaan ? std::string() : Vertaal("GeenBestGev");
  // pad goes in as the preselection and, on a true return, holds the chosen path; a cancel gives
  // back the empty string.
  if (!KiesBestand(false, !nieuwToegestaan, pad, MaxInterpretatiePad, titel, geenGevonden,
                   extensie, THelpOnderwerp(HelpInterpretatie)))
    return {};
  return pad;
}

std::function<bool(const std::string&)>& OpenInEditor() {
  // Static, so one opener lives for the whole run and an assignment through the returned reference
  // replaces it for every later call.
  static std::function<bool(const std::string&)> open = [](const std::string& pad) {
    const QString bestand = QString::fromStdString(pad);
    // The desktop's own handler is tried first; only when it fails are the listed editors looked
    // up on the PATH, in the listed order.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(bestand))) return true;
    // Without a desktop that knows the file, the first graphical text editor installed, with the
    // file as its argument (no shell in between).
    for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed",
                               "pluma", "featherpad", "leafpad", "geany"}) {
      const QString programma = QStandardPaths::findExecutable(QString::fromLatin1(editor));
      // startDetached returns at once, so true means an editor process started, not that the file
      // was saved; a name that is found but fails to start lets the loop try the next one.
      if (!programma.isEmpty() && QProcess::startDetached(programma, {bestand})) return true;
    }
    return false;
  };
  return open;
}

TBasisFrequentieBron& BasisFrequentieBron() {
  // Default-constructed, so it stays empty until the program assigns it; an empty std::function
  // converts to false, which hides the base-rate controls and makes BasisFrequenties return false.
  static TBasisFrequentieBron bron;
  return bron;
}

namespace {

// Whether the file is a natal interpretation file: its extension starts with R.
bool IsNatalBestand(const std::string& pad) {
  const auto punt = pad.find_last_of('.');
  const auto slash = pad.find_last_of('/');
  // For "/map/Orvan.Rxx" the last dot follows the last slash and the next character is R, so true;
  // for "/map.R/bestand" the dot lies before the slash, and a name ending in a dot fails the size
  // test, so both are false.
  return punt != std::string::npos && (slash == std::string::npos || punt > slash) && punt + 1 < pad.size() &&
         (pad[punt + 1] == 'R' || pad[punt + 1] == 'r');
}

}  // namespace

TIntBestandKontroleForm::TIntBestandKontroleForm(const std::string& pad, QWidget* ouder)
    : QDialog(ouder), pad_(pad), uitleg_(new QLabel(this)), uitslag_(new QPlainTextEdit(this)),
      kontroleerBtn_(new QPushButton(this)), basisBtn_(new QPushButton(this)),
      referentieCBx_(new QCheckBox(this)) {
  setObjectName("IntBestandKontroleForm");
  setWindowTitle(T("BewerkIntBestandTitel"));
  uitleg_->setObjectName("UitlegLabel");
  uitleg_->setWordWrap(true);
  uitleg_->setText(QString::fromStdString(VulIn(Vertaal("IntBestInEditor"), pad)));
  uitslag_->setObjectName("UitslagMemo");
  uitslag_->setReadOnly(true);
  uitslag_->setFont(QFont(QStringLiteral("Liberation Mono")));
  kontroleerBtn_->setObjectName("KontroleerBtn");
  kontroleerBtn_->setText(T("KontroleerIntBestand"));
  auto* knoppen = new QDialogButtonBox(this);
  knoppen->addButton(kontroleerBtn_, QDialogButtonBox::ActionRole);
  QPushButton* sluit = knoppen->addButton(QDialogButtonBox::Close);
  sluit->setText(T("SluitVenster"));
  QPushButton* help = knoppen->addButton(QDialogButtonBox::Help);
  help->setText(T("Help"));
  basisBtn_->setObjectName("BasisFreqBtn");
  basisBtn_->setText(T("BasisFreqKnop"));
  referentieCBx_->setObjectName("BasisFreqRefCBx");
  referentieCBx_->setText(T("BasisFreqRefDatabank"));
  // Base rates are counted for natal files, and only when the program can reach a database.
  const bool basis = IsNatalBestand(pad_) && static_cast<bool>(BasisFrequentieBron());
  basisBtn_->setVisible(basis);
  referentieCBx_->setVisible(basis);
  connect(kontroleerBtn_, &QPushButton::clicked, this, &TIntBestandKontroleForm::Kontroleer);
  connect(basisBtn_, &QPushButton::clicked, this, [this] { BasisFrequenties(); });
  connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [] { ToonHelp(THelpOnderwerp(std::string(InterpretatieHelpSleutel))); });
  // The result box alone gets stretch factor 1, so resizing the window grows it and not the
  // explanation.
  auto* vak = new QVBoxLayout(this);
  vak->addWidget(uitleg_);
  vak->addWidget(uitslag_, 1);
  auto* basisRij = new QHBoxLayout;
  basisRij->addWidget(basisBtn_);
  basisRij->addWidget(referentieCBx_);
  basisRij->addStretch(1);
  vak->addLayout(basisRij);
  vak->addWidget(knoppen);
  resize(720, 360);
}

void TIntBestandKontroleForm::Kontroleer() {
  std::vector<std::string> regels;
  std::string reden;
  QString tekst;
  // A file that cannot be read shows only the reason in the result box.
  if (!LeesTekstRegels(pad_, regels, reden)) {
    tekst = QString::fromStdString(reden);
  } else {
    const std::vector<TKontroleMelding> meldingen = KontroleerInterpretatie(regels);
    // Each message becomes one line of the form "IntRegel N: explanation: line text"; when there
    // are none the no-errors text is shown instead of an empty box.
    for (const TKontroleMelding& m : meldingen)
      tekst += QString::fromStdString(Vertaal("IntRegel") + " " + std::to_string(m.RegelNummer) +
                                      ": " + Vertaal(IntFoutUitlegSleutel(m.Kode)) + ": " +
                                      m.Regel + "\n");
    if (meldingen.empty()) tekst = T("GeenFoutenInIntB");
  }
  uitslag_->setPlainText(tekst);
}

bool TIntBestandKontroleForm::BasisFrequenties() {
  const TBasisFrequentieBron& bron = BasisFrequentieBron();
  // Checked again because the method can be called directly, not only through the button that is
  // hidden when the source is unset.
  if (!bron) return false;
  std::vector<std::string> regels;
  std::string reden;
  if (!LeesTekstRegels(pad_, regels, reden)) {
    uitslag_->setPlainText(QString::fromStdString(reden));
    return false;
  }
  TBasisFrequenties f;
  {
    TZandloper zandloper;
    // The braces end the TZandloper before the report is written and shown; when the source
    // returns false it has already shown its own message.
    if (!bron(VoorwaardeBlokken(regels), referentieCBx_->isChecked(), f)) return false;
  }
  // Only the file name, without its folder, is stored; the same name is also passed as the
  // report's footer.
  f.Bestand = std::filesystem::path(pad_).filename().string();
  f.Referentie = referentieCBx_->isChecked();
  return RapportOpdracht(f.Bestand, [&](TRTFUitBestand& r) { SchrijfBasisFrequenties(f, r); },
                         HelpBasisFrequenties);
}

bool BewerkInterpretatieBestand(char soort, QWidget* ouder) {
  const std::string pad = KiesInterpretatieBestand(soort, true);
  if (pad.empty()) return false;
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a path whose status cannot be
  // read is treated as missing and the create below is tried.
  if (!std::filesystem::exists(pad, ec)) {
    std::ofstream uit(pad, std::ios::binary);
    uit << InterpretatieSjabloon << '\n';
    uit.close();
    // Tested after close, so a failed open, write or final flush all count as not created.
    if (!uit) {
      Meldingen().Melding(Vertaal("Fout"), VulIn(Vertaal("BestandNietGemaakt"), pad), InterpretatieHelpSleutel);
      return false;
    }
  }
  // Through the replaceable opener, so tests can avoid starting a real program.
  const bool geopend = OpenInEditor()(pad);
  if (!geopend)
    Meldingen().Melding(Vertaal("Fout"), VulIn(Vertaal("GeenTeksteditor"), pad),
                        InterpretatieHelpSleutel);
  // The check is offered also when the file has to be edited with another program.
  auto* venster = new TIntBestandKontroleForm(pad, ouder);
  // Nothing else keeps the pointer, so the window frees itself when closed; show() is non-modal
  // and the function returns at once.
  venster->setAttribute(Qt::WA_DeleteOnClose);
  venster->show();
  // The result reflects only whether an editor started; the check window is open either way.
  return geopend;
}

bool InterpretatieRapport(char soort) {
  // Every chart the kind needs is checked as loaded before the chooser opens: T, S and P need the
  // event, t, s and p a period, O and K the partner, and R only the natal chart.
  if (!IsInterpretatieSoort(soort)) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  if (!natal.Geladen) return false;
  if ((soort == 'T' || soort == 'S' || soort == 'P') && !natal.EventGeladen) return false;
  if (IsLijstSoort(soort) && !natal.PeriodeGezet) return false;
  if ((soort == 'O' || soort == 'K') && !akt.Partner().Geladen) return false;

  const std::string pad = KiesInterpretatieBestand(soort, false);
  if (pad.empty()) return false;
  // Lives until the function returns, covering the calculations and the writing of the report.
  TZandloper zandloper;
  // Natal and partner are calculated only when not yet calculated, whereas the composite below is
  // recalculated on every call.
  if (!natal.Berekend && !natal.Bereken()) return false;
  if ((soort == 'T' || soort == 'S' || soort == 'P') && !natal.AllesBerekend() &&
      !natal.BerekenAlles())
    return false;
  if (IsLijstSoort(soort) && !BerekenLijst(natal, BestandSoort(soort), false)) return false;
  TInterpretatieBron bron;
  bron.natal = &natal;
  if (soort == 'O' || soort == 'K') {
    TOrvanHoroskoop& partner = akt.Partner();
    if (!partner.Berekend && !partner.Bereken()) return false;
    bron.partner = &partner;
  }
  if (soort == 'K') {
    // The composite follows its partners, which may have changed since it was last calculated.
    TKomposietHoroskoop& komposiet = akt.Komposiet();
    if (!komposiet.Bereken()) return false;
    bron.komposiet = &komposiet;
  }
  // Empty footer; the report is shown only when SchrijfInterpretatie returns true.
  return RapportOpdrachtIndienGeschreven(
      {},
      [&](TRTFUitBestand& r) {
        TInterpretatieFout fout;
        return SchrijfInterpretatie(soort, bron, pad, r, fout);
      },
      HelpInterpretatie);
}

}  // namespace orvan
