/*
 * Puts the dialogue handler among the scene's services, gives it two data assets and builds the
 * conversation views on the popup canvas. Both assets come through one helper that logs a miss and
 * still returns the result, so a missing asset leaves its field null and the scene goes on
 * building.
 */
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "meta/dialogue/character_data_so.h"
#include "meta/dialogue/dailog_episode_data_so.h"
#include "meta/dialogue/dialog_chat_view_variation_data_so.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/dialogue/dialogue_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace MetaGame::DialogSystem;

template <class T>
Engine::Ref<T> Shipped(const char* address) {
    Engine::Ref<T> asset = Engine::DataAssets::Load<T>(address);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no dialogue asset at \"") + address +
                           "\"; conversations show without it");
    // Null after a miss; the caller stores it unchecked, so code reading the handler's field has
    // to allow for null.
    return asset;
}

}  // namespace

void AddDialogue(MainSceneParts& parts) {
    AllCharacterDataSO::RegisterType();
    DialogChatViewVariationDataSO::RegisterType();
    // Episodes only have their type registered here; none is loaded or handed to the handler.
    DailogEpisodeDataSO::RegisterType();
    auto* handler = Service<DialogSystemHandler>(parts.services, "DialogSystemHandler");
    handler->allCharacterDataSO = Shipped<AllCharacterDataSO>(AllCharacterDataSO::kAddress);
    handler->dialogChatViewVariationDataSO =
        Shipped<DialogChatViewVariationDataSO>(DialogChatViewVariationDataSO::kAddress);
    // Above the long orders' popups, whose buttons start the conversations.
    DialoguePrefabs::Build(parts.canvas, kPopupCanvasOrder + 2);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
