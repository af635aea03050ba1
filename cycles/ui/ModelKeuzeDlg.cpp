/*
 * Lets the user check model files of one kind, set the graph's range and pick the place used for
 * house cusps. Every check toggle recomputes the range from the checked models through
 * GekozenBereik, writes it into the two edits, and enables the place browser only when a checked
 * model uses houses. On OK, ControleerModelKeuze checks the number of checked models and the edit
 * texts, and an empty message key lets the dialog close. Modellen then maps the checked rows back
 * to file names by index.
 */
#include "cycles/ui/ModelKeuzeDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "shell/GetalTekst.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "time_place/StandaardPlaats.h"
#include "time_place/ui/PlaatsLijstViewer.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

}  // namespace

// An empty folder falls back to the program folder. All widgets are children of the content area
// and are freed with the dialog.
TQ5ModelKeuzeDlg::TQ5ModelKeuzeDlg(int soort, QWidget* parent, std::string map, std::string plaatsMap)
    : TBasisDialoogForm(parent),
      modellen_(ZoekModellen(map.empty() ? ProgrammaMap() : map, soort, HuidigeTaal)),
      lijst_(new QListWidget(Inhoud())),
      geenLabel_(new QLabel(Inhoud())),
      minLabel_(new QLabel(Inhoud())),
      maxLabel_(new QLabel(Inhoud())),
      minEdit_(new QLineEdit(Inhoud())),
      maxEdit_(new QLineEdit(Inhoud())),
      plaatsLabel_(new QLabel(Inhoud())),
      plaats_(new TPlaatsLijstViewer(Inhoud(), std::move(plaatsMap))) {
  setObjectName("Q5ModelKeuzeDlg");
  ZetHelpContext(HelpModelKeuze);
  lijst_->setObjectName("ModelLijst");
  geenLabel_->setObjectName("GeenModellenLabel");
  minEdit_->setObjectName("MinimumEdit");
  maxEdit_->setObjectName("MaximumEdit");
  plaats_->setObjectName("PlaatsViewer");
  minLabel_->setBuddy(minEdit_);
  maxLabel_->setBuddy(maxEdit_);
  plaatsLabel_->setBuddy(plaats_);
  // Items are added in the order of modellen_, so list row i is model i; Gekozen and Modellen rely
  // on this match.
  for (const TModelKeuze& m : modellen_) {
    auto* item = new QListWidgetItem(QString::fromStdString(m.Tekst), lijst_);
    // Without the selectable and editable flags, a row can only have its check toggled.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  auto* vak = new QGridLayout(Inhoud());
  vak->addWidget(lijst_, 0, 0, 1, 2);
  vak->addWidget(geenLabel_, 1, 0, 1, 2);
  vak->addWidget(minLabel_, 2, 0);
  vak->addWidget(minEdit_, 2, 1);
  vak->addWidget(maxLabel_, 3, 0);
  vak->addWidget(maxEdit_, 3, 1);
  vak->addWidget(plaatsLabel_, 4, 0, 1, 2);
  vak->addWidget(plaats_, 5, 0, 1, 2);
  // The houses are computed for the standard place unless another one is chosen; before one was
  // chosen, for the capital of the system's country.
  if (!Instellingen.StdPlaats.Naam.empty())
    plaats_->ToonPlaats(Instellingen.StdPlaats);
  else
    plaats_->ZoekOp(QString::fromStdString(StandaardPlaatsNaam()));
  lijst_->setVisible(!modellen_.empty());
  geenLabel_->setVisible(modellen_.empty());
  // This is connected after the items were given their initial check state, so building the list
  // triggers no recalculation.
  connect(lijst_, &QListWidget::itemChanged, this, [this] { KeuzeGewijzigd(); });
  Labels();
  // Sets the edits and the place browser for the initial state, in which nothing is checked.
  KeuzeGewijzigd();
}

void TQ5ModelKeuzeDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T("KiesModellen"));
  geenLabel_->setText(T("GeenModellenGevonden"));
  minLabel_->setText(T("GrafiekMinimum") + QStringLiteral(":"));
  maxLabel_->setText(T("GrafiekMaximum") + QStringLiteral(":"));
  plaatsLabel_->setText(T("ModelPlaats") + QStringLiteral(":"));
}

std::vector<bool> TQ5ModelKeuzeDlg::Gekozen() const {
  std::vector<bool> gekozen;
  for (int i = 0; i < lijst_->count(); ++i)
    gekozen.push_back(lijst_->item(i)->checkState() == Qt::Checked);
  return gekozen;
}

void TQ5ModelKeuzeDlg::KeuzeGewijzigd() {
  TModelBereik bereik;
  // The edits are overwritten only when a range is found; otherwise the numbers typed earlier
  // stay.
  const bool gevonden = GekozenBereik(modellen_, Gekozen(), bereik);
  if (gevonden) {
    minEdit_->setText(QString::fromStdString(ReeelTekst(bereik.Minimum)));
    maxEdit_->setText(QString::fromStdString(ReeelTekst(bereik.Maximum)));
  }
  // The place can be chosen only if the checked set yields a range and at least one of its models
  // uses houses, e.g. checking a single model without houses disables it.
  const bool huizen = gevonden && bereik.GebruiktHuizen;
  plaats_->setEnabled(huizen);
  plaatsLabel_->setEnabled(huizen);
}

bool TQ5ModelKeuzeDlg::MagSluiten() {
  int aantal = 0;
  // Each true adds 1, so three checked rows give 3.
  for (bool g : Gekozen()) aantal += g;
  // An empty key means the choice is valid. minimum_ and maximum_ are passed here, and Minimum and
  // Maximum report them after OK.
  const std::string sleutel = ControleerModelKeuze(aantal, minEdit_->text().toStdString(),
                                                   maxEdit_->text().toStdString(), minimum_, maximum_);
  if (sleutel.empty()) return true;
  // The key is translated for the message, and returning false keeps the dialog open with its
  // input unchanged.
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal(sleutel), "");
  return false;
}

std::vector<std::string> TQ5ModelKeuzeDlg::Modellen() const {
  std::vector<std::string> bestanden;
  const std::vector<bool> gekozen = Gekozen();
  // gekozen has one entry per list row, which equals modellen_.size() because the list was built
  // from modellen_.
  for (std::size_t i = 0; i < modellen_.size(); ++i)
    if (gekozen[i]) bestanden.push_back(modellen_[i].Bestand);
  return bestanden;
}

// Returns the browser's current place even when the browser is disabled.
PlaatsRec TQ5ModelKeuzeDlg::Plaats() const { return plaats_->HuidigePlaats(); }

}  // namespace orvan
