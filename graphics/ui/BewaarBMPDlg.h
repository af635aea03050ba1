#pragma once
// Saving and printing a drawing object from its output window. The save dialog asks a file name
// and a size in pixels; the picture is drawn anew at that size (graphics/BeeldExport.h) and saved
// as BMP or GIF, or as PNG, SVG or PDF when the name ends so. Printing draws the object onto the
// printer page inside the margins of the settings, with black/white inversion suspended and the
// monochrome flag as MonokroomPrint says.

#include <cstdint>
#include <string>

#include "shell/ui/BasisDialoog.h"

class QLineEdit;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QWidget;

namespace orvan {

class TTekenObjekt;

inline constexpr std::int32_t HelpBewaarTekening = 3972;

// The save dialog: a file name edit with a browse button, and the width and height in pixels
// (10..10000 each).
class TBewaarBMPDlg : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TBewaarBMPDlg(QWidget* parent = nullptr);

  QLineEdit* NaamEdit() const { return naamEdit_; }
  QPushButton* BladerBtn() const { return bladerBtn_; }
  QSpinBox* BreedteEdit() const { return breedteEdit_; }
  QSpinBox* HoogteEdit() const { return hoogteEdit_; }

  // The browse button: a save-file dialog on the current name, default extension "bmp", GIF and
  // bitmap filters; the chosen name goes into the edit.
  void BladerBtnClick();

 protected:
  void Labels() override;

 private:
  QLineEdit* naamEdit_;
  QPushButton* bladerBtn_;
  QSpinBox* breedteEdit_;
  QSpinBox* hoogteEdit_;
  QLabel* naamLabel_;
  QLabel* breedteLabel_;
  QLabel* hoogteLabel_;
};

// Asks name and size. OK with an empty name, Cancel, or Cancel to the overwrite question: false.
// A name gets ".gif" appended unless it contains ".gif" or ".bmp" or ends in ".png", ".svg" or
// ".pdf" (any letter case). An existing file asks "BestandOverschrijven": No shows the dialog again
// with the name as typed.
bool VraagBestandEnMaten(std::string& naam, int& breedte, int& hoogte, QWidget* parent = nullptr);

// The save command of the output window: proposes the report folder + title at 1200 pixels wide
// and the screen's proportions, asks, draws and saves. False when nothing was saved.
bool BewaarTekening(QWidget& venster, TTekenObjekt& tekening);

// Draws the object onto `printer` (the document already set up) inside the margins of the
// settings: inversion off, the monochrome flag from MonokroomPrint, both restored afterwards.
// False when the printer could not be started.
bool DrukAf(QPrinter& printer, TTekenObjekt& tekening);

// The print command: the print dialog, then the wait message "AfdrukWordtVoorbereid", the
// orientation of AfdrukLandscape, and DrukAf; the window is busy meanwhile.
bool DrukTekeningAf(QWidget& venster, TTekenObjekt& tekening);

}  // namespace orvan
