#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/connection.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "support/allocation_count.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

struct Listener : Behaviour {
    int calls = 0;
    int Hear(int v) { return calls += v; }
};

// Raises its own signal; nobody else can.
class Bell {
public:
    OwnedSignal<Bell, int> rung;
    void Ring(int times) { rung.Invoke(times); }
};

template <class S>
concept Raisable = requires(const S& s) { s.Invoke(1); };
static_assert(Raisable<Signal<int>>);
static_assert(!Raisable<OwnedSignal<Bell, int>>, "only the owner raises an owned signal");

Listener* MakeListener(const char* name) { return GameObject::Create(name)->AddComponent<Listener>(); }

}  // namespace

TEST_F(EngineTest, BoundListenersStopWithTheirOwners) {
    Bell bell;
    Listener* early = MakeListener("early");
    Listener* late = MakeListener("late");
    std::vector<std::string> calls;
    // The first listener destroys the second's owner inside the raise.
    bell.rung.Add(early, [&calls, late](int) {
        calls.push_back("early");
        Destroy(late->gameObject());
    });
    bell.rung.Add(late, [&calls](int) { calls.push_back("late"); });
    const ScopedConnection free = bell.rung.Connect([&calls](int) { calls.push_back("free"); });
    bell.Ring(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "free"}));
    EXPECT_EQ(bell.rung.Count(), 2u);  // the dead owner's listener is dropped

    Destroy(early->gameObject());
    calls.clear();
    bell.Ring(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
    EXPECT_EQ(bell.rung.Count(), 1u);

    // A listener for an owner already gone is never added.
    LogCapture log;
    EXPECT_EQ(bell.rung.Add(early, [&calls](int) { calls.push_back("ghost"); }), 0u);
    EXPECT_EQ(bell.rung.Count(), 1u);
}

TEST_F(EngineTest, ScopedConnectionsOutliveOrPrecedeTheirSignal) {
    int calls = 0;
    auto signal = std::make_unique<Signal<int>>();
    {
        ScopedConnection scoped = signal->Connect([&calls](int) { ++calls; });
        ScopedConnection moved = std::move(scoped);  // moving hands over the duty
        EXPECT_FALSE(scoped.Connected());
        EXPECT_TRUE(moved.Connected());
        signal->Invoke(1);
    }
    signal->Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal->Empty());

    std::optional<ScopedConnection> outliving(signal->Connect([&calls](int) { ++calls; }));
    signal.reset();
    EXPECT_FALSE(outliving->Connected());
    outliving.reset();  // disconnecting from a dead signal touches nothing

    // A listener that destroys the signal it is raised on: those after it are not called.
    auto doomed = std::make_unique<Signal<int>>();
    const ScopedConnection destroyer = doomed->Connect([&doomed](int) { doomed.reset(); });
    const ScopedConnection after = doomed->Connect([&calls](int) { ++calls; });
    doomed->Invoke(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, BoundCallbacksDoNothingOnceTheOwnerIsGone) {
    Listener* listener = MakeListener("listener");
    std::function<int(int)> method = BindTo(listener, &Listener::Hear);
    int lambdaCalls = 0;
    std::function<void()> lambda = BindTo(listener, [listener, &lambdaCalls] { lambdaCalls += listener->calls; });
    EXPECT_EQ(method(2), 2);
    lambda();
    EXPECT_EQ(lambdaCalls, 2);

    Destroy(listener->gameObject());
    EXPECT_EQ(method(5), 0);
    lambda();
    EXPECT_EQ(lambdaCalls, 2);
}

// An owner the engine does not track (a plain class) can never be told dead: binding to it
// is a fault of the caller, said at once, and the callback never reaches the pointer.
TEST_F(EngineTest, BindingToAnOwnerThatIsNoEngineObjectIsLoggedAndNeverCalled) {
    struct Plain {
        virtual ~Plain() = default;
        int calls = 0;
        void Hear() { ++calls; }
    };
    auto plain = std::make_unique<Plain>();
    LogCapture log;
    std::function<void()> bound = BindTo(plain.get(), &Plain::Hear);
    EXPECT_TRUE(log.Contains("is no engine object", LogLevel::Error));
    bound();
    EXPECT_EQ(plain->calls, 0);

    // An engine object destroyed before the bind is simply gone: nothing to report.
    Listener* listener = MakeListener("gone");
    Destroy(listener->gameObject());
    LogCapture quiet;
    std::function<int(int)> late = BindTo(listener, &Listener::Hear);
    EXPECT_EQ(late(1), 0);
    EXPECT_FALSE(quiet.Contains("is no engine object"));
}

namespace {

// What a listener does when it is called in a given raise. Raises 1 and 2 come from outside;
// a raise inside a raise passes 9.
enum class Op { Add, AddMany, Remove, RaiseInside, DestroyOwner, Clear, DestroySignal, Throw };
struct Step {
    int raise;
    int by;
    Op op;
    int which = 0;
};
struct RaiseCase {
    const char* rule;
    int listeners;
    std::vector<Step> steps;
    // "raise:listener" of each call in order, the two raises parted by "|".
    const char* calls;
    // Listeners left after both raises; -1 when the signal is gone.
    int left;
};

constexpr int kInside = 9;

class RaiseRig {
public:
    explicit RaiseRig(const RaiseCase& c) : case_(c), signal_(std::make_unique<Signal<int>>()) {
        for (int i = 0; i < c.listeners; ++i) Add(i);
    }

