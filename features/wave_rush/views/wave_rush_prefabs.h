#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/wave_rush/views/wave_rush_event_button.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::Feature::WaveRush {

// Wave rush's views as an editor would have laid them out: the map button and the root that
// holds the race screen and the six popups, each on a canvas of its own.
struct WaveRushPrefabs {
    // The catalogue's addresses of the views, built as part of the root.
    static constexpr const char* kRaceView = "wave_rush/WaveRushView";
    static constexpr const char* kIntroView = "wave_rush/WaveRushIntroView";
    static constexpr const char* kInfoView = "wave_rush/WaveRushInfoView";
    static constexpr const char* kNextRaceView = "wave_rush/WaveRushNextRaceView";
    static constexpr const char* kWinnerView = "wave_rush/WaveRushWinnerView";
    static constexpr const char* kRewardView = "wave_rush/WaveRushRewardView";
    static constexpr const char* kEndView = "wave_rush/WaveRushEndView";

    // The glyphs under assets/sprites/wave_rush.json.
    static constexpr const char* kIconSprite = "wave_rush/icon";
    static constexpr const char* kPlayerBoatSprite = "wave_rush/player_boat";
    static constexpr const char* kBotBoatSprite = "wave_rush/bot_boat";
    static constexpr const char* kGoldChestSprite = "wave_rush/gold_chest";
    static constexpr const char* kSilverChestSprite = "wave_rush/silver_chest";
    static constexpr const char* kGoldOpenSprite = "wave_rush/gold_open";
    static constexpr const char* kSilverOpenSprite = "wave_rush/silver_open";
    static constexpr const char* kGoldPodiumSprite = "wave_rush/gold_podium";
    static constexpr const char* kSilverPodiumSprite = "wave_rush/silver_podium";
    static constexpr const char* kFinishSprite = "wave_rush/finish";
    static constexpr const char* kInfoSprite = "wave_rush/info";

    static constexpr Engine::Color kSeaColour{0.16f, 0.55f, 0.82f, 1.0f};
    static constexpr Engine::Color kDeepSeaColour{0.08f, 0.32f, 0.60f, 1.0f};
    static constexpr Engine::Color kLaneColour{0.55f, 0.82f, 0.96f, 1.0f};
    static constexpr Engine::Color kButtonColour{0.05f, 0.45f, 0.75f, 1.0f};
    // One step per order: the authored races have four orders.
    static constexpr int kStepCount = 4;

    // The map button, inactive, under the parent (the home screen's side).
    static WaveRushEventButton* BuildButton(Engine::Transform* parent, Engine::Vector2 position);
    // The root over the screen with the race screen and the popups, inactive, under it.
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);

    // The same root with each view in a slot of its own (UI::LazyView), in the same order: a
    // view is made the first time it is looked up, so a start that opens none makes none.
    struct UIRootSlots {
        Engine::GameObject* root = nullptr;
        UI::LazyView* screen = nullptr;
        UI::LazyView* intro = nullptr;
        UI::LazyView* info = nullptr;
        UI::LazyView* nextRace = nullptr;
        UI::LazyView* winner = nullptr;
        UI::LazyView* reward = nullptr;
        UI::LazyView* end = nullptr;
    };
    static UIRootSlots BuildUIRootSlots(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::WaveRush
