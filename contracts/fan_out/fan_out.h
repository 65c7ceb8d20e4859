#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/fan_out/fan_out_order.h"
#include "contracts/fan_out/i_fan_out_host.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// What a phase hands its steps: the new level of a level change, the loaded level at the
// start. Zero where the phase has no level.
struct FanOutContext {
    std::int32_t level = 0;
};

// The game manager's fan-out: each component registers its step under its row of the order
// (FanOutOrder), bound to the component that owns it, and the manager publishes a phase.
// The phase runs its rows in the table's order; each row is told to the trace by its
// name, then runs the steps registered under it or, when none of their owners lives, the
// row's stand-in (a placeholder of a subsystem not built yet, or of a view a scene may
// lack), else the manager's fallback (its own chains, or the line that nothing answers).
class FanOut {
public:
    using Step = std::function<void(const FanOutContext&)>;
    using Fallback = std::function<void(std::string_view row, const FanOutContext&)>;

    // Told the name of every row as the phase reaches it.
    std::function<void(std::string_view)> trace;

    // Registers a step under a row. Refused, with a log line, when the name is no row of the
    // order, is a row the manager runs itself, the owner is already gone, or the owner
    // registered under that row before. Steps of one row run in registration order.
    bool Register(std::string_view row, Engine::Ref<Engine::Object> owner, Step step);
    // Some owner of a registered step under the row still lives.
    bool IsRegistered(std::string_view row) const;

    // Registers what answers a row while none of its steps' owners lives. One a row: refused,
    // with a log line, for a second one, and for the rows Register refuses.
    bool RegisterStandIn(std::string_view row, Engine::Ref<Engine::Object> owner, Step step);
    // The row's stand-in's owner still lives.
    bool HasStandIn(std::string_view row) const;

    // Runs the phase's rows in order. Safe to publish again: every publish runs every row.
    void Publish(FanOutOrder::Phase phase, const FanOutContext& context, const Fallback& fallback);

private:
    // One signal a row: its steps are listeners bound to their owners, so a destroyed
    // feature's step neither runs nor stays behind.
    std::map<std::string, Engine::Signal<const FanOutContext&>, std::less<>> _rows;
    struct StandIn {
        Engine::Ref<Engine::Object> owner;
        Step step;
    };
    std::map<std::string, StandIn, std::less<>> _standIns;

    // Why the row cannot be registered, in a log line; true when it can.
    static bool Registrable(std::string_view row, const Engine::Ref<Engine::Object>& owner, const Step& step);
};

// A component's one-line registration of its own step, made where it wakes. Without a
// library or a game manager in it (a scene of a component test) nothing is registered.
inline bool RegisterFanOutStep(KestrunFramework::CustomBehaviour& owner, std::string_view row, FanOut::Step step) {
    if (!KestrunFramework::CustomBehaviour::ml()) return false;
    IFanOutHost* host = owner.FindOne<IFanOutHost>();
    return host && host->Steps().Register(row, &owner, std::move(step));
}

}  // namespace Orvyn::CoreGame
