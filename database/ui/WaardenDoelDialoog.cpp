/*
 * Asks where imported date+value data should go: in as natal horoscopes, or as events of one natal
 * horoscope picked from a list filled from the natal table. Doel turns the radio choice and the
 * chosen list item into one number, and MagSluiten refuses to close while that number is
 * GeenKeuze. Kies runs the dialog modally and maps Cancel to 0.
 */
#include "database/ui/WaardenDoelDialoog.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {
// Returned by Doel when events are chosen but no list item is current, so that MagSluiten keeps
// the dialog open.
inline constexpr std::int32_t GeenKeuze = -2;
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }
}  // namespace

TWaardenDoelDialoog::TWaardenDoelDialoog(TQ4DataModule& dm, QWidget* parent)
    : TBasisDialoogForm(parent),
      groep_(new QGroupBox),
      geboortes_(new QRadioButton),
      momenten_(new QRadioButton),
      lijst_(new QListWidget) {
  setObjectName("WaardenDoelDialoog");
  lijst_->setObjectName("HoroskoopLijst");
  ZetHelpContext(3710);
  auto* groepLayout = new QVBoxLayout(groep_);
  groepLayout->addWidget(geboortes_);
  groepLayout->addWidget(momenten_);
  groepLayout->addWidget(lijst_);
  auto* layout = new QVBoxLayout(Inhoud());
  layout->addWidget(groep_);

  // Each entry holds the sort name, the display name and the InputNr. Tuples compare field by
  // field, so entries sort by sort name, then name, then number.
  std::vector<std::tuple<std::string, std::string, std::int64_t>> horoskopen;
  const TQ4HorTabel& tabel = dm.GebTabel;
  if (tabel.IsOpen())
    for (int p = 0; p < tabel.AantalRecords(); ++p)
      horoskopen.emplace_back(tabel.WaardeOp(p, VeldSName).AlsTekst(), tabel.WaardeOp(p, VeldName).AlsTekst(),
                              tabel.InputNrOp(p));
  std::stable_sort(horoskopen.begin(), horoskopen.end());
  for (const auto& [sNaam, naam, nr] : horoskopen) {
    auto* item = new QListWidgetItem(QString::fromStdString(naam), lijst_);
    // The InputNr is kept in the item's UserRole, where Doel reads it back.
    item->setData(Qt::UserRole, static_cast<qlonglong>(nr));
  }
  // The first row is preselected, so switching to events already has a target.
  if (lijst_->count() > 0) lijst_->setCurrentRow(0);
  geboortes_->setChecked(true);
  // The list starts disabled because natal horoscopes are checked. The connection below enables it
  // only while the events option is on.
  lijst_->setEnabled(false);
  connect(momenten_, &QRadioButton::toggled, lijst_, &QWidget::setEnabled);
  Labels();
}

std::int32_t TWaardenDoelDialoog::Doel() const {
  if (geboortes_->isChecked()) return WaardenAlsGeboortes;
  const QListWidgetItem* item = lijst_->currentItem();
  // The stored 64-bit InputNr is narrowed to the dialog's 32-bit result.
  return item ? static_cast<std::int32_t>(item->data(Qt::UserRole).toLongLong()) : GeenKeuze;
}

bool TWaardenDoelDialoog::MagSluiten() { return Doel() != GeenKeuze; }

void TWaardenDoelDialoog::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(Tekst("InvoerVanEigWaarden"));
  groep_->setTitle(Tekst("InvoerDataEnWaarden"));
  geboortes_->setText(Tekst("AlsGeboortehoroskopen"));
  momenten_->setText(Tekst("AlsTransitmoment"));
}

std::int32_t TWaardenDoelDialoog::Kies(TQ4DataModule& dm, QWidget* ouder) {
  TWaardenDoelDialoog dlg(dm, ouder);
  // Any result other than Accepted returns 0. MagSluiten keeps an accepted dialog from closing
  // without a choice.
  if (dlg.exec() != QDialog::Accepted) return 0;
  return dlg.Doel();
}

}  // namespace orvan
