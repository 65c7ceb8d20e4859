#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/puzzle_master/views/puzzle_master_button.h"
#include "features/puzzle_master/views/puzzle_master_main_view.h"

namespace Orvyn::Feature::PuzzleMaster {

// Puzzle master's views as an editor would have laid them out: the popup root with the goals
// popup and its explanation, the button on the map screen and its twin on the merge board. The
// pictures are colour glyphs of the sprite catalogue (assets/sprites/puzzle_master.json).
struct PuzzleMasterPrefabs {
    static constexpr const char* kPopup = "puzzle_master/PuzzleMasterMainView";
    static constexpr const char* kInfoPopup = "puzzle_master/PuzzleMasterInfoView";

    static constexpr const char* kIconSprite = "puzzle_master/icon";
    static constexpr const char* kGiftSprite = "puzzle_master/gift";
    static constexpr const char* kTickSprite = "puzzle_master/tick";
    static constexpr const char* kArrowSprite = "puzzle_master/arrow";
    static constexpr const char* kBoosterSprite = "puzzle_master/booster";
    static constexpr const char* kSparkleSprite = "puzzle_master/sparkle";
    static constexpr const char* kInfoSprite = "puzzle_master/info";

    static constexpr int kCardCount = 4;
    static constexpr int kSlotsPerCard = 3;

    static constexpr Engine::Vector2 kButtonSize{150, 170};
    // On the map, in the right column below its buttons.
    static constexpr Engine::Vector2 kMapButtonOffset{-90, -1230};
    // On the board, in the right margin above balloon rise's widget.
    static constexpr Engine::Vector2 kBoardButtonOffset{-82, 1000};

    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
    // The views BuildUIRoot makes, by class (for the scene's slot that makes them late).
    static std::vector<const std::type_info*> UIRootViews();
    static PuzzleMasterButton* BuildButton(Engine::Transform* parent, bool onBoard);
};

}  // namespace Orvyn::Feature::PuzzleMaster
