#pragma once
// The option dialogs of the reference data generators: TQ4RefBestOptForm for natal charts (period,
// number, spread, start date, place from the place list, constellation; help 7210) and
// TQ4MomRefBestOptForm for events (period, number per horoscope, spread, start age, constellation,
// the current database or its copy; help 7220). OK stays disabled while an entry is invalid.

#include "database/RefGenerator.h"
#include "shell/ui/BasisDialoog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvan {

class TQ4RefBestOptForm : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TQ4RefBestOptForm(QWidget* parent = nullptr);

  QLineEdit* DagenEdit() const { return dagen_; }
  QLineEdit* AantalEdit() const { return aantal_; }
  QLineEdit* StartEdit() const { return start_; }
  QRadioButton* WillekeurigKeuze() const { return willekeurig_; }
  QCheckBox* KonstellatieBox() const { return konstBox_; }

  // The entries; empty when valid, else why not.
  virtual std::string Toets() const;
  TGenOpties Opties() const;
  TDatumRec StartDatum() const;
  const PlaatsRec& Plaats() const { return plaats_; }
  void ZetPlaats(const PlaatsRec& p);
  // The constellation as chosen in the constellation dialog (the check box caption follows it).
  void ZetKonstellatie(const TGenKonstellatie& k);

 protected:
  void Labels() override;
  void WerkBij();
  QLabel* Label(QLabel*& label, QWidget* veld);
  QGroupBox* spreiding_;
  QLabel* dagenLabel_ = nullptr;
  QLabel* aantalLabel_ = nullptr;
  QLabel* startLabel_ = nullptr;
  QLabel* plaatsLabel_ = nullptr;
  QLineEdit* dagen_;
  QLineEdit* aantal_;
  QRadioButton* regelmatig_;
  QRadioButton* willekeurig_;
  QLineEdit* start_;
  QPushButton* plaatsBtn_;
  QCheckBox* konstBox_;
  PlaatsRec plaats_;
  TGenKonstellatie konst_;

 private:
  void KonstellatieGeklikt(bool aan);
};

class TQ4MomRefBestOptForm : public TQ4RefBestOptForm {
  Q_OBJECT

 public:
  explicit TQ4MomRefBestOptForm(QWidget* parent = nullptr);

  QLineEdit* LeeftijdEdit() const { return leeftijd_; }
  QRadioButton* KopieKeuze() const { return kopie_; }
  std::string Toets() const override;
  double StartJaren() const;
  bool NaarKopie() const;

 protected:
  void Labels() override;

 private:
  QLabel* leeftijdLabel_ = nullptr;
  QLineEdit* leeftijd_;
  QGroupBox* doel_;
  QRadioButton* huidige_;
  QRadioButton* kopie_;
};

}  // namespace orvan
