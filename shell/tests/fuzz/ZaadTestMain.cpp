// The fuzz targets without clang: the entry point runs over every file of the seed corpus (the
// folders given on the command line) as one GoogleTest per file. A crash or a sanitizer report in
// the sanitizer build fails the run, like the fuzzer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/tests/fuzz/FuzzSteun.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> zaden;

class Zaad : public ::testing::TestWithParam<fs::path> {};

TEST_P(Zaad, RunsThroughTheEntryPoint) {
  std::ifstream in(GetParam(), std::ios::binary);
  ASSERT_TRUE(in) << GetParam();
  const std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), inhoud.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, Zaad, ::testing::ValuesIn(zaden),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string naam = std::to_string(info.index) + "_" + info.param.filename().string();
                           for (char& c : naam)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return naam;
                         });

}  // namespace

// The seeds are gathered before GoogleTest instantiates the parameterised test.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind("--", 0) == 0) continue;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(argv[i], ec))
      if (e.is_regular_file()) zaden.push_back(e.path());
  }
  std::sort(zaden.begin(), zaden.end());
  ::testing::InitGoogleTest(&argc, argv);
  if (zaden.empty()) {
    std::fprintf(stderr, "no seeds found\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
