#include "app/VoorkeurenDlg.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "app/AspDefPagina.h"
#include "app/FQ5_Voorkeuren.h"
#include "app/VoorkeurenToepassen.h"

namespace orvan {

TVoorkeurenDlg::TVoorkeurenDlg(QWidget* parent)
    : TBasisDialoogForm(parent), frame_(new TFQ5Voorkeuren(Inhoud())) {
  setObjectName("VoorkeurenDlg");
  auto* l = new QVBoxLayout(Inhoud());
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(frame_);
  ZetHelpContext(VoorkeurenHelp);
  resize(920, 640);
  connect(frame_, &TFQ5Voorkeuren::PaginaGewisseld, this,
          [this](std::int32_t help) { ZetHelpContext(help); });
  Labels();
}

bool TVoorkeurenDlg::Toon(QWidget* parent) {
  TVoorkeurenDlg dlg(parent);
  return dlg.exec() == QDialog::Accepted;
}

void TVoorkeurenDlg::showEvent(QShowEvent* event) {
  // Only when the dialog is opened, not when the window system shows it again: edits stay.
  if (!event->spontaneous()) {
    frame_->Laad(Instellingen);
    ZetHelpContext(frame_->HelpContext());
  }
  TBasisDialoogForm::showEvent(event);
}

bool TVoorkeurenDlg::MagSluiten() {
  if (!frame_->Controleer()) return false;
  TInstellingen nieuw = Instellingen;
  frame_->Bewaar(nieuw);
  const TAspDefPagina* asp = frame_->AspDef();
  if (asp->Bewerkbaar() && asp->Gewijzigd()) {
    std::string fout;
    if (!BewaarAspektTabel(asp->Rijen(), fout)) {
      // The table is left as it was; the user chooses whether the rest goes ahead without it.
      if (Meldingen().Vraag(Vertaal("Fout"), VulIn(Vertaal("AspektenNietBewaard"), fout),
                            TAspDefPagina::HelpSleutel) != TAntwoord::Ja)
        return false;
    }
  }
  PasVoorkeurenToe(nieuw, asp->Leesbaar());
  return true;
}

void TVoorkeurenDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(QString::fromStdString(Vertaal("Voorkeuren")));
  // The dialog is built in the base constructor before the frame exists.
  if (frame_) frame_->Labels();
}

}  // namespace orvan
