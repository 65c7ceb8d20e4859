#pragma once

#include <string>

#include "content/orders/long_order/story_services.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/area_views/picture_view.h"

namespace Orvyn::MetaGame {

// The long orders' story pictures: each showing is a new PictureView from its template under
// the caller's parent (this component's parent without one), drawing the picture's sprite,
// "meta/story/" followed by the picture id, with the id's caption under it. The after-hide
// action runs once the player has tapped the picture away.
class StoryPictures : public KestrunFramework::CustomBehaviour, public CoreGame::IPictureViews {
public:
    static constexpr const char* kSpritePrefix = "meta/story/";

    // ---- Set by the scene ----
    Engine::Ref<Engine::Transform> _defaultParent;

    void ShowPictureView(const std::string& pictureId, Engine::Transform* parent,
                         CoreGame::NeighbourAction afterHide) override;

    // The last picture shown, while it lives.
    PictureView* LastShown() const { return _lastShown.get(); }

private:
    Engine::Ref<PictureView> _lastShown;
};

}  // namespace Orvyn::MetaGame
