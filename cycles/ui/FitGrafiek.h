#pragma once
// The graph window of a fit: the graphic output window with the fit drawing, whose popup menu also
// lists the fitted parameters of the harmonic fitter ("Show parameters"), and the parameter window.

#include <QDialog>

#include "graphics/ui/GrafUitvoer.h"

class QAction;
class QTableWidget;

namespace orvan {

class TAstroFitTekObjekt;
class TSinusHarmFitter;

// The "Parameters" tool window: a grid of 3 columns (80, 120 and 120 pixels), 100 rows of 20
// pixels, no fixed rows. Row 0 "harmonic", "cosine coefficient", "phase"; row 1 "0 (avg.)" and
// p1; row k + 1 the harmonic k, p(2k) and p(2k + 1); numbers as "%g".
class TQ4FitParamsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TQ4FitParamsForm(QWidget* parent = nullptr);
  void Vul(const TSinusHarmFitter& fitter);
  QTableWidget* Rooster() const { return rooster_; }

 private:
  QTableWidget* rooster_;
};

class TFitGrafUitvoerForm : public TGrafUitvoerForm {
  Q_OBJECT

 public:
  explicit TFitGrafUitvoerForm(QWidget* parent = nullptr);

  // The fitter whose parameters "Show parameters" lists (not owned).
  TSinusHarmFitter* Fitter = nullptr;

  // Opens the parameter window modally; it is freed when closed.
  void ToonParametersClick();
  QAction* ParameterActie() const { return parameterActie_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* parameterActie_;
};

// The fit drawing in the fit graph window, modally, with help context 3400.
void ToonFitGrafiek(QWidget* ouder, TAstroFitTekObjekt& tekening, TSinusHarmFitter& fitter);

}  // namespace orvan
