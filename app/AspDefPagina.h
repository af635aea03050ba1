#pragma once
// The aspect table page of the preferences: the rows of "aspekten.db" in a grid, and below it the
// current row's angle, orb, name in the current language, colour, line width and symbol bitmap.
// The table is edited in memory and written by the dialog on OK (shell/AspektenTabel.h), so that
// Cancel leaves the file as it was. A row is posted when another row is chosen, a row is added or
// OK is pressed: an invalid angle or orb shows "HoekOfOrbFout" and keeps the row in edit with the
// focus on the angle; a name that another row has in the current language shows
// "AspektNaamDubbel" and keeps the row in edit with the focus on the name. Rows can be added,
// removed and moved up or down. A table that cannot be read or is read-only is shown without
// editing.

#include <string>
#include <vector>

#include "shell/AspektenTabel.h"
#include "app/VoorkeurPagina.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvan {

class TAspDefPagina : public TVoorkeurPagina {
  Q_OBJECT

 public:
  static constexpr std::int32_t Help = 5002;
  static constexpr const char* HelpSleutel = "AspDef";
  explicit TAspDefPagina(QWidget* parent = nullptr);

  // Reads the table from the program folder (the settings record holds none of it).
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen&) const override {}
  // Posts the row in edit.
  bool Controleer() override;
  void Labels() override;

  // Posts the row in edit: false (after the message) when its angle or orb is invalid or its name
  // is another row's.
  bool Post();
  // Adds a row after the last (refused with "TeveelAspekten" at 40 rows) and makes it current.
  bool Toevoegen();
  // Removes the current row.
  void Verwijder();
  // Moves the current row one place up (stap -1) or down (stap 1), after posting it; false at the
  // end of the table or when the row cannot be posted.
  bool Verplaats(int stap);
  void KleurKlik();
  void BitmapKlik();

  // The table could be read and may be written.
  bool Bewerkbaar() const { return bewerkbaar_; }
  // The table could be read when the page was loaded (it may still be read-only).
  bool Leesbaar() const { return leesbaar_; }
  // The rows as edited, and whether they differ from the file.
  const std::vector<TAspektRij>& Rijen() const { return rijen_; }
  bool Gewijzigd() const { return rijen_ != origineel_; }
  bool InBewerking() const { return inBewerking_; }
  int HuidigeRij() const { return huidig_; }
  void KiesRij(int rij);

  QTableWidget* Grid;
  QLineEdit* Hoek;
  QLineEdit* Orb;
  QLineEdit* Naam;
  TKeuzeGroep* Dikte;
  QLabel* Staal;
  QPushButton* KleurBtn;
  QLabel* Beeld;
  QLabel* BitmapNaam;
  QPushButton* BitmapBtn;
  QPushButton* ToevoegBtn;
  QPushButton* VerwijderBtn;
  QPushButton* OmhoogBtn;
  QPushButton* OmlaagBtn;
  QLabel* Status;

 private:
  void VulGrid();
  void VulRij(int rij);
  void ToonHuidige();
  void ZetBewerkbaar(bool aan);
  void GridRijGewisseld(int rij);
  void Bewerkt();
  // Another row whose name in the current language is the given one, -1 when there is none.
  int RijMetNaam(const QString& naam) const;

  std::vector<TAspektRij> rijen_;
  std::vector<TAspektRij> origineel_;
  std::string leesFout_;
  bool alleenLezen_ = false;
  bool leesbaar_ = false;
  bool bewerkbaar_ = false;
  bool inBewerking_ = false;
  bool vullen_ = false;
  int huidig_ = -1;
};

}  // namespace orvan
