/*
 * Keeps a vertical line over a rectangular chart with a label that follows it. NaTekenen sets the
 * range from the chart's width after each drawing. Verplaats, also reached through Toets, clamps
 * the move, repaints the old and new column and updates the label. The window's paint code then
 * calls Teken to draw the line inverted over the picture.
 */
#include "graphics/ui/Kursorlijn.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "graphics/RechthoekTekObjekt.h"

namespace orvan {

// The label's height is fixed so ZetLabel can place it flush with the window's bottom edge.
TKursorlijn::TKursorlijn(QWidget* venster) : venster_(venster), label_(new QLabel(venster)) {
  label_->setObjectName("KursorLabel");
  label_->setFixedHeight(13);
  label_->setAutoFillBackground(true);
  QPalette pal = label_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  label_->setPalette(pal);
  QFont f = label_->font();
  f.setPixelSize(11);
  label_->setFont(f);
  label_->setAlignment(Qt::AlignCenter);
  label_->hide();
}

void TKursorlijn::NaTekenen() {
  if (!tekening_) return;
  // A chart 200 pixels wide gives a largest offset of 199. A width of 0 gives 0, and then Fractie
  // is 0.
  grootste_ = std::max(0, tekening_->PixelBreedte() - 1);
  offset_ = std::clamp(offset_, 0, grootste_);
  ZetLabel();
  label_->show();
}

void TKursorlijn::Verplaats(int offset) {
  offset = std::clamp(offset, 0, grootste_);
  // Each column is repainted as a 3-pixel strip around it. With Links 40 and a move from 5 to 10,
  // the strips are 44..46 and 49..51.
  if (tekening_) {
    // The old and the new column are repainted; the line is drawn over the picture there.
    for (int x : {tekening_->Links + offset_, tekening_->Links + offset})
      venster_->update(x - 1, 0, 3, venster_->height());
  }
  offset_ = offset;
  ZetLabel();
  if (Ingeschakeld && BijVerandering) BijVerandering(Fractie());
}

bool TKursorlijn::Toets(int toets) {
  switch (toets) {
    case Qt::Key_PageUp: Verplaats(offset_ - 10); return true;
    case Qt::Key_PageDown: Verplaats(offset_ + 10); return true;
    case Qt::Key_End: Verplaats(grootste_); return true;
    case Qt::Key_Home: Verplaats(0); return true;
    case Qt::Key_Left: Verplaats(offset_ - 1); return true;
    case Qt::Key_Right: Verplaats(offset_ + 1); return true;
    default: return false;
  }
}

void TKursorlijn::Teken(QPainter& p) const {
  // A chart at most one pixel wide gets no line.
  if (!tekening_ || grootste_ <= 0) return;
  p.save();
  // Inverting the destination keeps the line visible on any background colour.
  p.setCompositionMode(QPainter::RasterOp_NotDestination);
  p.setPen(QPen(Qt::black, 1));
  const int x = tekening_->Links + offset_;
  for (const auto& [boven, onder] : tekening_->KursorSpannen()) p.drawLine(x, boven, x, onder);
  p.restore();
}

void TKursorlijn::ZetLabel() {
  if (!tekening_) return;
  const QString tekst = QString::fromStdString(tekening_->TekstBijFractie(Fractie()));
  label_->setText(tekst);
  // Eight pixels are added to the text's width. The label is centred on the line and kept inside
  // the window: width 60 at column 140 starts at 110.
  const int breedte = label_->fontMetrics().horizontalAdvance(tekst) + 8;
  label_->setFixedWidth(breedte);
  const int x = tekening_->Links + offset_ - breedte / 2;
  label_->move(std::clamp(x, 0, std::max(0, venster_->width() - breedte)),
               venster_->height() - label_->height());
}

}  // namespace orvan
