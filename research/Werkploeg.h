#pragma once
// A fixed set of worker threads for a pass over many records: each thread calculates with a planet
// calculator of its own (TDraadPlaCalculator) and keeps its messages to itself
// (TStilleDraadMeldingen); a batch of items is spread over the threads as they come free. The
// calling thread starts a batch, may do other work meanwhile (read the next batch), and waits for
// it. Work on an item must touch only that item and the state of its own thread.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvan {

class TWerkploeg {
 public:
  // `aantal` threads (at least one). `werk(draad, item)` does item 0..n-1 of a batch on thread
  // `draad` (0..aantal-1); it must not throw.
  TWerkploeg(int aantal, std::function<void(int draad, int item)> werk);
  // Waits for the running batch, then ends the threads.
  ~TWerkploeg();
  TWerkploeg(const TWerkploeg&) = delete;
  TWerkploeg& operator=(const TWerkploeg&) = delete;

  int Aantal() const { return static_cast<int>(draden_.size()); }
  // Starts a batch of `n` items; the previous one must have been waited for.
  void Start(int n);
  // Returns when every item of the batch is done.
  void Wacht();

 private:
  void Draai(int draad);

  std::function<void(int, int)> werk_;
  std::vector<std::thread> draden_;
  std::mutex slot_;
  std::condition_variable nieuw_;
  std::condition_variable klaar_;
  unsigned long ronde_ = 0;   // batches started
  int aantalItems_ = 0;
  int volgende_ = 0;          // the next item to take
  int bezig_ = 0;             // threads still working on the batch
  bool stoppen_ = false;
};

}  // namespace orvan
