#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// The decided race on a podium: the winner's picture first. For a won race its continue opens
// the reward popup with the continuation; otherwise the continuation runs at once. The back
// key leaves it open.
class WaveRushWinnerView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::LocalisationParams> _headingParams;
    Engine::Ref<Engine::LocalisedText> _headingText;
    Engine::Ref<Engine::Image> FirstRankImage;
    Engine::Ref<Engine::Image> SecondRankImage;
    Engine::Ref<Engine::GameObject> _roundWonGO;

    void ShowViewWinView(std::function<void()> continuation);
    void ShowView() override;
    void OnBack() override {}
    void OnContinueRaceButtonClicked();

private:
    std::function<void()> onComplete;
};

}  // namespace Orvyn::Feature::WaveRush
