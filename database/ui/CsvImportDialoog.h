#pragma once
// The CSV import dialog of the administration page: the file's separator (sniffed, and changeable)
// and encoding, the column map (a field per column, loaded from and saved to a map file) and the
// first ten rows as they will be stored, before anything is written. OK imports: properties the
// natal table lacks are added after a question, and the audit is kept for the caller to show.

#include <optional>
#include <string>

#include "database/CsvImport.h"
#include "shell/ui/BasisDialoog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orvan {

class TQ4DataModule;

inline constexpr std::int32_t CsvImportHelpContext = 3720;

class TCsvImportDialoog : public TBasisDialoogForm {
  Q_OBJECT

 public:
  TCsvImportDialoog(TQ4DataModule& dm, const std::string& pad, QWidget* parent = nullptr);

  // The audit of the import OK ran (none before, or when it was refused as a whole).
  const std::optional<TCsvAudit>& Audit() const { return audit_; }
  const TCsvKaart& Kaart() const { return kaart_; }
  // Replaces the map by the entries of a map text (as saved), and shows the preview again.
  bool LaadKaart(const std::string& tekst, std::string& fout);

  QComboBox* ScheidingKeuze() const { return scheiding_; }
  QComboBox* CoderingKeuze() const { return codering_; }
  QTableWidget* KaartTabel() const { return kaartTabel_; }
  QTableWidget* VoorbeeldTabel() const { return voorbeeld_; }

 protected:
  bool MagSluiten() override;
  void Labels() override;

 private:
  void LeesBestand();
  void VulKaartTabel();
  void ToonVoorbeeld();
  void KaartLadenClick();
  void KaartBewarenClick();

  TQ4DataModule& dm_;
  std::string pad_;
  TCsvBestand bestand_;
  TCsvKaart kaart_;
  TCsvOpzoeken opzoeken_;
  std::optional<TCsvAudit> audit_;
  QLabel* bestandLabel_;
  QLabel* scheidingLabel_;
  QComboBox* scheiding_;
  QLabel* coderingLabel_;
  QComboBox* codering_;
  QLabel* kaartLabel_;
  QTableWidget* kaartTabel_;
  QPushButton* ladenBtn_;
  QPushButton* bewarenBtn_;
  QLabel* voorbeeldLabel_;
  QTableWidget* voorbeeld_;
};

// Shows the audit of an import in the text output window.
void ToonCsvAudit(const TCsvAudit& audit);

}  // namespace orvan
