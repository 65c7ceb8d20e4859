#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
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

// The popup that closes the event: every gift received, or the goal the player got to, with
// the row of goals marked by what was granted. Closing it asks the handler to start over, which
// it does only once the window's end has passed.
class DogRescueEventEndPopup : public UI::BaseView, public IDogRescueEventEndPopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kCompleteTerm = "Yay! All gifts received!";
    // With its trailing blank, as the term is kept.
    static constexpr const char* kIncompleteTerm = "Let's try harder next time! ";

    // Editor-set.
    Engine::Ref<Engine::Image> goalImage;
    Engine::Ref<Engine::LocalisedText> messageText;
    Engine::Ref<Engine::Text> progressText;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardViews;
    Engine::Ref<UI::UIPerfectFill> fillBar;
    std::vector<Engine::Ref<RewardSlotView>> goalSlots;
    Engine::Ref<EventKit::EventInfoPopup> infoPopup;
    Engine::Ref<Engine::GameObject> dogAnimation;
    Engine::Ref<Engine::GameObject> infoObject;

    UI::BaseView* AsBaseView() override { return this; }
    void OnEnable() override;
    void ShowView() override;
    // Only while shown.
    void HideView() override;
    void SetView();

    void OnCloseButtonClick() override;
    void OnEventInfoClick();

private:
    void SetOutcome();
    void SetGoalRow();
};

}  // namespace Orvyn::MetaGame::DogRescue
