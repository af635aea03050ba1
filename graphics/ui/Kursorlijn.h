#pragma once
// The cursor line of a rectangular chart window: a vertical line across the chart's graphs, drawn
// inverted over the picture, with a label at the bottom of the window that shows the chart's text
// for the line's position (the date, for a period chart). The keys move it: Page Up and Page Down
// by 10 pixels, Left and Right by 1, Home to the left edge, End to the right one.

#include <QObject>
#include <functional>

class QKeyEvent;
class QLabel;
class QPainter;
class QWidget;

namespace orvan {

class TRechthoekTekObjekt;

class TKursorlijn {
 public:
  // The label becomes a child of `venster`, hidden at first.
  explicit TKursorlijn(QWidget* venster);

  void ZetTekening(TRechthoekTekObjekt* tekening) { tekening_ = tekening; }
  // After a drawing: the largest offset becomes the pixel width − 1 and the line is kept inside.
  void NaTekenen();

  // Moves the line to `offset` pixels from the chart's left edge (kept within 0..largest): the
  // window repaints the old and new line, the label shows the text at the new position, and the
  // change callback is called when set and enabled.
  void Verplaats(int offset);
  // The keys of the line; true when the key was one of them.
  bool Toets(int toets);
  // The line over the picture, for each of the chart's graphs, in inversion.
  void Teken(QPainter& p) const;

  int Offset() const { return offset_; }
  int GrootsteOffset() const { return grootste_; }
  double Fractie() const { return grootste_ > 0 ? static_cast<double>(offset_) / grootste_ : 0; }
  QLabel* Label() const { return label_; }

  bool Ingeschakeld = true;
  // Called with the fraction 0..1 after every move while enabled.
  std::function<void(double fractie)> BijVerandering;

 private:
  void ZetLabel();

  QWidget* venster_;
  TRechthoekTekObjekt* tekening_ = nullptr;
  QLabel* label_;
  int offset_ = 0;
  int grootste_ = 0;
};

}  // namespace orvan
