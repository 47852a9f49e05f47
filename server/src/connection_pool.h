// A fixed number of connections shared by the request threads; each request borrows one.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/src/sql.h"

namespace tarvix::server {

class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<SqlConnection>()>;

  // Opens the first connection at once, so a wrong address fails at start-up.
  ConnectionPool(Factory factory, size_t size);

  // A borrowed connection, returned on destruction. One that saw an error is dropped and
  // replaced by a fresh one on a later borrow (a lost PostgreSQL connection heals itself).
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    SqlConnection& operator*() const { return *connection_; }
    SqlConnection* operator->() const { return connection_.get(); }
    void MarkBroken() { broken_ = true; }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<SqlConnection> connection_;
    bool broken_ = false;
  };

  Lease Acquire();
  SqlDialect Dialect() const { return dialect_; }

 private:
  void Return(std::unique_ptr<SqlConnection> connection, bool broken);

  Factory factory_;
  SqlDialect dialect_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  size_t unopened_ = 0;  // slots whose connection is yet to be opened
};

}  // namespace tarvix::server
