#include "server/src/group_commit.h"

namespace tarvix::server {

void GroupCommit::Run(const Work& work) {
  Pending mine{&work};
  std::unique_lock lock(mutex_);
  queue_.push_back(&mine);
  // The first caller to find no batch running leads the next one; the rest wait for it, and those
  // that arrive meanwhile form the batch after.
  while (!mine.done) {
    if (leading_) {
      finished_.wait(lock);
      continue;
    }
    leading_ = true;
    lock.unlock();
    RunBatch();
    lock.lock();
    leading_ = false;
    ++batches_;
    finished_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
}

std::vector<GroupCommit::Pending*> GroupCommit::TakeQueue() {
  std::lock_guard lock(mutex_);
  std::vector<Pending*> batch;
  batch.swap(queue_);
  return batch;
}

void GroupCommit::RunBatch() {
  std::vector<Pending*> batch;
  try {
    auto lease = pool_.Acquire();
    try {
      SqlTransaction transaction(*lease);
      // Taken only now: writes that came in while the transaction waited for the lock join it.
      batch = TakeQueue();
      for (Pending* pending : batch) {
        lease->Begin();  // a savepoint
        try {
          (*pending->work)(*lease);
          lease->Commit();
        } catch (...) {
          pending->error = std::current_exception();
          lease->Rollback();  // when even that fails, the whole batch fails below
        }
      }
      transaction.Commit();
    } catch (...) {
      lease.MarkBroken();
      throw;
    }
  } catch (...) {
    if (batch.empty()) batch = TakeQueue();
    for (Pending* pending : batch)
      if (!pending->error) pending->error = std::current_exception();
  }
  std::lock_guard lock(mutex_);
  for (Pending* pending : batch) pending->done = true;
}

uint64_t GroupCommit::Batches() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

size_t GroupCommit::Queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace tarvix::server
