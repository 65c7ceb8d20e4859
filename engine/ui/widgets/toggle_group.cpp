#include "engine/ui/widgets/toggle_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t == toggle; })) {
        Log::Error("Toggle '" + (toggle ? toggle->name() : std::string("none")) + "' is not part of toggle group '" +
                   name() + "'");
        return;
    }
    // The callbacks may change the group: walk a copy and skip the dead.
    for (Toggle* t : toggles()) {
        if (t == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> all = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get(); toggle && toggle->isOn()) out.push_back(toggle);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace Engine
