#include "cycles/ui/ModelGrafiek.h"

#include "cycles/VoorspelTekObjekt.h"
#include "graphics/ui/Gebeurtenisvolger.h"
#include "shell/LangUtils.h"

namespace orvan {

TQ5ModelGrafForm::TQ5ModelGrafForm(QWidget* parent)
    : TQ4GrafEfemForm(parent), tekening_(std::make_unique<TVoorspelTekObjekt>()) {
  setObjectName("Q5ModelGrafForm");
  ZetHelpContext(HelpModelGrafiek);
  ZetRechthoek(tekening_.get());
}

TQ5ModelGrafForm::~TQ5ModelGrafForm() {
  // The window lets go of the drawing before it is freed.
  ZetRechthoek(nullptr);
}

void ToonModelGrafiek(int soort, std::int32_t referentieNr, const std::string& eigenschap, double yMin, double yMax, double startJD50, int dagen, const std::vector<std::string>& modellen, const PlaatsRec& plaats) {
  TQ5ModelGrafForm venster;
  TVoorspelTekObjekt& t = venster.Tekening();
  t.Soort = static_cast<std::uint8_t>(soort);
  t.ReferentieNr = referentieNr;
  t.ZetPeriode(dagen, startJD50);
  t.Eigenschap = eigenschap;
  t.Modellen = &modellen;
  t.YMin = yMin;
  t.YMax = yMax;
  t.Plaats = plaats;
  t.Titel = Vertaal("Eigenschapmodel");
  // Events of the reference chart for a transit model, otherwise the births.
  TQ5GebeurtenisvolgerForm volger(soort == 1, referentieNr, &venster);
  volger.Koppel(venster.Kursor(), t);
  if (volger.AantalRijen() > 0) volger.show();
  venster.ToonModaal();
}

}  // namespace orvan
