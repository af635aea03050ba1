// One line of a zone table, any bytes: a line that is read holds values in range.

#include <cstdlib>

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/UurTabelRegel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  TUurTabelRegel r;
  if (LeesUurTabelRegel(std::string(reinterpret_cast<const char*>(data), size), r)) {
    if (r.tijd < 0 || r.tijd >= 2400 || r.tijd % 100 >= 60) std::abort();
    if (!(r.verschil > -24 && r.verschil < 24)) std::abort();
    (void)IsEerderDan(r, 20000101, 1200);
  }
  return 0;
}
