/*
 * Writes a replacement file through a work file. Open creates the work file; Schrijf gathers bytes
 * in a 64 KiB buffer and writes them out once it is full; Voltooi writes the rest, fsyncs and
 * closes it; Vervang then renames it over the target and fsyncs the folder. The first error number
 * is kept in foutNummer_ and makes every later step fail. A work file that was not completed is
 * unlinked by Verwerp or by the destructor.
 */
#include "time_place/VervangBestand.h"

#include "shell/Werkbestanden.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace orvan {

namespace {

inline constexpr std::size_t BufferGrootte = 1 << 16;

std::string Reden(int nummer) { return std::strerror(nummer); }

// Flushes the folder entry of a rename; a failure here leaves a complete file either way.
void SynchroniseerMap(const std::string& pad) {
  std::string map = std::filesystem::path(pad).parent_path().string();
  if (map.empty()) map = ".";
  // O_DIRECTORY makes the open fail unless the path is a folder; in that case the sync is silently
  // skipped.
  const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

TVervangBestand::~TVervangBestand() {
  if (!voltooid_) Verwerp();
}

bool TVervangBestand::Open(const std::string& werkPad, std::string& fout) {
  // Reusing the object first closes and removes a previous unfinished work file.
  Verwerp();
  pad_ = werkPad;
  voltooid_ = false;
  foutNummer_ = 0;
  buffer_.clear();
  // A work file that another writer still holds stays, and the creation below then fails.
  VerwijderVerlatenWerkbestand(pad_);
  fd_ = MaakWerkbestand(pad_);
  if (fd_ < 0) {
    fout = "cannot create \"" + pad_ + "\": " + Reden(errno);
    return false;
  }
  return true;
}

bool TVervangBestand::Leeg() {
  const char* p = buffer_.data();
  std::size_t over = buffer_.size();
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR is
  // retried, and any other error stops it.
  while (over > 0 && foutNummer_ == 0) {
    const ssize_t n = ::write(fd_, p, over);
    if (n < 0) {
      if (errno == EINTR) continue;
      foutNummer_ = errno;
    } else {
      p += n;
      over -= static_cast<std::size_t>(n);
    }
  }
  // The buffer is emptied even after a failure; the kept error number then refuses every later
  // Schrijf.
  buffer_.clear();
  return foutNummer_ == 0;
}

bool TVervangBestand::Schrijf(const void* data, std::size_t n) {
  if (fd_ < 0 || foutNummer_ != 0) return false;
  buffer_.append(static_cast<const char*>(data), n);
  return buffer_.size() < BufferGrootte || Leeg();
}

bool TVervangBestand::Voltooi(std::string& fout) {
  if (fd_ < 0) {
    fout = "no work file is open";
    return false;
  }
  const char* stap = "cannot write";
  bool ok = Leeg();
  if (ok && ::fsync(fd_) != 0) {
    foutNummer_ = errno;
    stap = "cannot flush";
    ok = false;
  }
  // A close failure is reported only when every earlier step succeeded, so the first error's
  // reason is the one shown.
  if (::close(fd_) != 0 && ok) {
    foutNummer_ = errno;
    stap = "cannot close";
    ok = false;
  }
  fd_ = -1;
  if (!ok) {
    fout = std::string(stap) + " \"" + pad_ + "\": " + Reden(foutNummer_);
    ::unlink(pad_.c_str());
    return false;
  }
  voltooid_ = true;
  return true;
}

bool TVervangBestand::Vervang(const std::string& doelPad, std::string& fout) {
  if (!Voltooi(fout)) return false;
  // After Voltooi succeeds `voltooid_` is true, so neither Verwerp nor the destructor would remove
  // the work file; a failed rename removes it here.
  if (!HernoemBestand(pad_, doelPad, fout)) {
    ::unlink(pad_.c_str());
    return false;
  }
  return true;
}

void TVervangBestand::Verwerp() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!pad_.empty() && !voltooid_) ::unlink(pad_.c_str());
  buffer_.clear();
}

bool HernoemBestand(const std::string& van, const std::string& naar, std::string& fout) {
  if (std::rename(van.c_str(), naar.c_str()) != 0) {
    fout = "cannot rename \"" + van + "\" to \"" + naar + "\": " + Reden(errno);
    return false;
  }
  SynchroniseerMap(naar);
  return true;
}

}  // namespace orvan
