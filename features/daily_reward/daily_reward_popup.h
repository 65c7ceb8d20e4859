#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "features/daily_reward/daily_reward_card_view.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "features/daily_reward/i_daily_reward_popup.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DailyReward {

class DailyRewardManager;

// The calendar popup: the days of the current set (the claimed ones ticked, today's framed),
// the claim button and, while a rewarded advert is available, the button that doubles the
// claim by watching one. The claim is paid when its button is pressed (or the advert has
// been watched); the common reward popup then shows what was paid and flies it into the top
// bar. The back key does not close it: a claim does.
class DailyRewardPopup : public UI::BaseView, public IDailyRewardPopup {
public:
    static constexpr const char* kAdViewName = "DailyBonus";
    // How far the claim button sits left of the middle beside the advert button.
    static constexpr float kButtonOffset = 230;

    // Set in the editor.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Button> _doubleClaimButton;
    // One card a day, in day order; the popup has as many as the longest set has days.
    std::vector<Engine::Ref<DailyRewardCardView>> _dailyRewardCardViews;

    DailyRewardData currentDayRewardData;
    std::int32_t currentDay = 0;

    // ---- IDailyRewardPopup ----
    void SetView(const std::vector<DailyRewardData>& dailyRewardDatas, std::int32_t currentDay) override;
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;

    void AfterShowFxComplete() override;
    void OnBack() override {}

    // ---- The buttons ----
    void OnClaim();
    void OnDoubleClaim();

private:
    DailyRewardManager* Manager() const;
    void OnAdCompleted();
    void OnAdFailed();
    // An advert closed before its end answers neither action: its hiding gives the buttons back.
    void OnAdHidden();
    // Closes the calendar, then the common reward popup shows what the claim paid.
    void ShowClaimed(std::vector<Foundation::RewardData> rewards);
    void SetButtonsInteractable(bool interactable);
    // The double claim's advert has been asked for and not answered yet.
    bool awaitingAd_ = false;
    Engine::ScopedConnection adHidden_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::DailyReward
