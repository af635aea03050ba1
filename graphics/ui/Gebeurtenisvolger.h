#pragma once
// The event follower: a small tool window beside a period chart that lists the events of the
// active natal horoscope (or, for the mundane chart, the natal horoscopes of the database) by
// their moment and follows the chart's cursor line both ways: when the line moves, the first row
// at or after its moment is selected and the window moves to the side of the screen away from the
// line; when the user selects a row, the line moves to that row's moment.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "horoscope/THorData.h"

class QTableWidget;

namespace orvan {

class TKursorlijn;
class TPeriodeTekObjekt;

// A row of the follower: the record's data and its moment (JD50, universal time).
struct TVolgerRij {
  THorData Data;
  double UT = 0;
};
// Where the rows come from: the events of natal record `natalNr` when `gebeurtenissen`, else the
// natal horoscopes; ordered by moment. The database installs it at start-up.
using TVolgerBron = std::function<std::vector<TVolgerRij>(bool gebeurtenissen, std::int32_t natalNr)>;
void ZetVolgerBron(TVolgerBron bron);

class TQ5GebeurtenisvolgerForm : public QWidget {
  Q_OBJECT

 public:
  // The follower of the events of natal record `natalNr` (`gebeurtenissen`), or of the births.
  TQ5GebeurtenisvolgerForm(bool gebeurtenissen, std::int32_t natalNr, QWidget* parent = nullptr);
  ~TQ5GebeurtenisvolgerForm() override;

  // Ties the follower to the cursor line of the chart's window, both ways.
  void Koppel(TKursorlijn& kursor, const TPeriodeTekObjekt& tekening);
  // Reads the rows from the source again.
  void Vernieuw();
  // The cursor is at `fractie` of the period: the first row at or after that moment is selected
  // (none after the last), and the window moves away from the line.
  void VolgKursor(double fractie);

  int AantalRijen() const;
  int GekozenRij() const;
  QTableWidget* Rooster() const { return rooster_; }

 private:
  void RijGekozen(int rij);
  void Labels();

  bool gebeurtenissen_;
  std::int32_t natalNr_;
  std::vector<TVolgerRij> rijen_;
  QTableWidget* rooster_;
  TKursorlijn* kursor_ = nullptr;
  const TPeriodeTekObjekt* tekening_ = nullptr;
  bool volgt_ = false;   // the selection is being set from the cursor
};

}  // namespace orvan
