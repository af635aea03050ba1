#pragma once
// The interpretation commands of the navigation page and the Extra menu: choosing an
// interpretation file of a kind in the current language, editing it in the desktop's text editor
// with a check of the edited file, and the complete interpretation report of the active charts.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "reports/BasisFrequentieRapport.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvan {

// Help context of the interpretation report window and of the file chooser.
inline constexpr std::int32_t HelpInterpretatie = 6006;
// The longest path the chooser gives.
inline constexpr std::size_t MaxInterpretatiePad = 255;

// The file chooser on the program folder's files of the kind (extension kind letter + TaalKode):
// with `nieuwToegestaan` a new name may be typed (caption "SelekteerOfNieuwe"), otherwise only a
// listed file is taken (caption "SelektInterprBest", "GeenBestGev" when there is none). The full
// path, or empty when the user cancels.
std::string KiesInterpretatieBestand(char soort, bool nieuwToegestaan);

// How the editor command opens a file; by default the desktop's application for the file
// (QDesktopServices), else the first graphical text editor installed (QProcess, the file as its
// argument); neither waits. Tests replace it. True when an editor started.
std::function<bool(const std::string& pad)>& OpenInEditor();

// The editor command of the Extra menu (kinds 'R', 'T', 'S', 'P', 'O', 'K'): a file is chosen (a
// new name allowed), created with the template line when missing, opened in the text editor, and
// a window offers the check of that file (non-modal, so that the user can edit meanwhile; also
// when no editor could be started, after a message). False when the user cancelled, the file
// could not be created or no editor started.
bool BewerkInterpretatieBestand(char soort, QWidget* ouder = nullptr);

// How the check window counts the base rates of a file's blocks: over the selected natal charts of
// the current database, or with `referentie` every natal chart of the reference database. The
// program, which owns the databases, sets it; fills `uit` (all but Bestand) and returns false
// (after its message) when it could not count. Unset, the window offers no base rates.
using TBasisFrequentieBron =
    std::function<bool(const std::vector<TVoorwaardeBlok>& blokken, bool referentie, TBasisFrequenties& uit)>;
TBasisFrequentieBron& BasisFrequentieBron();

// The window that checks one interpretation file on request and lists its errors; for a natal
// file (kind R) it also offers the base rates of its blocks, shown as a report (help context
// HelpBasisFrequenties).
class TIntBestandKontroleForm : public QDialog {
  Q_OBJECT

 public:
  TIntBestandKontroleForm(const std::string& pad, QWidget* ouder = nullptr);
  // Checks the file as it is on disk now and shows the result.
  void Kontroleer();
  // Counts the base rates of the file as it is on disk now and shows their report; false when
  // the file cannot be read, the source is unset or it could not count.
  bool BasisFrequenties();

  QPlainTextEdit* Uitslag() const { return uitslag_; }
  QPushButton* KontroleerBtn() const { return kontroleerBtn_; }
  QPushButton* BasisBtn() const { return basisBtn_; }
  QCheckBox* ReferentieCBx() const { return referentieCBx_; }

 private:
  std::string pad_;
  QLabel* uitleg_;
  QPlainTextEdit* uitslag_;
  QPushButton* kontroleerBtn_;
  QPushButton* basisBtn_;
  QCheckBox* referentieCBx_;
};

// The interpretation command of kind 'R', 'T', 'S', 'P', 'O', 'K', 't', 's' or 'p' on the active
// charts: a file is chosen (listed files only), the charts calculated (for 't', 's', 'p' the period
// list scanned, kept when it exists), and the report shown in the text window at help context 6006.
// An error of the file is shown and what was written before it is still shown. False when the
// user cancelled, a chart the kind needs is missing or cannot be calculated.
bool InterpretatieRapport(char soort);

}  // namespace orvan
