#pragma once
// The choices of a CSV export on the administration page: the table, the selected records only,
// the chart factors and the separator. OK asks for the file and writes it.

#include "database/CsvExport.h"
#include "shell/ui/BasisDialoog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace orvan {

inline constexpr std::int32_t CsvExportHelpContext = 3730;

class TCsvExportDialoog : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TCsvExportDialoog(QWidget* parent = nullptr);
  TCsvExportOpties Opties() const;

  QCheckBox* FactorenKeuze() const { return factoren_; }

 protected:
  void Labels() override;

 private:
  QGroupBox* tabelGroep_;
  QRadioButton* geboortes_;
  QRadioButton* momenten_;
  QRadioButton* relaties_;
  QCheckBox* geselecteerd_;
  QCheckBox* factoren_;
  QLabel* scheidingLabel_;
  QComboBox* scheiding_;
};

// The dialog, the file chooser and the export, with a message of the result.
void ExporteerCsvMetDialoog(TQ4DataModule& dm, QWidget* ouder);

}  // namespace orvan
