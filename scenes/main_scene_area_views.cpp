#include "meta/area_views/area_views_prefabs.h"
#include "meta/area_views/story_pictures.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddAreaViews(MainSceneParts& parts) {
    MetaGame::AreaViewsPrefabs::Register();
    MetaGame::AreaViewsPrefabs::BuildAreasView(parts.canvas);
    MetaGame::AreaViewsPrefabs::BuildOptionSelectionView(parts.canvas);
    auto* pictures = Service<MetaGame::StoryPictures>(parts.services, "StoryPictures");
    pictures->_defaultParent = parts.canvas;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
