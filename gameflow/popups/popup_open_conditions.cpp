#include "gameflow/popups/popup_open_conditions.h"

#include "engine/core/log.h"
#include "gameflow/popups/i_popup_game_manager.h"

namespace Orvyn::CoreGame {

namespace {

// The game manager is part of every game scene; without one the play mode is unknown and
// no popup that depends on it may open.
const IPopupGameManager* GameManagerOf(const KestrunFramework::CustomBehaviour& condition) {
    const auto* gameManager = condition.FindOne<IPopupGameManager>();
    if (!gameManager)
        Engine::Log::Warning("Popup open condition on " + condition.name() + ": no game manager; the condition does not hold");
    return gameManager;
}

}  // namespace

bool CoreAndMetaPopupOpenCondition::IsConditionTrue() {
    const IPopupGameManager* gameManager = GameManagerOf(*this);
    return gameManager && (gameManager->IsInCoreGame() || gameManager->IsInMeta());
}

bool GameModePopupOpenCondition::IsConditionTrue() {
    const IPopupGameManager* gameManager = GameManagerOf(*this);
    if (!gameManager) return false;
    const bool inThatMode = gameManager->CurrentGamePlay() == gamePlay.stringId;
    return CanOpenInGamePlay ? inThatMode : !inThatMode;
}

}  // namespace Orvyn::CoreGame
