#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/merge_mania/i_merge_mania_event_play_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::MergeMania {

// The event's popup, opened by a tap on the bar (and by the entry, before the tutorial): the
// goal being filled with its reward, the final reward of the list, and the time left, with the
// top bar's five counters drawn over it and no plus button. The merge button closes it and
// opens the merge board, where the points are earned; the countdown's end closes it too.
class MergeManiaEventPlayView : public UI::BaseView, public IMergeManiaEventPlayView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> goalImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Image> finalRewardImage;
    Engine::Ref<Engine::Text> finalRewardText;
    Engine::Ref<Engine::Image> currentRewardImage;
    Engine::Ref<Engine::Text> currentRewardCountText;
    Engine::Ref<UI::UIPerfectFill> fillBar;
    Engine::Ref<CoreGame::RemainingTimerClock> remainingTimerClock;

    UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void AfterHideFxComplete() override;
    void SetView();

    void OnMergeButtonClick();
    void OnCloseClick();

    bool isPopupHideFromMergeButton = false;

private:
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::MetaGame::MergeMania
