#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/ad_pass/i_ad_pass_view.h"
#include "features/ad_pass/views/ad_pass_reward_card.h"
#include "features/ad_pass/views/ad_pass_weekly_reward_road_view.h"
#include "features/ad_pass/views/iap_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::AdPass {

class AdPassManager;

// The advert pass window: the day's reward cards in road order (claimed, the current one ready
// or cooling down, the rest locked), scrolled to the current card; the advert button with the
// cooldown ("FREE" when none runs), the purchase button of the rest of the day with its price
// (shown only while the manager offers the purchase), the daily and weekly countdowns and the
// weekly road. It keeps no state of the pass: it redraws from the manager on show, on every
// onDataUpdate and when a cooldown runs out. While it shows, the top bar's energy, coin and gem
// counters sit above it, so a claim's reward is seen landing. The back key leaves it open; its
// close button waits for a scroll or a token flight to end.
class AdPassView : public UI::BaseView, public IAdPassView {
public:
    static constexpr float kContentTopPadding = 100;
    static constexpr float kScrollSpeed = 5;
    static constexpr std::int32_t kMaxFlyingTokens = 5;
    static constexpr std::uintptr_t kDataTag = 1;
    static constexpr std::uintptr_t kDailyTimerTag = 2;
    static constexpr std::uintptr_t kCooldownTimerTag = 3;
    static constexpr const char* kFreeTerm = "FREE";

    // Editor-set.
    std::vector<Engine::Ref<AdPassRewardCard>> _rewardCards;
    // Greyed (tinted with _grayScaleColour) while no advert claim is possible.
    std::vector<Engine::Ref<Engine::Graphic>> requireGrayScaleObjectList;
    Engine::Color _grayScaleColour = Engine::Color::white();
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _adCooldownTimerText;
    Engine::Ref<IapPurchaseButton> _iapPurchaseButton;
    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _iapButton;
    // The faces of the two buttons: pressable, or grey.
    Engine::Color _grayButtonColour = Engine::Color::white();
    Engine::Color _adButtonColour = Engine::Color::white();
    Engine::Color _iapButtonColour = Engine::Color::white();
    Engine::Ref<Engine::RectTransform> scrollReactTransform;
    Engine::Ref<Engine::Transform> _weeklyRewardAdIconTransform;
    Engine::Ref<Engine::GameObject> _adIconGO;
    Engine::Ref<Engine::GameObject> _adToolTip;
    std::vector<Engine::Ref<Engine::GameObject>> _allRewardsClaimedGo;
    Engine::Ref<AdPassWeeklyRewardRoadView> _adPassWeeklyRewardRoadView;

    void Awake() override;
    void OnDestroy() override;

    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnCloseButtonClick() override;

    void OnAdButtonClick();
    void OnIapButtonClick(bool callBack);
    void PrepareIapRewardClaimAnimations(std::int32_t claimedRewardIndex) {
        _lastDisplayedClaimIndex = claimedRewardIndex;
    }

    // ---- What the manager drives (IAdPassView) ----
    void PlayAdTokenRedirectAnimation(std::int32_t tokenCount, std::function<void()> onComplete) override;
    void SetLastDisplayedClaimIndex(std::int32_t index) override { PrepareIapRewardClaimAnimations(index); }
    void UpdateWeeklyRewardRoad(std::function<void()> action);

    // The whole drawing from the manager.
    void SetView();
    void UpdateRewardCardsLayout(std::size_t visibleRewardCount);
    void SetButtonIntractable(bool canClaimAdReward, bool hasDailyRewardRemaining, bool hasIapData);
    void SetAllRewardsClaimedGO(bool allRewardsClaimed);
    void OnTick(double remainingTime);
    void OnAdCooldownTick(double remainingTime);

    Engine::GameObject* AdIconGO() const { return _adIconGO.get(); }
    Engine::Transform* WeeklyRewardAdIconTransform() const { return _weeklyRewardAdIconTransform.get(); }
    bool IsScrolling() const { return _isAnimating; }
    bool IsTokenAnimating() const { return _isTokenAnimating; }
    std::int32_t LastDisplayedClaimIndex() const { return _lastDisplayedClaimIndex; }
    // The card of the day's next claim, when the road has one left.
    AdPassRewardCard* CurrentCard() const;

private:
    AdPassManager* Manager() const;
    void Subscribe();
    void Unsubscribe();
    void SetScrollRectTransform(float targetY, std::function<void()> onComplete);
    Engine::Routine Scroll(float targetY, std::function<void()> onComplete);
    bool OfferedPurchase() const;
    // The cooldown's texts: the advert button's (the countdown or "FREE") and the current card's.
    void ShowCooldown(double remainingSeconds);
    float ViewportHeight() const;

    std::vector<Engine::Color> _defaultColours;
    Engine::Coroutine _scroll;
    bool _wasAdCooldownActive = false;
    // The cooldown text reads the "FREE" term (written once, not every tick).
    bool _showsFree = false;
    bool _isAnimating = false;
    bool _isTokenAnimating = false;
    std::int32_t _lastDisplayedClaimIndex = 0;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::AdPass
