#pragma once
// What a data dialog may change in a natal chart: its data and those of its event, the record
// numbers and the changed, loaded and calculated flags. Taken before the dialog, put back when the
// user cancels it, so that a cancelled "new" leaves the active chart as it was.

#include <cstdint>

#include "horoscope/THorData.h"

namespace orvan {

class TOrvanHoroskoop;

class TKaartToestand {
 public:
  explicit TKaartToestand(const TOrvanHoroskoop& h);

  // Puts the state back. The positions are calculated again from the data when the chart was
  // calculated (a search or a check may have moved them); false when that fails.
  bool Herstel(TOrvanHoroskoop& h) const;

 private:
  struct TKaart {
    THorData data;
    bool berekend = false;
    bool geladen = false;
    bool mcicVerwisseld = false;
  };

  TKaart natal_;
  TKaart transit_;
  std::int32_t natalNr_;
  std::int32_t eventNr_;
  bool natalGewijzigd_;
  bool eventGewijzigd_;
  bool eventGeladen_;
  bool periodeGezet_;
  std::int32_t periodeLengte_;
  bool sekProgBerekend_;
  bool primDirBerekend_;
};

}  // namespace orvan
