#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"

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

    static constexpr Engine::Color kGameServicesColour{0.20f, 0.62f, 0.32f, 1.0f};
    static constexpr Engine::Color kSignOutColour{0.72f, 0.25f, 0.22f, 1.0f};

    static Engine::Prefab Register();
    // A stretched root "LoginScreens" under the parent (or at the scene root).
    static Engine::GameObject* Build(Engine::Transform* parent = nullptr);
};

}  // namespace Orvyn::CoreGame
