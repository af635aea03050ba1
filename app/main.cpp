// orvan: the desktop program. It takes no arguments; everything it needs is in its program folder.
// Only --version and --help are answered, on standard output and without opening a window.

#include <QApplication>
#include <QIcon>
#include <cstring>
#include <iostream>

#include "OrvanVersie.h"
#include "app/StartProgramma.h"
#include "shell/ui/DesktopInteraktie.h"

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
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(orvan::OrvanToepassingsId)));
  orvan::TDesktopInteraktie interaktie;
  return orvan::VoerProgrammaUit(interaktie);
}
