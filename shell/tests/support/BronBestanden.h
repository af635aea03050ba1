#pragma once
// The source files (.cpp, .h) of the program outside tests, relative to the source folder, for the
// tests that check every key or help context the code uses. The build folders and .git are not
// entered: other tests write and remove files there while these run.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace orvan::test {

inline bool IsOverslagenBronMap(const std::filesystem::path& relatief) {
  for (const auto& deel : relatief) {
    const std::string d = deel.string();
    if (d == "tests" || d == ".git" || d.rfind("build", 0) == 0) return true;
  }
  return false;
}

inline std::vector<std::filesystem::path> BronBestanden(const std::filesystem::path& bron) {
  namespace fs = std::filesystem;
  std::vector<fs::path> bestanden;
  std::error_code fout;
  for (auto it = fs::recursive_directory_iterator(bron, fs::directory_options::skip_permission_denied, fout);
       it != fs::recursive_directory_iterator(); it.increment(fout)) {
    if (fout) break;
    const fs::path relatief = it->path().lexically_relative(bron);
    if (IsOverslagenBronMap(relatief)) {
      if (it->is_directory(fout)) it.disable_recursion_pending();
      continue;
    }
    const auto ext = relatief.extension();
    if ((ext == ".cpp" || ext == ".h") && it->is_regular_file(fout)) bestanden.push_back(relatief);
  }
  return bestanden;
}

}  // namespace orvan::test
