/*
 * Lends at most `size` connections at a time, and at least one: Acquire hands out an idle one,
 * opens one for an unopened slot, or waits until a Lease's destructor returns one.
 */
#include "server/src/connection_pool.h"

namespace tarvix::server {

ConnectionPool::ConnectionPool(Factory factory, size_t size) : factory_(std::move(factory)) {
  idle_.push_back(factory_());
  dialect_ = idle_.back()->Dialect();
  unopened_ = size > 1 ? size - 1 : 0;
}

ConnectionPool::Lease::~Lease() {
  if (connection_) pool_->Return(std::move(connection_), broken_);
}

ConnectionPool::Lease ConnectionPool::Acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [&] { return !idle_.empty() || unopened_ > 0; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }
  --unopened_;
  // Opening can be slow, so it runs outside the lock. The slot is already taken; a failed open
  // gives it back and wakes a waiter.
  lock.unlock();
  try {
    return Lease(*this, factory_());
  } catch (...) {
    std::lock_guard relock(mutex_);
    ++unopened_;
    available_.notify_one();
    throw;
  }
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection, bool broken) {
  {
    std::lock_guard lock(mutex_);
    if (broken) ++unopened_;
    else idle_.push_back(std::move(connection));
  }
  available_.notify_one();
}

}  // namespace tarvix::server
