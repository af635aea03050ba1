/*
 * Adds a cursor line and an optional options step to the graphic output window. Opties sets
 * herberekenen_ when the dialog changes anything. Teken redraws only when that flag is set or the
 * size changed, then refits the cursor line. paintEvent draws the line over the finished picture.
 */
#include "graphics/ui/Q4GrafEfem.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "graphics/GrEfTekObjekt.h"
#include "graphics/ui/Q4GrEfOptForm.h"
#include "shell/LangUtils.h"

namespace orvan {

TQ4GrafEfemForm::TQ4GrafEfemForm(QWidget* parent)
    : TGrafUitvoerForm(parent),
      opties_(std::make_unique<TQ4GrEfOptForm>(this)),
      kursor_(this),
      optieActie_(new QAction(this)) {
  setObjectName("Q4GrafEfemForm");
  optieActie_->setObjectName("OptiesGrafEf1");
  optieActie_->setVisible(false);
  // The options item goes before the action at index 3. With fewer actions, value() gives null and
  // insertAction appends the item instead.
  PopupMenu()->insertAction(PopupMenu()->actions().value(3), optieActie_);
  connect(optieActie_, &QAction::triggered, this, [this] {
    if (Opties() && herberekenen_) Teken();
  });
}

TQ4GrafEfemForm::~TQ4GrafEfemForm() = default;

void TQ4GrafEfemForm::ZetRechthoek(TRechthoekTekObjekt* tekening, TGrEfTekObjekt* grafEfem) {
  rechthoek_ = tekening;
  grafEfem_ = grafEfem;
  kursor_.ZetTekening(tekening);
  optieActie_->setVisible(grafEfem != nullptr);
  optieActie_->setText(QString::fromStdString(Vertaal("OptiesVoorGrafEf")));
  herberekenen_ = true;
  ZetTekening(tekening);
}

bool TQ4GrafEfemForm::Opties() {
  if (!grafEfem_) return false;
  opties_->Laad(*grafEfem_);
  if (opties_->exec() != QDialog::Accepted) return false;
  if (opties_->Bewaar(*grafEfem_)) herberekenen_ = true;
  return true;
}

void TQ4GrafEfemForm::Teken() {
  if (!herberekenen_ && size() == getekendFormaat_) return;
  TGrafUitvoerForm::Teken();
  herberekenen_ = false;
  getekendFormaat_ = size();
  kursor_.NaTekenen();
  // Moving to the current offset refreshes the label and calls the change callback with the
  // fraction for the new width.
  kursor_.Verplaats(kursor_.Offset());
}

void TQ4GrafEfemForm::keyPressEvent(QKeyEvent* event) {
  // While the picture is being drawn, keys skip the cursor line so the base window still gets
  // them.
  if (!Bezig() && kursor_.Toets(event->key())) return;
  TGrafUitvoerForm::keyPressEvent(event);
}

void TQ4GrafEfemForm::paintEvent(QPaintEvent* event) {
  TGrafUitvoerForm::paintEvent(event);
  if (Beeld().isNull() || Bezig()) return;
  QPainter p(this);
  kursor_.Teken(p);
}

}  // namespace orvan
