#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame {

class LoginPopup;

// The sign-in screens as one template for the main scene's canvas: the sign-in popup, the
// failure and success popups and the connecting indicator (all inactive), wired as the
// editor would. The login types of the buttons are the client ids below.
struct LoginPrefabs {
    static constexpr const char* kAddress = "login/LoginScreens";
    static constexpr const char* kGameServicesId = "GameServicesLogin";
    static constexpr const char* kSocialId = "SocialLogin";
    static constexpr const char* kAppleId = "AppleLogin";

    static constexpr Engine::Color kGameServicesColour = UI::Palette::kServicesGreen;
    static constexpr Engine::Color kSignOutColour = UI::Palette::kSignOutRed;

    static Engine::Prefab Register();
    // A stretched root "LoginScreens" under the parent (or at the scene root).
    static Engine::GameObject* Build(Engine::Transform* parent = nullptr);
};

}  // namespace Orvyn::CoreGame
