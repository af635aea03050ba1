#pragma once
// The report window of a probability analysis: the histogram picture above a read-only text.

#include <QImage>
#include <QStringList>

class QWidget;

namespace orvan {

// Modal; captioned with the text of "Waarschijnlijkheidsanalys".
void ToonWaarschijnlijkheidsRapport(QWidget* ouder, const QImage& histogram, const QStringList& regels);

}  // namespace orvan
