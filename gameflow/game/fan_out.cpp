/*
 * Keeps a list of steps by row name and owner, and runs a phase row by row. Register accepts a
 * step only for a known row that is not manager-driven, with a living owner; Publish then runs the
 * row's steps in the order they were registered, or the fallback when none ran.
 */
#include "gameflow/game/fan_out.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

bool FanOut::Register(std::string_view row, Engine::Ref<Engine::Object> owner, Step step) {
    const std::string name(row);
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
    // Only the pair of row and owner must be unique: two owners may both register one row, and
    // both steps run.
    const bool again = std::any_of(_steps.begin(), _steps.end(),
                                   [&](const Registered& entry) { return entry.row == row && entry.owner == owner; });
    if (again) {
        Engine::Log::Warning("[FanOut] \"" + name + "\" is registered by that owner already; not registered again");
        return false;
    }
    // Owners that are gone leave no trace behind, so a restarted scene does not grow the list.
    std::erase_if(_steps, [](const Registered& entry) { return !entry.owner; });
    _steps.push_back({name, std::move(owner), std::move(step)});
    return true;
}

bool FanOut::IsRegistered(std::string_view row) const {
    return std::any_of(_steps.begin(), _steps.end(),
                       [&](const Registered& entry) { return entry.row == row && entry.owner; });
}

void FanOut::Publish(FanOutOrder::Phase phase, const FanOutContext& context, const Fallback& fallback) {
    for (std::string_view row : phase) {
        if (trace) trace(row);
        // A copy of the row's steps: a step may register or destroy another.
        std::vector<Registered> steps;
        // Collected anew for each row, so a step registered while one row runs misses that row but
        // is seen by later rows of the phase.
        for (const Registered& entry : _steps)
            if (entry.row == row) steps.push_back(entry);
        bool ran = false;
        for (const Registered& entry : steps) {
            if (!entry.owner) continue;
            ran = true;
            entry.step(context);
        }
        // With two steps and one owner gone, the other still counts as an answer and the fallback
        // stays out; with both gone it runs.
        if (!ran && fallback) fallback(row, context);
    }
}

}  // namespace Orvyn::CoreGame
