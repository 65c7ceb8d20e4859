#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame {

// The settings screens as one template for the main scene's canvas: the settings popup,
// the profile editor, the credits and the quit popup (all inactive), with the player
// profile component, wired as the editor would. Content (support mailbox, credits, the
// pictures) comes from the data assets settings/SettingsContent and settings/ProfileData.
struct SettingsPrefabs {
    static constexpr const char* kAddress = "settings/SettingsScreens";
    static constexpr const char* kProfileItemAddress = "settings/ProfileItem";

    // Colours of the switches, so that screenshots can be checked by pixel.
    static constexpr Engine::Color kSwitchOnColour = UI::Palette::kConfirmGreen;
    static constexpr Engine::Color kSwitchOffColour = UI::Palette::kSwitchGrey;
    static constexpr Engine::Color kSelectFrameColour = UI::Palette::kFrameYellow;

    // Registers both templates (again, replacing earlier ones) and returns the screens'.
    static Engine::Prefab Register();
    // A stretched root "SettingsScreens" under the parent (or at the scene root).
    static Engine::GameObject* Build(Engine::Transform* parent = nullptr);
    // Build's two parts for a scene that makes the screens late (UI::LazyView): the player's
    // profile, which the events' makers and the leaderboard ask at the start, on an object of
    // its own; and the screens (the settings popup, the profile editor, the credits and the
    // quit question) with the classes they are.
    static Engine::GameObject* BuildProfile(Engine::Transform* parent);
    static Engine::GameObject* BuildScreens(Engine::Transform* parent);
    static std::vector<const std::type_info*> ScreensViews();
    static Engine::GameObject* BuildProfileItem();
};

}  // namespace Orvyn::CoreGame
