#pragma once
// Lending the period data of a natal chart to its transit chart, for the period scans and the
// period charts that move the transit chart through the active period.

namespace orvan {

class TOrvanHoroskoop;

// Lends the period data to the transit chart for the lifetime of the object and gives the chart
// its own data back afterwards, also when the scan or drawing stops early. The transit,
// progression and direction charts are calculated again when they were calculated before.
class TPeriodeLening {
 public:
  explicit TPeriodeLening(TOrvanHoroskoop& n);
  ~TPeriodeLening();
  TPeriodeLening(const TPeriodeLening&) = delete;
  TPeriodeLening& operator=(const TPeriodeLening&) = delete;

 private:
  TOrvanHoroskoop& n_;
  bool transitBerekend_;
  bool sekProgBerekend_;
  bool primDirBerekend_;
};

}  // namespace orvan
