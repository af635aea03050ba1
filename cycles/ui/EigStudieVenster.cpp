// The program's one property study wizard.

#include <memory>

#include "cycles/ui/EigStudie.h"

namespace orvan {

namespace {

// A function-local static, so the one window is created lazily and shared by every function below.
std::unique_ptr<TFQ5EigStudie>& Venster() {
  static std::unique_ptr<TFQ5EigStudie> venster;
  return venster;
}

}  // namespace

void MaakEigStudie(QWidget* ouder) {
  // A later call keeps the existing window and its first parent until VrijEigStudie frees it.
  if (!Venster()) Venster() = std::make_unique<TFQ5EigStudie>(ouder);
}

void VrijEigStudie() { Venster().reset(); }

TFQ5EigStudie* EigStudie() { return Venster().get(); }

void ToonEigStudie() {
  MaakEigStudie();
  TFQ5EigStudie* v = EigStudie();
  v->show();
  v->raise();
  v->activateWindow();
}

}  // namespace orvan
