#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "contracts/tutorial/i_star_pass_tutorial_window.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "features/star_pass/i_star_pass_view.h"
#include "features/star_pass/star_pass_slot_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::StarPass {

class StarPassDataHandler;
class StarPassHandler;

// The star pass window: a slot per level of the running pass, the star bar of the level being
// filled with its "points/target" and level number, the time left, the premium purchase button
// and the two dots. It alone turns pending points into levels: whenever it has been shown with
// points pending, its fill animation applies them level by level, and the last level is
// completed as soon as the animation reaches it, whatever the points.
class StarPassView : public UI::BaseView, public IStarPassView, public CoreGame::IStarPassTutorialWindow {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr float kFillSeconds = 1.6f;
    static constexpr const char* kFullTerm = "Full";

    std::vector<Engine::Ref<StarPassSlotView>> _starPassSlotViews;
    Engine::Ref<UI::UIPerfectFillSmooth> _starFillBar;
    Engine::Ref<Engine::Transform> _starFillBarParent;
    Engine::Ref<Engine::Text> _starFillText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::GameObject> _levelTextParent;
    Engine::Ref<Engine::GameObject> _activateButton;
    Engine::Ref<Engine::GameObject> _activeText;
    Engine::Ref<Engine::GameObject> _fillBarParticle;
    Engine::Ref<Engine::GameObject> _tapBlocker;
    Engine::Ref<Engine::Transform> _starPassPerent;
    Engine::Prefab _slotTemplate;
    Engine::Ref<UI::ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> passNotificationIcon;
    Engine::Ref<Engine::GameObject> taskNotificationIcon;
    Engine::Ref<Engine::Transform> starPassTabIcon;
    Engine::Ref<UI::BaseView> _infoView;

    // (new - old) x 1.25 + 0.5 seconds.
    static float GetAnimationTime(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex);

    // ---- IStarPassView ----
    void ShowView() override;
    void HideView() override { UI::BaseView::HideView(); }
    void UnlockPremiumCards() override { PurchasePremium(); }
    void SetNotificationIcon(bool isPassIconActive, bool isTaskIconActive) override;

    void AfterShowFxComplete() override;
    void OnBack() override;
    // A fill cut short by the window's hide leaves no input blocked; the next showing picks
    // up from the record.
    void OnDisable() override;

    // Builds the slots once a run of the game; later showings keep them and set each one
    // from the record again.
    void SetView();
    void ClearPassSlot();
    void StartFillAnimation();
    void StarFillBarFillAnimation(std::function<void()> onAnimationComplete);
    void SetSlotFillBar(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex,
                        std::function<void()> onAnimationComplete);
    void ActiveClaimButtonWithAnimation(std::int32_t oldCurrentIndex, std::int32_t newCurrentIndex);
    void PurchasePremium();
    // The slot of the reached level - 1, for the tutorial to point at; none at level 0.
    StarPassSlotView* GetStarPassCardByTutorialType() const;
    // IStarPassTutorialWindow
    CoreGame::IStarPassTutorialCard* TutorialRewardCard() const override;
    void AddPoint(std::int32_t point);

    void OnActivateClick();
    void OnInfoClick();
    void OnCloseClick();
    void OnDailyTaskButtonClick();

    bool IsAnimating() const;
    StarPassSlotView* Slot(std::int32_t index) const;

private:
    StarPassDataHandler* Data() const;
    StarPassHandler* Handler() const;
    std::int32_t TargetPoint() const;
    void ShowFull();
    void OnSlotsAfterBar();
    void CenterOn(std::int32_t index, float duration);
    void SetTapBlocker(bool on);
    Engine::Routine CenterLater(std::int32_t index);
    Engine::Routine ReleaseBlockerLater();

    bool _isViewAlreadySet = false;
    std::int32_t _oldIndex = 0;
};

}  // namespace Orvyn::Feature::StarPass
