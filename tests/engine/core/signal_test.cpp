#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bind_to.h"
#include "engine/core/connection.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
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
