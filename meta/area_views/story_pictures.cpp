/*
 * Instantiates a new picture view for each request and shows it with the caller's after-hide
 * action attached; if no view can be made, that action is completed at once.
 */
#include "meta/area_views/story_pictures.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "meta/area_views/area_views_prefabs.h"

namespace Orvyn::MetaGame {

void StoryPictures::ShowPictureView(const std::string& pictureId, Engine::Transform* parent,
                                    CoreGame::NeighbourAction afterHide) {
    Engine::Transform* holder = parent ? parent : _defaultParent.get();
    auto* view = Engine::Instantiate<PictureView>(Engine::Prefabs::Get(AreaViewsPrefabs::kPictureView), holder, false);
    if (!view) {
        // The story must go on without its picture.
        Engine::Log::Error("StoryPictures: no picture view for \"" + pictureId + "\"");
        CoreGame::CompleteAtOnce(afterHide);
        return;
    }
    view->SetPicture(kSpritePrefix + pictureId, AreaViewsPrefabs::kDefaultStorySprite);
    // Registered before ShowView, so the action is in place whenever the hide comes.
    if (afterHide) view->RegisterAfterHideFXAction(std::move(afterHide));
    _lastShown = view;
    view->ShowView();
}

}  // namespace Orvyn::MetaGame