    std::string Run() {
        for (int raise : {1, 2}) {
            if (raise == 2) calls_ += "|";
            if (!signal_) continue;
            try {
                signal_->Invoke(raise);
            } catch (const std::runtime_error&) {
                calls_ += " threw";
            }
        }
        return calls_;
    }
    int Left() const { return signal_ ? static_cast<int>(signal_->Count()) : -1; }

private:
    void Add(int i) {
        if (owners_.size() <= static_cast<size_t>(i)) owners_.resize(i + 1);
        owners_[i] = MakeListener("owner");
        tokens_.resize(owners_.size());
        tokens_[i] = signal_->Add(owners_[i], [this, i](int raise) { Heard(i, raise); });
    }
    void Heard(int i, int raise) {
        calls_ += " " + std::to_string(raise) + ":" + std::to_string(i);
        for (const Step& step : case_.steps) {
            if (step.raise != raise || step.by != i) continue;
            switch (step.op) {
            case Op::Add: Add(step.which); break;
            case Op::AddMany:
                // Enough to move the list while this listener runs.
                for (int n = 0; n < step.which; ++n) silent_.push_back(signal_->Connect([](int) {}));
                break;
            case Op::Remove: signal_->Remove(tokens_[step.which]); break;
            case Op::RaiseInside: signal_->Invoke(kInside); break;
            case Op::DestroyOwner: Destroy(owners_[step.which]->gameObject()); break;
            case Op::Clear: signal_->Clear(); break;
            case Op::DestroySignal: signal_.reset(); break;
            case Op::Throw: throw std::runtime_error("listener failed");
            }
        }
        // Read after the steps: a handler moved by a listener added during its call would
        // have taken these captures with it.
        ++heard_[i];
    }

    const RaiseCase& case_;
    std::unique_ptr<Signal<int>> signal_;
    std::vector<Listener*> owners_;
    std::vector<Signal<int>::Token> tokens_;
    std::vector<ScopedConnection> silent_;
    std::map<int, int> heard_;
    std::string calls_;
};

}  // namespace

// The rules of a raise that listeners change as it runs: the raise walks the list as it stood
// when the raise began.
TEST_F(EngineTest, ARaiseWalksTheListenersAsTheyStoodWhenItBegan) {
    const RaiseCase cases[] = {
        {"a listener added during a raise is first called by the next", 2, {{1, 0, Op::Add, 2}},
         " 1:0 1:1| 2:0 2:1 2:2", 3},
        {"one removed ahead of its turn is not called", 3, {{1, 0, Op::Remove, 2}}, " 1:0 1:1| 2:0 2:1", 2},
        {"one removed after its turn stays called in that raise", 3, {{1, 2, Op::Remove, 0}},
         " 1:0 1:1 1:2| 2:1 2:2", 2},
        {"a listener may remove itself", 3, {{1, 1, Op::Remove, 1}}, " 1:0 1:1 1:2| 2:0 2:2", 2},
        {"a raise inside a raise calls the listener added before it; the outer one does not", 2,
         {{1, 0, Op::Add, 2}, {1, 0, Op::RaiseInside}},
         " 1:0 9:0 9:1 9:2 1:1| 2:0 2:1 2:2", 3},
        {"one removed in a raise inside a raise is not called by the outer one", 3,
         {{1, 0, Op::RaiseInside}, {kInside, 1, Op::Remove, 2}},
         " 1:0 9:0 9:1 1:1| 2:0 2:1", 2},
        {"one whose owner dies during the raise is not called", 3, {{1, 0, Op::DestroyOwner, 1}},
         " 1:0 1:2| 2:0 2:2", 2},
        {"after a clear during the raise, no one is called; one added after it hears the next", 3,
         {{1, 1, Op::Clear}, {1, 1, Op::Add, 3}},
         " 1:0 1:1| 2:3", 1},
        {"once the signal is destroyed, no further listener is called", 3, {{1, 0, Op::DestroySignal}}, " 1:0|",
         -1},
        {"a listener that throws ends the raise; what it changed holds", 3,
         {{1, 0, Op::Remove, 2}, {1, 1, Op::Throw}},
         " 1:0 1:1 threw| 2:0 2:1", 2},
        {"listeners added by the dozen move the list under the running one", 2, {{1, 0, Op::AddMany, 64}},
         " 1:0 1:1| 2:0 2:1", 66},
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.rule);
        RaiseRig rig(c);
        EXPECT_EQ(rig.Run(), c.calls);
        EXPECT_EQ(rig.Left(), c.left);
        Engine::ResetEngine();
    }
}

// A signal raised on every idle frame costs its calls and nothing more: no copy of the list,
// not when a listener removes another or raises the signal again.
TEST_F(EngineTest, ARaiseAllocatesNothing) {
    Bell bell;
    int calls = 0;
    Listener* owner = MakeListener("owner");
    const Signal<int>::Token removed = bell.rung.Add(owner, [&calls](int) { ++calls; });
    bell.rung.Add(owner, [&](int times) {
        ++calls;
        bell.rung.Remove(removed);
        if (times > 1) bell.Ring(times - 1);
    });
    const ScopedConnection free = bell.rung.Connect([&calls](int) { ++calls; });
    bell.Ring(1);
    {
        AllocationCount count(AllocationCount::Stacks::Take);
        bell.Ring(3);
        EXPECT_EQ(count.Value(), 0);
    }
    if (HasFailure()) AllocationCount::PrintTakenStacks("a raise allocated");
    EXPECT_EQ(calls, 3 + 6);
}
