#pragma once

#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// The race's rules, opened by the race screen's info button. The back key leaves it open.
class WaveRushInfoView : public UI::BaseView {
public:
    void OnBack() override {}
    void OnCloseButtonClick() override { HideView(); }
};

}  // namespace Orvyn::Feature::WaveRush
