#pragma once
// Opening the running report (reports/RTFRapport.h) outside the program. With the setting
// WordpadUitvoer the word processor is started with "Noname.rtf" in the report folder: LibreOffice
// Writer when it is installed, else the desktop's default application for the file. Without the
// setting the desktop's default application opens it. When nothing can open it, the message
// "GeenRTFToepassing" is shown (title "Fout", help keyword "UitvoerViaRapport").

#include <QString>
#include <QStringList>
#include <string>

namespace orvan {

struct TRapportOpener {
  bool tekstverwerker = false;   // false: the desktop's default application
  QString programma;             // the word processor
  QStringList argumenten;        // passed as a list, never through a shell
  QString map;                   // working folder
};

// How the report `bestand` (a file in the report folder) is opened: `woordverwerker` is the word
// processor found (empty when none).
TRapportOpener RapportOpener(bool wordpadUitvoer, const QString& woordverwerker,
                             const QString& bestand = QStringLiteral("Noname.rtf"));

// The installed LibreOffice Writer ("lowriter", "libreoffice" or "soffice" with "--writer"), or an
// empty text.
QString ZoekTekstverwerker(QStringList& extraArgumenten);

// Opens the running report, or the report `pad`; false after the message when it could not be
// opened.
bool ToonRapport();
bool ToonRapport(const std::string& pad);

// Lets the user choose one of the reports in the report folder (those kept from earlier runs and
// the running one) and opens it; false when none was chosen or it could not be opened.
bool OpenBewaardRapport();

}  // namespace orvan
