// Group commit for SQLite: it syncs its log once per commit, and that sync costs far more than
// the writes themselves. Writes that arrive together run in one transaction, each in a savepoint
// of its own so that a failing one rolls back only itself, and every caller is answered after
// the one commit (and sync) that holds its write.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/src/connection_pool.h"

namespace tarvix::server {

class GroupCommit {
 public:
  using Work = std::function<void(SqlConnection&)>;

  explicit GroupCommit(ConnectionPool& pool) : pool_(pool) {}

  // Runs `work` in the next batch and returns once that batch is committed. Throws what `work`
  // threw (its changes rolled back, the others' kept), or SqlError when the batch could not be
  // committed, in which case nothing of it was kept.
  void Run(const Work& work);

  uint64_t Batches() const;  // committed or failed so far
  size_t Queued() const;     // writes waiting for a batch

 private:
  struct Pending {
    const Work* work;
    std::exception_ptr error;
    bool done = false;
  };

  // Leads one batch: everything queued once the write transaction has begun.
  void RunBatch();
  std::vector<Pending*> TakeQueue();

  ConnectionPool& pool_;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Pending*> queue_;
  bool leading_ = false;  // a caller is running a batch
  uint64_t batches_ = 0;
};

}  // namespace tarvix::server
