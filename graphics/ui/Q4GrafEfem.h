#pragma once
// The window of the rectangular charts (graphic ephemeris, transit concentration chart, linear
// charts): the graphic output window with a cursor line that the keys move, whose label shows the
// date (or the chart's text) under it. For the graphic ephemeris it owns the options dialog, which
// its popup menu opens again; a changed option marks the curves for recomputation.

#include <memory>

#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/Kursorlijn.h"

class QAction;

namespace orvan {

class TGrEfTekObjekt;
class TQ4GrEfOptForm;
class TRechthoekTekObjekt;

class TQ4GrafEfemForm : public TGrafUitvoerForm {
  Q_OBJECT

 public:
  explicit TQ4GrafEfemForm(QWidget* parent = nullptr);
  ~TQ4GrafEfemForm() override;

  // The chart to show (not owned); a graphic ephemeris gets the options item in the popup menu.
  void ZetRechthoek(TRechthoekTekObjekt* tekening, TGrEfTekObjekt* grafEfem = nullptr);
  // The options step of the graphic ephemeris: the dialog preset from the object; on OK its
  // choices are stored and, when anything changed, the window is marked for recomputation.
  // False on Cancel (or without a graphic ephemeris).
  bool Opties();
  bool MoetHerberekenen() const { return herberekenen_; }

  // Draws the chart when marked for recomputation (or when the size changed) and places the
  // cursor line.
  void Teken() override;

  TKursorlijn& Kursor() { return kursor_; }
  TQ4GrEfOptForm& OptieDialoog() const { return *opties_; }
  QAction* OptieActie() const { return optieActie_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TRechthoekTekObjekt* rechthoek_ = nullptr;
  TGrEfTekObjekt* grafEfem_ = nullptr;
  std::unique_ptr<TQ4GrEfOptForm> opties_;
  TKursorlijn kursor_;
  QAction* optieActie_;
  bool herberekenen_ = true;
  QSize getekendFormaat_;
};

}  // namespace orvan
