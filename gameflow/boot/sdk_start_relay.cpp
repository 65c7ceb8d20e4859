/*
 * Forwards component creation and pause changes to the one SdkManager instance.
 */
#include "gameflow/boot/sdk_start_relay.h"

#include "services/sdk_bridge/sdk_manager.h"
#include "ui/guards/i_game_manager.h"

namespace Orvyn::CoreGame {

void SdkStartRelay::Awake() {
    TessaraSdk::SdkManager::Instance()->OnAwake();
}

void SdkStartRelay::OnApplicationPause(bool paused) {
    if (!paused) {
        TessaraSdk::SdkManager::Instance()->OnResume();
        return;
    }
    const UI::IGameManager* game = FindOne<UI::IGameManager>();
    // A pause is dropped too when no game manager is found, while a resume needs neither check.
    if (game && game->IsLoadComplete()) TessaraSdk::SdkManager::Instance()->OnPause();
}

}  // namespace Orvyn::CoreGame
