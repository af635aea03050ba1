/*
 * Presents a TPelqTabel to Qt views as a flat table model. The model registers itself as an
 * observer of the table for its whole lifetime, and turns the table's paired notifications into
 * Qt's begin/end calls for reset, row removal and row insertion. Cells are read on demand through
 * WaardeOp. Captions set with ZetTitel take precedence over the field names.
 */
#include "database/ui/HorTabelModel.h"

#include "shell/LangUtils.h"

namespace orvan {

// The table is held by reference and is told about this model here and again in the destructor, so
// it must outlive the model.
THorTabelModel::THorTabelModel(TPelqTabel& tabel, QObject* parent)
    : QAbstractTableModel(parent), tabel_(tabel) {
  tabel_.VoegWaarnemerToe(this);
}

THorTabelModel::~THorTabelModel() { tabel_.VerwijderWaarnemer(this); }

void THorTabelModel::ZetTitel(int veld, const QString& titel) {
  titels_[veld] = titel;
  emit headerDataChanged(Qt::Horizontal, veld, veld);
}

int THorTabelModel::rowCount(const QModelIndex& ouder) const {
  // A closed table reports zero rows and zero columns, so views show nothing and never reach
  // WaardeOp; a valid parent means a child level, which a flat table does not have.
  if (ouder.isValid() || !tabel_.IsOpen()) return 0;
  return tabel_.AantalRecords();
}

int THorTabelModel::columnCount(const QModelIndex& ouder) const {
  if (ouder.isValid() || !tabel_.IsOpen()) return 0;
  return tabel_.AantalVelden();
}

QVariant THorTabelModel::data(const QModelIndex& index, int rol) const {
  // Stale or out-of-range indexes return an empty QVariant instead of reading past the table.
  if (!index.isValid() || rol != Qt::DisplayRole || index.row() >= rowCount() ||
      index.column() >= columnCount())
    return {};
  const TVeldWaarde w = tabel_.WaardeOp(index.row(), index.column());
  if (w.IsLeeg()) return QString();
  // Flags (calendar, clock time, selection) read as yes or no in the current language.
  if (tabel_.Veld(index.column()).soort == TVeldSoort::Boolean)
    return QString::fromStdString(Vertaal(w.AlsBool() ? "Yes" : "No"));
  return QString::fromStdString(w.AlsTekst());
}

QVariant THorTabelModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
  if (rol != Qt::DisplayRole) return {};
  // Row headers count from 1, so row 0 shows as 1.
  if (richting == Qt::Vertical) return sectie + 1;
  if (const auto it = titels_.find(sectie); it != titels_.end()) return it->second;
  if (sectie >= 0 && sectie < columnCount()) return QString::fromStdString(tabel_.Veld(sectie).naam);
  return {};
}

// Each Voor call opens the Qt begin call that the matching Na call closes; remove and insert
// always cover the single row at that position.
void THorTabelModel::VoorHerladen() { beginResetModel(); }
void THorTabelModel::NaHerladen() { endResetModel(); }
void THorTabelModel::VoorRijWeg(int positie) { beginRemoveRows({}, positie, positie); }
void THorTabelModel::NaRijWeg() { endRemoveRows(); }
void THorTabelModel::VoorRijBij(int positie) { beginInsertRows({}, positie, positie); }
void THorTabelModel::NaRijBij() { endInsertRows(); }

void THorTabelModel::RijGewijzigd(int positie) {
  // The max keeps the last column at 0 or above, so a table with no fields still yields the range
  // 0..0 rather than -1.
  emit dataChanged(index(positie, 0), index(positie, std::max(0, columnCount() - 1)));
}

void THorTabelModel::HuidigeGewijzigd(int positie) { emit HuidigeVerplaatst(positie); }

}  // namespace orvan
