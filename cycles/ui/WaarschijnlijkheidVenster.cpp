/*
 * Shows a modal report with a histogram picture above a read-only text of the report lines and a
 * Close button, and returns once the window is closed.
 */
#include "cycles/ui/WaarschijnlijkheidVenster.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/LangUtils.h"

namespace orvan {

void ToonWaarschijnlijkheidsRapport(QWidget* ouder, const QImage& histogram, const QStringList& regels) {
  QDialog venster(ouder);
  venster.setObjectName("WaarschijnlijkheidsRapport");
  venster.setWindowTitle(QString::fromStdString(Vertaal("Waarschijnlijkheidsanalys")));
  // The layout and widgets are children of the stack dialog and are freed when it goes out of
  // scope on return.
  auto* laag = new QVBoxLayout(&venster);
  auto* beeld = new QLabel(&venster);
  beeld->setObjectName("Histogram");
  beeld->setAlignment(Qt::AlignCenter);
  // The 1000-pixel picture at half size keeps the window on a laptop screen.
  beeld->setPixmap(QPixmap::fromImage(histogram.scaled(500, 500, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  laag->addWidget(beeld);
  auto* tekst = new QPlainTextEdit(&venster);
  tekst->setObjectName("Rapport");
  tekst->setReadOnly(true);
  // Each string in the list becomes one line of the report.
  tekst->setPlainText(regels.join(QLatin1Char('\n')));
  tekst->setMinimumHeight(200);
  laag->addWidget(tekst);
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Close, &venster);
  // Close emits rejected, which ends exec below.
  QObject::connect(knoppen, &QDialogButtonBox::rejected, &venster, &QDialog::reject);
  laag->addWidget(knoppen);
  venster.exec();
}

}  // namespace orvan
