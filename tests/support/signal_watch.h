#pragma once

#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/signal.h"

namespace SignalWatchDetail {

// What a raise keeps: its one argument as itself, several (or none) as a tuple.
template <class... Args>
struct Kept {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <class Arg>
struct Kept<Arg> {
    using type = std::decay_t<Arg>;
};

}  // namespace SignalWatchDetail

// Listens to a signal for as long as the watch lives and keeps a copy of the arguments of
// each raise, in order, for a test to assert on how often it was raised and with what:
//   SignalWatch claims(popup->onClaimed);
//   ... the player taps ...
//   ASSERT_EQ(claims.Count(), 1u);
//   EXPECT_EQ(claims.Last().road, ClaimEvent::kRewardPopupClaim);
// It listens through an owner-less connection, so it hears the signal however its owner
// treats owned listeners, and it stops at its own end: a raise after the watch is gone
// reaches nothing. A watch stays where it was made (it is neither copied nor moved).
template <class... Args>
class SignalWatch {
public:
    using Raise = typename SignalWatchDetail::Kept<Args...>::type;

    template <class WatchedSignal>
    explicit SignalWatch(WatchedSignal& signal)
        : connection_(signal.Connect([this](Args... args) { raises_.emplace_back(args...); })) {}
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    std::size_t Count() const { return raises_.size(); }
    // Every raise so far, the first first.
    const std::vector<Raise>& Raises() const { return raises_; }
    // The latest raise; a test that asks before any raise fails with a clear message.
    const Raise& Last() const {
        if (raises_.empty()) throw std::logic_error("the watched signal was not raised");
        return raises_.back();
    }
    // The raises so far, forgotten by the watch: the next assertions see only what follows.
    std::vector<Raise> Take() { return std::exchange(raises_, {}); }

private:
    std::vector<Raise> raises_;
    Engine::ScopedConnection connection_;
};

template <class... Args>
SignalWatch(Engine::Signal<Args...>&) -> SignalWatch<Args...>;
template <class Owner, class... Args>
SignalWatch(Engine::OwnedSignal<Owner, Args...>&) -> SignalWatch<Args...>;
