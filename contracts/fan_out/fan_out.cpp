#include "contracts/fan_out/fan_out.h"

#include <utility>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

bool FanOut::Registrable(std::string_view row, const Engine::Ref<Engine::Object>& owner, const Step& step) {
    const std::string name(row);
    // Publish looks rows up by the names of the phase it is given, so a step kept under a
    // misspelled name would sit in the map and not run.
    if (!FanOutOrder::IsStep(row)) {
        Engine::Log::Warning("[FanOut] \"" + name + "\" is no step of the fan-out order; not registered");
        return false;
    }
    if (FanOutOrder::IsManagerDriven(row)) {
        Engine::Log::Warning("[FanOut] \"" + name +
                             "\" starts a chain of the game manager and cannot be taken over; not registered");
        return false;
    }
    if (!owner || !step) {
        Engine::Log::Warning("[FanOut] \"" + name + "\" has no living owner or no step; not registered");
        return false;
    }
    return true;
}

bool FanOut::Register(std::string_view row, Engine::Ref<Engine::Object> owner, Step step) {
    if (!Registrable(row, owner, step)) return false;
    const std::string name(row);
    // The owner is the key too, so one owner registers a row once.
    Engine::Signal<const FanOutContext&>& steps = _rows[name];
    const Engine::SignalKey key{owner.get(), 0};
    if (steps.Contains(key)) {
        Engine::Log::Warning("[FanOut] \"" + name + "\" is registered by that owner already; not registered again");
        return false;
    }
    steps.Add(owner.get(), std::move(step), key);
    return true;
}

bool FanOut::IsRegistered(std::string_view row) const {
    const auto found = _rows.find(row);
    return found != _rows.end() && !found->second.Empty();
}

bool FanOut::RegisterStandIn(std::string_view row, Engine::Ref<Engine::Object> owner, Step step) {
    if (!Registrable(row, owner, step)) return false;
    if (HasStandIn(row)) {
        Engine::Log::Warning("[FanOut] \"" + std::string(row) + "\" has a stand-in already; not registered");
        return false;
    }
    // HasStandIn also answers false when an entry remains whose owner is gone, so the insert has
    // to overwrite: a plain emplace would keep the dead entry.
    _standIns.insert_or_assign(std::string(row), StandIn{std::move(owner), std::move(step)});
    return true;
}

bool FanOut::HasStandIn(std::string_view row) const {
    const auto found = _standIns.find(row);
    return found != _standIns.end() && found->second.owner;
}

void FanOut::Publish(FanOutOrder::Phase phase, const FanOutContext& context, const Fallback& fallback) {
    for (std::string_view row : phase) {
        if (trace) trace(row);
        const auto found = _rows.find(row);
        if (found == _rows.end() || found->second.Empty()) {
            const auto standIn = _standIns.find(row);
            if (standIn != _standIns.end() && standIn->second.owner) {
                // A copy: the stand-in may register a step (or another stand-in) for this row.
                const Step step = standIn->second.step;
                step(context);
            } else if (fallback) {
                fallback(row, context);
            }
            continue;
        }
        // The raise walks a snapshot, so a step that registers another changes only later walks.
        found->second.Invoke(context);
    }
}

}  // namespace Orvyn::CoreGame
