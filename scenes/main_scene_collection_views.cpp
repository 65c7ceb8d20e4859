#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/collection/views/collection_prefabs.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/tutorial/collection_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

using Collections::CollectionPrefabs;

void AddCollectionViews(MainSceneParts& parts, Engine::GameObject* homeScreen) {
    Engine::Transform* canvas = parts.canvas;
    CollectionPrefabs::RegisterTemplates();
    // In this order on the popup canvas: an album opens over the screen, the focus view and the
    // set-complete popup over the album, the information pager over all of them.
    CollectionPrefabs::BuildCollectionView(canvas);
    CollectionPrefabs::BuildAlbumView(canvas);
    CollectionPrefabs::BuildCardSelectionView(canvas);
    CollectionPrefabs::BuildSetCompleteView(canvas);
    CollectionPrefabs::BuildCollectionInfoView(canvas);
    Collections::PacketUnlockView* packs = CollectionPrefabs::BuildPacketUnlockView(canvas);

    auto* bottomBar = homeScreen ? homeScreen->GetComponentInChildren<BottomBarView>(true) : nullptr;
    if (!bottomBar) Engine::Log::Error("GameScenes: no bottom bar; the collection's tutorial points at nothing");
    Engine::GameObject* tutorials = Engine::GameObject::Create("CollectionTutorials");
    CollectionTutorialBuilder::Build(tutorials->transform(), packs, bottomBar, TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
