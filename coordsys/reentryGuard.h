#pragma once

// A notification that its own handler may cause again. The one caused while
// it is being sent is not nested: the last such is sent once after the
// handler returns, and any caused during that second sending is dropped, so
// that a handler that changes the view on every notification still lets the
// window return.

#include <optional>
#include <utility>

namespace coordsys {

template <class Payload>
class reentryGuard {
 public:
  template <class Deliver>
  void send(const Payload& payload, Deliver&& deliver) {
    if (sending_) {
      pending_ = payload;
      return;
    }
    sending_ = true;
    pending_.reset();
    deliver(payload);
    if (pending_) {
      const Payload again = *std::exchange(pending_, std::nullopt);
      deliver(again);
      pending_.reset();
    }
    sending_ = false;
  }

 private:
  bool sending_ = false;
  std::optional<Payload> pending_;
};

}  // namespace coordsys
