#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "features/tile_breaker/tile_breaker_ids.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TileBreaker {

// The little popup that places the next board's cloche: the cloche of its look drops in over
// the screen, flies to its place in the row of cloches and lands there; the popup then hides
// and the action (the next board's layout) runs. The back key is swallowed meanwhile.
class ClocheAddView : public UI::BaseView {
public:
    using UI::BaseView::ShowView;
    static constexpr float kAppearDelaySeconds = 0.22f;
    static constexpr float kInSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kLandingPauseSeconds = 0.2f;

    // The cloche that flies in, and its dish.
    Engine::Ref<Engine::GameObject> _clocheTransform;
    Engine::Ref<Engine::Image> clocheButtomImage;

    // Flies to `place` (a world position); the action runs once the cloche has landed.
    void ShowView(ClocheType clocheType, Engine::Vector3 place, std::function<void()> action);
    void SetClocheSprite(ClocheType clocheType);
    void OnBack() override {}
    bool IsPlacing() const { return placing_; }

private:
    Engine::Routine PlaceRoutine(Engine::Vector3 place);

    std::function<void()> _onClocheOutComplete;
    bool placing_ = false;
};

}  // namespace Orvyn::Feature::TileBreaker
