/*
 * Creates work files under an exclusive flock, and removes the ones left behind. A name counts as
 * a work file when it matches ".tmp-PID-N" or ends in ".$$$". Such a file is removed only when the
 * process in its name is gone and a non-blocking lock shows no writer holds it.
 * RuimWerkbestandenOp applies this to each entry of a folder.
 */
#include "shell/Werkbestanden.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace orvan {

namespace {

bool AlleenCijfers(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool EindigtOp(const std::string& s, const std::string& staart) {
  // The name must be strictly longer than the tail, so a file named just ".$$$" does not count.
  return s.size() > staart.size() && s.compare(s.size() - staart.size(), staart.size(), staart) == 0;
}

// The process number of "NAME.tmp-PID-N"; 0 for any other name.
long TmpProces(const std::string& naam) {
  const auto p = naam.rfind(".tmp-");
  // Something must come before ".tmp-". "a.tmp-12-3" gives 12, while "a.tmp-12" and "a.tmp-1x-3"
  // give 0.
  if (p == std::string::npos || p == 0) return 0;
  const std::string rest = naam.substr(p + 5);
  const auto streep = rest.find('-');
  if (streep == std::string::npos) return 0;
  const std::string pid = rest.substr(0, streep);
  // With at most 9 digits the number fits a long, and a pid_t too.
  if (!AlleenCijfers(pid) || !AlleenCijfers(rest.substr(streep + 1)) || pid.size() > 9) return 0;
  return std::strtol(pid.c_str(), nullptr, 10);
}

}  // namespace

int MaakWerkbestand(const std::string& pad) {
  // O_EXCL makes the call fail when the name already exists, so an existing file is never reused.
  const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    break;   // a file system without locks: the file is written all the same
  }
  return fd;
}

bool IsWerkbestandNaam(const std::string& naam) {
  return TmpProces(naam) > 0 || EindigtOp(naam, ".$$$");
}

bool VerwijderVerlatenWerkbestand(const std::string& pad) {
  const std::string naam = fs::path(pad).filename().string();
  if (const long pid = TmpProces(naam); pid > 0) {
    // The running program's own work files are never removed.
    if (pid == ::getpid()) return false;
    // Signal 0 only tests whether the process exists. EPERM means it exists under another user, so
    // only ESRCH counts as gone.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return false;   // still running
  }
  // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps the open from waiting
  // on a FIFO. The S_ISREG check then rejects anything that is not a regular file.
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool verwijderd = false;
  // LOCK_NB fails at once while a writer holds its lock, and that file is then kept.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // Still the same file under that name (not replaced since it was opened)?
    struct stat nu {};
    if (::lstat(pad.c_str(), &nu) == 0 && nu.st_ino == st.st_ino && nu.st_dev == st.st_dev)
      verwijderd = ::unlink(pad.c_str()) == 0;
  }
  ::close(fd);
  return verwijderd;
}

int RuimWerkbestandenOp(const std::string& map) {
  int aantal = 0;
  std::error_code ec;
  // Any iteration error ends the scan, so a missing folder gives 0.
  for (auto it = fs::directory_iterator(map, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string naam = it->path().filename().string();
    if (IsWerkbestandNaam(naam) && VerwijderVerlatenWerkbestand(it->path().string())) ++aantal;
  }
  return aantal;
}

}  // namespace orvan
