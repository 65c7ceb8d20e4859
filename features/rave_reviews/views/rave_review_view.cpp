/*
 * Fills the round popup from the handler's counts whenever it is shown, and turns each of its
 * closing buttons into a hide. No count is kept here: the handler is looked up again in each
 * method that needs it, and a missing widget is skipped. Claiming pays nothing by itself; it
 * leaves the payout to run after the hide effect.
 */
#include "features/rave_reviews/views/rave_review_view.h"

#include <string>

#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::Feature::RaveReviews {

void RaveReviewView::ShowView() {
    const auto* handler = FindOne<RaveReviewsHandler>();
    const bool complete = handler && handler->IsSmileyCompleted();
    if (Engine::GameObject* claim = _claimButton.get()) claim->SetActive(complete);
    if (Engine::GameObject* ok = _okButton.get()) ok->SetActive(!complete);
    // Runs before the base ShowView, so the numbers and faces are already current when the popup
    // starts to appear.
    SetProgress();
    UI::BaseView::ShowView();
}

void RaveReviewView::SetProgress() {
    const auto* handler = FindOne<RaveReviewsHandler>();
    const std::int32_t collected = handler ? handler->CurrentCollectedReviewsCount() : 0;
    const std::int32_t required = handler ? handler->GetTotalRequiredSmileyCount() : 0;
    // A wired bar is handed the text along with the counts; the text is written directly only when
    // there is no bar, as "4/10" for 4 of 10.
    if (UI::UIPerfectFill* bar = _progressBar.get())
        bar->SetFillValue(_progressText.get(), static_cast<float>(collected), static_cast<float>(required));
    else if (Engine::Text* text = _progressText.get())
        text->SetText(std::to_string(collected) + "/" + std::to_string(required));
    const bool complete = collected >= required;
    if (Engine::GameObject* smiley = _normalSmiley.get()) smiley->SetActive(!complete);
    if (Engine::GameObject* smiley = _excitedSmiley.get()) smiley->SetActive(complete);
    if (Engine::LocalisedText* description = _descriptionText.get())
        description->SetTerm(complete ? kCompleteTerm : kInProgressTerm);
}

void RaveReviewView::OnCloseButtonClick() { HideView(); }

void RaveReviewView::OnOKButtonClick() { HideView(); }

void RaveReviewView::OnClaimButtonClick() {
    if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(false);
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->BlockInput();
    // Registered before HideView, so the action is in place when the hide effect ends.
    if (auto* handler = FindOne<RaveReviewsHandler>())
        RegisterAfterHideFXAction(Engine::BindTo(handler, &RaveReviewsHandler::GiveSmileyReward));
    HideView();
}

void RaveReviewView::OnGiftToolTipButtonClick() {
    if (UI::TextToolTipUi* tooltip = _giftToolTipUI.get()) tooltip->ShowToolTip(false);
}

}  // namespace Orvyn::Feature::RaveReviews
