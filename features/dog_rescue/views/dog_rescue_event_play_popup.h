#pragma once

#include <string>
#include <vector>

#include "contracts/tutorial/i_dog_rescue_tutorial_targets.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "features/dog_rescue/views/reward_slot_view.h"
#include "features/event_kit/views/event_info_popup.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::DogRescue {

// The event's popup: the goal being filled with its rewards and its "actual/goal" bar, the row
// of all goals (those granted marked complete, the next one running), the time left and a
// button that takes the player to the merge board, where served orders pay the tokens. Opened
// by the icon, by the bar on the board and by the event's start.
class DogRescueEventPlayPopup : public UI::BaseView,
                                public IDogRescueEventPlayPopup,
                                public CoreGame::IDogRescueTutorialPlayButton {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Image> goalImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<UI::UIPerfectFill> fillBar;
    Engine::Ref<Engine::Text> remainingTimeText;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardViews;
    std::vector<Engine::Ref<RewardSlotView>> goalSlots;
    // The dog (its first child pops in when the popup opens) and the information button.
    Engine::Ref<Engine::GameObject> dogAnimation;
    Engine::Ref<Engine::GameObject> infoObject;
    Engine::Ref<EventKit::EventInfoPopup> infoPopup;
    // What the event's tutorial points at.
    Engine::Ref<Engine::GameObject> mergeButton;

    // Set when the merge button closes the popup on the map screen: the board opens after
    // the hide.
    bool isPopupHideFromMergeButton = false;

    UI::BaseView* AsBaseView() override { return this; }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowView() override;
    // Only while shown.
    void HideView() override;
    void AfterHideFxComplete() override;
    // Both the goal being filled and the row, without showing.
    void SetView();
    void SetTimerText(const std::string& text);

    void OnEventInfoClick();
    void OnCloseButtonClick() override;
    void OnMergeButtonClick();

    Engine::Transform* TutorialTarget() const override { return mergeButton ? mergeButton->transform() : nullptr; }

private:
    void SetCurrentGoal();
    void SetGoalRow();
};

}  // namespace Orvyn::MetaGame::DogRescue
