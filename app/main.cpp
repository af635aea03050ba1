// orvan: the desktop program. It takes no arguments; everything it needs is in its program folder.
// Only --version and --help are answered, on standard output and without opening a window.

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstring>
#include <iostream>

#include "OrvanVersie.h"
#include "app/StartProgramma.h"
#include "shell/ui/DesktopInteraktie.h"

namespace {

// The application icon from the desktop's icon theme; when the theme lacks it (a prefix outside
// the theme's folders, or the build tree) the PNG renderings beside the program are used.
QIcon ToepassingsPictogram() {
  const QString id = QString::fromLatin1(orvan::OrvanToepassingsId);
  QIcon pictogram = QIcon::fromTheme(id);
  if (!pictogram.isNull()) return pictogram;
  const QString hicolor =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/");
  for (const int maat : {16, 32, 48, 64, 128, 256}) {
    const QString png =
        hicolor + QStringLiteral("%1x%1/apps/").arg(maat) + id + QStringLiteral(".png");
    if (QFileInfo::exists(png)) pictogram.addFile(png, QSize(maat, maat));
  }
  return pictogram;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--version")) {
    std::cout << "orvan " << orvan::OrvanVersie << '\n';
    return 0;
  }
  if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
    std::cout << "usage: orvan\n\nOrvan " << orvan::OrvanVersie
              << ", the astrology workstation. It takes no arguments and keeps its data in the\n"
                 "program folder: $ORVAN_HOME, else $XDG_DATA_HOME/orvan, else "
                 "~/.local/share/orvan.\nSee orvan(1); orvan-cli --help lists the command-line "
                 "tool's subcommands.\n";
    return 0;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(orvan::OrvanToepassingsId));
  QApplication::setWindowIcon(ToepassingsPictogram());
  orvan::TDesktopInteraktie interaktie;
  return orvan::VoerProgrammaUit(interaktie);
}
