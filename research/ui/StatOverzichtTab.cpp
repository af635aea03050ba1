/*
 * Builds the statistics tab's options, turns them into a TStatOpdracht and has MaakStatOverzicht
 * write the overview through RapportOpdrachtIndienGeschreven. ZetSoort stores the kind and calls
 * Ververs, which sets refMogelijk_ from the kind's data-module folder and the settings' reference
 * database. Ververs also enables start only while the kind's table is open. ZetKontrole reads
 * refMogelijk_ and the control box, and Opdracht repeats its precedence of control over reference
 * in the request.
 */
#include "research/ui/StatOverzichtTab.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "reports/RTFBestanden.h"
#include "reports/ui/RapportOpdrachten.h"
#include "research/HorFilters.h"
#include "research/StatOverzicht.h"
#include "research/StatOverzichtMaken.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Each caption is the translation of its key, so Labels yields the current language's texts every
// time it runs.
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The lower limit is 1, so a control run always has at least one replicate.
constexpr int MaxReplicaten = 100000;

}  // namespace

TFQ5StatOverzicht::TFQ5StatOverzicht(QWidget* parent)
    : QFrame(parent),
      statBox_(new QGroupBox),
      plaHuisCBx_(new QCheckBox),
      statMetRefDBCBx_(new QCheckBox),
      kontroleCBx_(new QCheckBox),
      replicatenLabel_(new QLabel),
      replicatenSpin_(new QSpinBox),
      zaadLabel_(new QLabel),
      zaadSpin_(new QSpinBox),
      startBtn_(new QPushButton) {
  setObjectName("FQ5StatOverzicht");
  setProperty("HelpKontekst", StatistiekTabHelp);
  statBox_->setObjectName("StatOverzichtGrp");
  plaHuisCBx_->setObjectName("PlaHuisCBx");
  statMetRefDBCBx_->setObjectName("StatMetRefDBCBx");
  kontroleCBx_->setObjectName("KontroleCBx");
  replicatenSpin_->setObjectName("ReplicatenSpin");
  zaadSpin_->setObjectName("ZaadSpin");
  startBtn_->setObjectName("StartStatOverzichtBtn");

  replicatenSpin_->setRange(1, MaxReplicaten);
  replicatenSpin_->setValue(StandaardReplicaten);
  // With this range the seed is never negative, so the cast to std::uint64_t in Opdracht keeps its
  // value.
  zaadSpin_->setRange(0, std::numeric_limits<int>::max());
  zaadSpin_->setValue(StandaardZaad);
  for (QLabel* l : {replicatenLabel_, zaadLabel_}) l->setWordWrap(true);

  auto* kontrole = new QFormLayout;
  kontrole->setContentsMargins(24, 0, 0, 0);   // under the box that switches it on
  kontrole->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  kontrole->addRow(replicatenLabel_, replicatenSpin_);
  kontrole->addRow(zaadLabel_, zaadSpin_);

  auto* boxLayout = new QVBoxLayout(statBox_);
  boxLayout->addWidget(plaHuisCBx_);
  boxLayout->addWidget(statMetRefDBCBx_);
  boxLayout->addWidget(kontroleCBx_);
  boxLayout->addLayout(kontrole);
  auto* knop = new QHBoxLayout;
  knop->addWidget(startBtn_);
  knop->addStretch();
  boxLayout->addLayout(knop);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(statBox_);
  layout->addStretch();

  connect(kontroleCBx_, &QCheckBox::toggled, this, [this] { ZetKontrole(); });
  connect(startBtn_, &QPushButton::clicked, this, [this] { StartStatOverzichtBtnClick(); });
  // Before any ZetSoort, refMogelijk_ is false and the control is unchecked, so the reference
  // option and all four control fields start disabled.
  ZetKontrole();
  Labels();
}

void TFQ5StatOverzicht::ZetSoort(int soort) {
  soort_ = soort;
  Ververs();
}

void TFQ5StatOverzicht::Labels() {
  statBox_->setTitle(Tekst("StatOverzicht"));
  plaHuisCBx_->setText(Tekst("OokStatVanPlahuizen"));
  statMetRefDBCBx_->setText(Tekst("GebruikRef"));
  kontroleCBx_->setText(Tekst("KontroleUitSelektie"));
  replicatenLabel_->setText(Tekst("Replicaten") + ":");
  zaadLabel_->setText(Tekst("Zaad") + ":");
  startBtn_->setText(Tekst("Start&"));
}

void TFQ5StatOverzicht::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Labels();
}

void TFQ5StatOverzicht::Ververs() {
  const std::string& huidig = HorFilterVan(soort_).DataModule().Map();
  const std::string& ref = Instellingen.RefDatabase;
  // Example: an empty reference setting, or one that ZelfdeMap finds equal to the current folder,
  // gives refMogelijk_ false.
  refMogelijk_ = !ref.empty() && !huidig.empty() && !ZelfdeMap(ref, huidig);
  // Only this line unchecks the option; ZetKontrole merely disables it, so a choice made before
  // the control was switched on survives.
  if (!refMogelijk_) statMetRefDBCBx_->setChecked(false);
  ZetKontrole();
  // Start is offered only while the kind's table is open.
  startBtn_->setEnabled(HorFilterVan(soort_).Tabel().IsOpen());
}

void TFQ5StatOverzicht::ZetKontrole() {
  const bool aan = kontroleCBx_->isChecked();
  // The control wins: the reference option waits (keeping its choice) while it is on.
  statMetRefDBCBx_->setEnabled(refMogelijk_ && !aan);
  for (QWidget* w : {static_cast<QWidget*>(replicatenLabel_), static_cast<QWidget*>(replicatenSpin_),
                     static_cast<QWidget*>(zaadLabel_), static_cast<QWidget*>(zaadSpin_)})
    w->setEnabled(aan);
}

TStatOpdracht TFQ5StatOverzicht::Opdracht() const {
  TStatOpdracht opdracht;
  opdracht.Soort = soort_;
  opdracht.PlaneetHuizen = plaHuisCBx_->isChecked();
  // Example: control and reference both checked give MetKontrole true and MetReferentie false; a
  // checked but disabled reference box also gives false.
  opdracht.MetKontrole = kontroleCBx_->isChecked();
  // The control wins: with it the reference is not counted at all.
  opdracht.MetReferentie =
      !opdracht.MetKontrole && statMetRefDBCBx_->isEnabled() && statMetRefDBCBx_->isChecked();
  opdracht.Replicaten = replicatenSpin_->value();
  opdracht.Zaad = static_cast<std::uint64_t>(zaadSpin_->value());
  return opdracht;
}

bool TFQ5StatOverzicht::StartStatOverzichtBtnClick() {
  const TStatOpdracht opdracht = Opdracht();
  // A reference folder that holds no database would only leave the report unwritten.
  if (opdracht.MetReferentie && !IsDatabank(Instellingen.RefDatabase)) {
    // The folder's path goes on a second line of the message; returning here skips both the report
    // and Klaar.
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("RefGeenDatabank") + "\n" + Instellingen.RefDatabase, "");
    return false;
  }
  // The overview sets its own margins and footer; the messages of a failure are its own.
  const bool gemaakt = RapportOpdrachtIndienGeschreven(
      {}, [&opdracht](TRTFUitBestand& uit) { return MaakStatOverzicht(opdracht, uit); },
      StatOverzichtHelp);
  // Klaar runs whether or not the report was written, so the page refreshes after any attempt that
  // got past the reference check.
  if (Klaar) Klaar();
  return gemaakt;
}

}  // namespace orvan
