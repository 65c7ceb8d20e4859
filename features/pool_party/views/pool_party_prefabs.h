#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/pool_party/views/pool_party_button.h"
#include "features/pool_party/views/pool_party_core_icon.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::Feature::PoolParty {

// Pool party's views as an editor would have laid them out: the map button, the board icon,
// and the root that holds the race screen and the six popups, each on a canvas of its own so
// that the top bar can be drawn just above it.
struct PoolPartyPrefabs {
    // The catalogue's addresses of the views, built as part of the root.
    static constexpr const char* kMainView = "pool_party/PoolPartyMainView";
    static constexpr const char* kAnnouncementView = "pool_party/PoolPartyAnnoucementView";
    static constexpr const char* kIntroView = "pool_party/PoolPartyIntroView";
    static constexpr const char* kGatheringView = "pool_party/PoolPartyGatheringView";
    static constexpr const char* kInfoView = "pool_party/PoolPartyInfoView";
    static constexpr const char* kRaceCompletedView = "pool_party/PoolPartyRaceCompletedView";
    static constexpr const char* kEndView = "pool_party/PoolPartyEndView";

    // The glyphs under assets/sprites/pool_party.json.
    static constexpr const char* kRingSprite = "pool_party/ring";
    static constexpr const char* kPlayerSprite = "pool_party/player";
    static constexpr const char* kIconSprite = "pool_party/icon";
    static constexpr const char* kFinishSprite = "pool_party/finish";
    static constexpr const char* kSplashSprite = "pool_party/splash";
    static constexpr const char* kInfoSprite = "pool_party/info";
    static constexpr const char* kEnergySprite = "home/icons/energy";

    static constexpr Engine::Color kWaterColour{0.25f, 0.65f, 0.90f, 1.0f};
    static constexpr Engine::Color kDeepWaterColour{0.12f, 0.40f, 0.72f, 1.0f};
    static constexpr Engine::Color kButtonColour{0.10f, 0.55f, 0.80f, 1.0f};
    // The tubes of the race, the start first and the finish last.
    static constexpr int kTubeCount = 8;
    static constexpr int kBotAnchorsPerTube = 6;
    static constexpr int kWaterSpots = 6;

    // The map button, inactive, under the parent (the home screen's side).
    static PoolPartyButton* BuildButton(Engine::Transform* parent, Engine::Vector2 position);
    // The board icon under the parent (the board's side); it shows or hides itself as it starts.
    static PoolPartyCoreIcon* BuildCoreIcon(Engine::Transform* parent, Engine::Vector2 position);
    // The root over the screen with the race screen and the popups, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);

    // The same root with each view in a slot of its own (UI::LazyView), in the same order: a
    // view is made the first time it is looked up, so a start that opens none makes none.
    struct UIRootSlots {
        Engine::GameObject* root = nullptr;
        UI::LazyView* screen = nullptr;
        UI::LazyView* announcement = nullptr;
        UI::LazyView* intro = nullptr;
        UI::LazyView* end = nullptr;
    };
    static UIRootSlots BuildUIRootSlots(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::PoolParty
