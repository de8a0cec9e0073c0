#pragma once

#include <algorithm>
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
    // A signal of a node that outlives many scenes (the global bus) gains subscribers from every
    // scene and may go long without an emission: dead ones go here as well, each time the list
    // has doubled since the last sweep, so it stays as long as its live subscribers need.
    if (depth_ == 0 && conns_.size() >= sweep_at_) {
      sweep();
      sweep_at_ = std::max<size_t>(kFirstSweep, 2 * conns_.size());
    }
    conns_.push_back(std::make_unique<Conn>(Conn{std::move(w), owned, std::move(fn)}));
  }

  void sweep() const {
    std::erase_if(conns_,
                  [](const std::unique_ptr<Conn>& c) { return c->owned && c->watch.expired(); });
  }

  // Dead subscriptions are dropped only when no emission is running, so indices stay valid.
  void prune() const {
    if (++emits_since_prune_ < 64) return;
    emits_since_prune_ = 0;
    sweep();
  }

  static constexpr size_t kFirstSweep = 16;

  mutable std::vector<std::unique_ptr<Conn>> conns_;
  size_t sweep_at_ = kFirstSweep;
  mutable int depth_ = 0;
  mutable uint32_t emits_since_prune_ = 0;
};

}  // namespace eng
