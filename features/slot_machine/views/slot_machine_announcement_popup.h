#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::SlotMachine {

// The machine's announcement popup, with one layout per state of the edition: announced (a
// countdown to the start), running, ended (whether every gift was claimed) and completed (the
// claimed or the missed variant). Its hide action runs once after it has hidden.
class SlotMachineAnnouncementPopup : public UI::BaseView, public ISlotMachineAnnouncementPopup {
public:
    static constexpr const char* ALL_REWARDS_CLAIMED = "Yay! You claimed all gifts! Stay tuned for more!";
    static constexpr const char* REWARDS_MISSED = "Oh! You missed some gifts! Try your luck next time!";

    enum class Layout { None, Announcement, Running, Ended, CompletedAllClaimed, CompletedMissed };

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> announcementGO;
    Engine::Ref<Engine::GameObject> runningEventGO;
    Engine::Ref<Engine::GameObject> allRewardClaimedGO;
    Engine::Ref<Engine::GameObject> rewardRemainClaimGO;
    Engine::Ref<Engine::GameObject> eventEndedGO;
    Engine::Ref<Engine::Text> _eventEndText;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::GameObject> closeButton;

    UI::BaseView* AsBaseView() override { return this; }
    void Init() override { RegisterActions(); }
    using UI::BaseView::ShowView;
    void ShowView() override { UI::BaseView::ShowView(); }
    bool IsShowing() const override { return IsActive(); }
    void SetOnHideAction(std::function<void()> action) override { onHide = std::move(action); }

    void RegisterActions();
    void DeRegisterActions();
    void OnDestroy() override;
    void SetAnnouncementLayout();
    void SetRunningLayout();
    void SetEndedLayout();
    void SetEventCompleteLayout(bool allRewardClaimed);
    // Bound to the popup's own buttons; the back key does the same.
    void Hide();
    void OnBack() override { Hide(); }
    void OnCloseButtonClick() override { Hide(); }
    Layout CurrentLayout() const { return layout_; }

private:
    void ResetLayout();
    void Show(Engine::GameObject* group);
    void SetTimerGroup(bool shown);

    std::function<void()> onHide;
    Layout layout_ = Layout::None;
    bool registered_ = false;
};

}  // namespace Orvyn::Feature::SlotMachine
