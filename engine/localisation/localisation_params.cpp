/*
 * Keeps a list of named values and has the localised texts on the same object rewrite themselves
 * when it changes. The public setters and the clear change the list first and call Refresh last,
 * so the texts read the finished list.
 */
#include "engine/localisation/localisation_params.h"

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Engine {

void LocalisationParams::Set(std::string_view name, std::string value, bool localise) {
    // A name already present keeps its place and takes the new value, so no name occurs twice.
    for (auto& p : parameters_) {
        if (p.name == name) {
            p.value = std::move(value);
            p.localise = localise;
            return;
        }
    }
    parameters_.push_back({std::string(name), std::move(value), localise});
}

void LocalisationParams::SetParameterValue(std::string_view name, std::string value, bool localise) {
    Set(name, std::move(value), localise);
    Refresh();
}

void LocalisationParams::SetNumberedParameters(const std::vector<std::string>& values, bool localise,
                                               std::string_view prefix) {
    for (size_t k = 0; k < values.size(); ++k) Set(std::string(prefix) + std::to_string(k + 1), values[k], localise);
    Refresh();
}

std::optional<std::string> LocalisationParams::GetParameterValue(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return p.value;
    return std::nullopt;
}

void LocalisationParams::ClearParameters() {
    parameters_.clear();
    Refresh();
}

void LocalisationParams::Refresh() {
    if (!gameObject()) return;
    // The list is complete before the first OnLocalize runs, and a Ref that gives null by its turn
    // is skipped.
    std::vector<Ref<Component>> targets;
    for (auto* target : gameObject()->GetComponents<ILocalisationTarget>())
        targets.emplace_back(dynamic_cast<Component*>(target));
    for (const auto& ref : targets)
        if (auto* target = dynamic_cast<ILocalisationTarget*>(ref.get())) target->OnLocalize(true);
}

}  // namespace Engine
