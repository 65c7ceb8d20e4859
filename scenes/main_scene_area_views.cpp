/*
 * Puts the area screens on the popup canvas: the areas view is built at once, while the option
 * selection view only gets a slot that builds it on demand.
 */
#include "meta/area_views/area_views_prefabs.h"
#include "meta/area_views/option_selection_view.h"
#include "meta/area_views/story_pictures.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddAreaViews(MainSceneParts& parts) {
    MetaGame::AreaViewsPrefabs::Register();
    MetaGame::AreaViewsPrefabs::BuildAreasView(parts.canvas);
    // Made when a decor with options first looks it up (see UI::LazyView).
    UI::LazyView::Add<MetaGame::OptionSelectionView>(parts.canvas, "OptionSelectionView", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(MetaGame::AreaViewsPrefabs::BuildOptionSelectionView(c));
    });
    auto* pictures = Service<MetaGame::StoryPictures>(parts.services, "StoryPictures");
    // The pictures get the same canvas that carries the two area views as their default parent.
    pictures->_defaultParent = parts.canvas;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
