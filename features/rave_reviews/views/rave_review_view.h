#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "ui/bars/base_tool_tip_ui.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::RaveReviews {

// The round popup: the round's smileys "collected/required" over a bar with what the round is
// about, the OK button while it fills and the claim once it is complete. The claim holds the
// automatic popups and blocks touches until the reward has arrived, and hands the reward to the
// handler once the popup has finished hiding.
class RaveReviewView : public UI::BaseView {
public:
    static constexpr const char* kInProgressTerm =
        "Earn Smileys by serving customers with emojis, and win amazing rewards!";
    static constexpr const char* kCompleteTerm =
        "Look at all the Smileys you have got! Open the pack to collect your rewards!";

    Engine::Ref<Engine::LocalisedText> _descriptionText;
    Engine::Ref<Engine::GameObject> _claimButton;
    Engine::Ref<Engine::GameObject> _okButton;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::UIPerfectFill> _progressBar;
    Engine::Ref<UI::TextToolTipUi> _giftToolTipUI;
    Engine::Ref<Engine::GameObject> _normalSmiley;
    Engine::Ref<Engine::GameObject> _excitedSmiley;

    using UI::BaseView::ShowView;
    void ShowView() override;
    void SetProgress();
    void OnCloseButtonClick() override;
    void OnOKButtonClick();
    void OnClaimButtonClick();
    void OnGiftToolTipButtonClick();
};

}  // namespace Orvyn::Feature::RaveReviews
