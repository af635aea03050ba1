#include "app/StartProgramma.h"

#include <QApplication>
#include <QEventLoop>
#include <clocale>
#include <string>

#include "OrvanVersie.h"
#include "astro/PlaCalculator.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/TijdRijen.h"
#include "app/DatabankPaginas.h"
#include "cycles/ui/EigStudie.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GebTekObjekt.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFRapport.h"
#include "database/DatabankBeheer.h"
#include "reports/ui/InterpretatieOpdrachten.h"
#include "research/BasisFrequenties.h"
#include "research/HorFilters.h"
#include "shell/Instellingen.h"
#include "graphics/ui/Gebeurtenisvolger.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/PeriodeDialogen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/Q4Instel.h"
#include "shell/ui/DesktopInteraktie.h"
#include "shell/ui/HelpVenster.h"
#include "shell/ui/Q4About.h"
#include "app/Q5Hoofd.h"
#include "shell/ui/WachtVenster.h"
#include "time_place/ui/VerschilGMTVenster.h"

namespace orvan {

bool StartModules() {
  std::string fout;
  if (!OpenProgrammaMap(fout)) {
    Meldingen().Melding("", fout, "");
    Toepassing().Beeindig(1);
    return false;
  }
  // The active charts and the calculation defaults, with the one planet calculator.
  if (!StartPlaCalculator()) return false;
  StartAktieveHoroskopen();
  if (!StartTaalTabel()) return false;
  if (!StartRTFBestanden()) {
    Meldingen().Melding("", "Cannot create the folders \"" + ProgrammaMap() + "temp/\" and \"" +
                                ProgrammaMap() + "reports/\".", "");
    Toepassing().Beeindig(1);
    return false;
  }
  StartTekenObjekten();
  // Number texts and the settings file use '.' whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
  if (!StartInstellingen()) return false;
  // A missing planet or sign picture draws the object's abbreviation instead.
  LaadSymbolen();
  return true;
}

std::unique_ptr<TQ5HoofdForm> MaakVensters(TDesktopInteraktie& interaktie) {
  auto hoofd = std::make_unique<TQ5HoofdForm>();
  MaakWachtForm();
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // The data module shows its own message when the database cannot be opened; the program goes on
  // without one, and the database administration can open another.
  Q4DataModuleCreate();
  // The criterion filters of the table pages and the statistics, for the program's life.
  StartHorFilters();
  KoppelHoroskoop(akt.Natal());
  KoppelHoroskoop(akt.Partner());
  Q4DataModule().DatabankGeopend = [h = hoofd.get()] {
    AktieveHoroskopen().NaDatabankWissel();
    h->DatabankGewijzigd();
  };
  MaakDatabankPaginas(*hoofd, Q4DataModule());
  // The event follower of the period charts reads the events of a natal record, or the births.
  ZetVolgerBron([](bool gebeurtenissen, std::int32_t natalNr) {
    std::vector<TVolgerRij> rijen;
    TQ4DataModule& dm = Q4DataModule();
    if (!dm.IsOpen()) return rijen;
    for (TTijdRij& r : LeesTijdRijen(gebeurtenissen ? static_cast<TPelqTabel&>(dm.MomentTabel)
                                                    : static_cast<TPelqTabel&>(dm.GebTabel2),
                                     gebeurtenissen ? natalNr : -1))
      rijen.push_back({std::move(r.Data), r.UT});
    return rijen;
  });
  // The check window of the interpretation editor counts base rates over the selected natal charts
  // of the current database, or over every natal chart of the reference database.
  BasisFrequentieBron() = [](const std::vector<TVoorwaardeBlok>& blokken, bool referentie,
                             TBasisFrequenties& uit) {
    const int draden = HorFilterGeb().AantalDraden();
    const std::string map = referentie ? Instellingen.RefDatabase : Instellingen.Database;
    uit.Databank = DatabankNaam(map);
    if (referentie && TelBasisFrequenties(blokken, map, true, draden, uit)) return true;
    if (!referentie && Q4DataModule().IsOpen()) {
      TelBasisFrequenties(blokken, Q4DataModule(), draden, uit);
      return true;
    }
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("BasisFreqGeenDatabank"), map), "");
    return false;
  };
  MaakPeriodeDialogen();
  interaktie.ProgresForm();
  // The property study wizard, which starts afresh whenever another database is opened.
  MaakEigStudie();
  Q4DataModule().DatabankGeopend = [vorige = Q4DataModule().DatabankGeopend] {
    if (vorige) vorige();
    if (TFQ5EigStudie* studie = EigStudie()) studie->Reset();
  };
  return hoofd;
}

void StopProgramma() {
  BewaarInstellingen();
  WisTijdelijkeRapporten();
  StopHelpVenster();
  VrijSymbolen();
  VrijPeriodeDialogen();
  VrijEigStudie();
  VrijWachtForm();
  Q4DataModule().DatabankGeopend = {};
  BasisFrequentieBron() = {};
  StopHorFilters();
  Q4DataModuleDestroy();
  StopAktieveHoroskopen();
  HerstelPlaCalculator();
  SluitTaalTabel();
}

int VoerProgrammaUit(TDesktopInteraktie& interaktie) {
  interaktie.ZetOpruimen([] { WisTijdelijkeRapporten(); });
  if (!StartModules()) return 1;

  // The application title: the product name with the major and minor version.
  QCoreApplication::setApplicationName(QStringLiteral("Orvan ") +
                                       QString::fromLatin1(OrvanHoofdVersie));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(OrvanVersie));
  ZetHelpBestand("orvan5.hlp");
  StartHelpVenster();

  auto splash = std::make_unique<TQ4AboutForm>();
  splash->show();
  splash->repaint();
  QCoreApplication::processEvents();

  std::unique_ptr<TQ5HoofdForm> hoofd = MaakVensters(interaktie);
  QObject::connect(hoofd.get(), &TQ5HoofdForm::Gesloten, qApp, &QCoreApplication::quit);
  // Uncertain differences to Greenwich time are asked in a window from now on.
  StartVerschilGMTVenster(hoofd.get());

  while (splash->TimerLoopt() && splash->isVisible())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  splash.reset();

  hoofd->showMaximized();
  const int kode = interaktie.VoerHoofdlusUit();
  StopVerschilGMTVenster();
  hoofd.reset();
  StopProgramma();
  return kode;
}

}  // namespace orvan
