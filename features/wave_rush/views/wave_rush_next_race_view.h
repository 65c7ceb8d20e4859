#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// "Race n": the next race (or the repeat of a lost one) has started; its continue opens the
// race screen. The back key leaves it open.
class WaveRushNextRaceView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kHeadingTerm = "WAVE RUSH NEXT RACE";

    // Editor-set.
    Engine::Ref<Engine::LocalisationParams> _headingParams;

    void ShowView() override;
    void OnBack() override {}
    void OnContinueRaceButtonClicked();
};

}  // namespace Orvyn::Feature::WaveRush
