/*
 * Opens a report file outside the program. When the WordpadUitvoer setting is on and LibreOffice
 * Writer is found, Writer is started detached in the report folder with the file's name. Otherwise
 * the desktop's default application opens the file. OpenBewaardRapport lets the user pick a report
 * first, then follows the same path.
 */
#include "reports/ui/ToonRapport.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <filesystem>
#include <vector>

#include "reports/RTFBestanden.h"
#include "reports/RTFRapport.h"
#include "shell/ui/BestandSelekt.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

QString ZoekTekstverwerker(QStringList& extraArgumenten) {
  // Cleared first so no stale arguments remain when no program is found. "lowriter" needs no extra
  // argument; the general launchers need "--writer".
  extraArgumenten.clear();
  const QString lowriter = QStandardPaths::findExecutable(QStringLiteral("lowriter"));
  if (!lowriter.isEmpty()) return lowriter;
  for (const char* naam : {"libreoffice", "soffice"}) {
    const QString pad = QStandardPaths::findExecutable(QString::fromLatin1(naam));
    if (!pad.isEmpty()) {
      extraArgumenten << QStringLiteral("--writer");
      return pad;
    }
  }
  return {};
}

TRapportOpener RapportOpener(bool wordpadUitvoer, const QString& woordverwerker,
                             const QString& bestand) {
  TRapportOpener o;
  o.map = QString::fromStdString(RapportMap());
  // A word processor is used only when the setting is on and one was found. In every other case
  // tekstverwerker stays false and the default application is used.
  if (wordpadUitvoer && !woordverwerker.isEmpty()) {
    o.tekstverwerker = true;
    o.programma = woordverwerker;
    o.argumenten << bestand;
  }
  return o;
}

bool ToonRapport() { return ToonRapport(RapportBestand()); }

bool ToonRapport(const std::string& pad) {
  QStringList extra;
  const QString woordverwerker = Instellingen.WordpadUitvoer ? ZoekTekstverwerker(extra) : QString();
  // Writer gets only the file name and resolves it against the working folder, so `pad` must lie
  // in the report folder.
  const QString bestand = QString::fromStdString(std::filesystem::path(pad).filename().string());
  TRapportOpener o = RapportOpener(Instellingen.WordpadUitvoer, woordverwerker, bestand);
  bool gelukt = false;
  if (o.tekstverwerker) {
    gelukt = QProcess::startDetached(o.programma, extra + o.argumenten, o.map);
  } else {
    gelukt = QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(pad)));
  }
  if (!gelukt)
    Meldingen().Melding(Vertaal("Fout"), Vertaal("GeenRTFToepassing"), "UitvoerViaRapport");
  return gelukt;
}

bool OpenBewaardRapport() {
  const std::vector<std::string> bewaard = BewaardeRapporten();
  // Starts the chooser at the last kept report, or at the folder alone when none is kept. The
  // report opened is `pad` as KiesBestand leaves it.
  std::string pad = RapportMap() + (bewaard.empty() ? std::string() : bewaard.back());
  if (!KiesBestand(false, true, pad, 255, Vertaal("OpenBewaardRapport"),
                   Vertaal("GeenBewaardRapport"), "rtf", THelpOnderwerp("UitvoerViaRapport")))
    return false;
  return ToonRapport(pad);
}

}  // namespace orvan
