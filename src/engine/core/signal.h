#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Token that a subscriber holds for as long as it lives. Connections keep a weak reference, so a
// freed subscriber is never called again, also during an emission that is already running.
using LifeToken = std::shared_ptr<const char>;
using LifeWatch = std::weak_ptr<const char>;

inline LifeToken make_life_token() {
  return std::make_shared<const char>('\0');
}

// A typed signal with synchronous delivery in subscription order.
//
// - Delivery goes to the subscribers present when `emit` starts: one added during an emission
//   does not get that emission; one freed during it is skipped.
// - Handlers may emit again (nested emission completes before the outer one goes on).
// - A subscription ends when its owner's life token dies; there is no manual disconnect because
//   the game never needs one.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // `owner` is any object that exposes `life()` (a Node); nullptr subscribes for ever.
  template <class Owner>
  void connect(Owner* owner, Handler fn) {
    add(owner ? LifeWatch(owner->life()) : LifeWatch(), owner != nullptr, std::move(fn));
  }

  // Subscribes a member function: `sig.connect(this, &Player::sit_down)`.
  template <class Owner, class Method>
  void connect_method(Owner* owner, Method method) {
    connect(owner, [owner, method](Args... a) { (owner->*method)(a...); });
  }

  void connect_forever(Handler fn) { add(LifeWatch(), false, std::move(fn)); }

  void emit(Args... args) const {
    const size_t n = conns_.size();  // snapshot: later additions are not delivered this time
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      const Conn& c = *conns_[i];
      if (c.owned && c.watch.expired()) continue;
      c.fn(args...);
    }
    if (--depth_ == 0) prune();
  }

  // Subscribers still alive.
  size_t subscriber_count() const {
    size_t n = 0;
    for (const auto& c : conns_)
      if (!c->owned || !c->watch.expired()) ++n;
    return n;
  }

 private:
  struct Conn {
    LifeWatch watch;
    bool owned;
    Handler fn;
  };

  void add(LifeWatch w, bool owned, Handler fn) {
    conns_.push_back(std::make_unique<Conn>(Conn{std::move(w), owned, std::move(fn)}));
  }

  // Dead subscriptions are dropped only when no emission is running, so indices stay valid.
  void prune() const {
    if (++emits_since_prune_ < 64) return;
    emits_since_prune_ = 0;
    std::erase_if(conns_,
                  [](const std::unique_ptr<Conn>& c) { return c->owned && c->watch.expired(); });
  }

  mutable std::vector<std::unique_ptr<Conn>> conns_;
  mutable int depth_ = 0;
  mutable uint32_t emits_since_prune_ = 0;
};

}  // namespace eng
