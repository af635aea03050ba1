/*
 * Runs batches of numbered items on a fixed set of threads that share one mutex. Start resets the
 * item cursor and the count of busy threads and bumps ronde_. Each thread wakes on a new round and
 * takes item numbers until the cursor passes the end. The last thread to finish wakes Wacht. The
 * destructor waits for the batch before setting stoppen_.
 */
#include "research/Werkploeg.h"

#include <algorithm>

#include "astro/PlaCalculator.h"
#include "shell/Interaktie.h"

namespace orvan {

TWerkploeg::TWerkploeg(int aantal, std::function<void(int, int)> werk) : werk_(std::move(werk)) {
  // The process calculator exists before any thread copies its tables.
  PlaCalculator();
  aantal = std::max(aantal, 1);
  draden_.reserve(static_cast<std::size_t>(aantal));
  for (int d = 0; d < aantal; ++d) draden_.emplace_back([this, d] { Draai(d); });
}

TWerkploeg::~TWerkploeg() {
  // Waiting first lets a running batch finish before stoppen_ makes the threads return.
  Wacht();
  {
    std::lock_guard<std::mutex> l(slot_);
    stoppen_ = true;
  }
  nieuw_.notify_all();
  for (auto& t : draden_) t.join();
}

void TWerkploeg::Start(int n) {
  {
    std::lock_guard<std::mutex> l(slot_);
    aantalItems_ = std::max(n, 0);
    volgende_ = 0;
    // Counts threads, not items: each thread decrements bezig_ once per round, even if it took no
    // item.
    bezig_ = Aantal();
    ++ronde_;
  }
  nieuw_.notify_all();
}

void TWerkploeg::Wacht() {
  std::unique_lock<std::mutex> l(slot_);
  klaar_.wait(l, [this] { return bezig_ == 0; });
}

void TWerkploeg::Draai(int draad) {
  const TDraadPlaCalculator calculator;
  const TStilleDraadMeldingen stil;
  unsigned long gezien = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> l(slot_);
      // Comparing round numbers keeps a thread from rerunning a batch it has finished; stoppen_
      // ends the loop between rounds.
      nieuw_.wait(l, [&] { return stoppen_ || ronde_ != gezien; });
      if (stoppen_) return;
      gezien = ronde_;
    }
    for (;;) {
      int item;
      {
        std::lock_guard<std::mutex> l(slot_);
        if (volgende_ >= aantalItems_) break;
        item = volgende_++;
      }
      // The work runs outside the lock, so threads work on their items in parallel.
      werk_(draad, item);
    }
    bool laatste;
    {
      std::lock_guard<std::mutex> l(slot_);
      laatste = --bezig_ == 0;
    }
    if (laatste) klaar_.notify_all();
  }
}

}  // namespace orvan
