/*
 * Runs a modal place selection dialog: a label sits above a place-list browser in the base
 * dialog's content area, and OK is refused while the browser's current place has no name.
 * KiesPlaats starts the dialog on a given place and, on OK, copies the browser's current place
 * back to the caller. KiesStandaardPlaats wraps it to edit the standard place in the settings,
 * cutting name and zone to their stored lengths. The title and label keys are kept and translated
 * again each time Labels runs.
 */
#include "time_place/ui/KiesPlaats.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/ui/PlaatsLijstViewer.h"

namespace orvan {

// The key pointers are stored, not copied, so the strings they point to must outlive the dialog.
TKiesPlaatsDlg::TKiesPlaatsDlg(const char* titelSleutel, const char* labelSleutel, QWidget* parent,
                               std::string map)
    : TBasisDialoogForm(parent),
      titelSleutel_(titelSleutel),
      labelSleutel_(labelSleutel),
      label_(new QLabel(Inhoud())),
      viewer_(new TPlaatsLijstViewer(Inhoud(), std::move(map))) {
  setObjectName("KiesPlaatsDlg");
  ZetHelpContext(HelpKiesPlaats);
  label_->setObjectName("KiesLabel");
  // The buddy lets the label's mnemonic move focus to the browser.
  label_->setBuddy(viewer_);
  auto* layout = new QVBoxLayout(Inhoud());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
  layout->addWidget(viewer_);
  viewer_->setFocus(Qt::OtherFocusReason);
  Labels();
}

PlaatsRec TKiesPlaatsDlg::Plaats() const {
  PlaatsRec p = viewer_->HuidigePlaats();
  // The deletion mark is cleared, so a place marked deleted in the list comes back as an ordinary
  // place.
  p.Gewist = 0;
  return p;
}

bool TKiesPlaatsDlg::MagSluiten() {
  // Snoei trims, so a name of only blanks counts as no name.
  if (!Snoei(viewer_->HuidigePlaats().Naam).empty()) return true;
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal("GeenPlaatsGekozen"), "");
  viewer_->setFocus(Qt::OtherFocusReason);
  return false;
}

void TKiesPlaatsDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(QString::fromStdString(Vertaal(titelSleutel_)));
  label_->setText(QString::fromStdString(Vertaal(labelSleutel_)));
}

bool KiesPlaats(PlaatsRec& plaats, const char* titelSleutel, const char* labelSleutel,
                QWidget* ouder) {
  TKiesPlaatsDlg dlg(titelSleutel, labelSleutel, ouder);
  // Without a name the browser is not repositioned and stays on the first entry it opened on.
  if (!Snoei(plaats.Naam).empty()) dlg.Viewer()->ToonPlaats(plaats);
  if (dlg.exec() != QDialog::Accepted) {
    // Places deleted in a cancelled dialog come back.
    dlg.Viewer()->PlaatsModel().HerstelWissen();
    return false;
  }
  plaats = dlg.Plaats();
  return true;
}

bool KiesStandaardPlaats(QWidget* ouder) {
  PlaatsRec plaats = Instellingen.StdPlaats;
  if (!KiesPlaats(plaats, TaalSleutel("StdPlaats"), TaalSleutel("SelekteerStdPlts"), ouder))
    return false;
  // The settings keep at most 35 characters of the name and 8 of the zone.
  plaats.Naam = EersteTekens(plaats.Naam, PlaatsNaamMax);
  plaats.Zone = EersteTekens(plaats.Zone, PlaatsZoneMax);
  plaats.Gewist = 0;
  Instellingen.StdPlaats = plaats;
  return true;
}

}  // namespace orvan
