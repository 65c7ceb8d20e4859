/*
 * Shows the round's progress on the board button and starts the two tutorials tied to it. Each
 * refresh reads the counts from the handler again, so SetProgress has to be called after they
 * change. A tutorial goes through a check, a short block on touches and a delay, and then joins
 * the auto popup queue, whose callback activates it. The two called flags keep one button object
 * from queueing the same tutorial twice.
 */
#include "features/rave_reviews/views/rave_review_button.h"

#include <algorithm>

#include "contracts/neighbours/tutorial_services.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/views/rave_review_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::Feature::RaveReviews {

using CoreGame::TutorialType;

void RaveReviewButton::ShowButton() {
    if (Engine::GameObject* face = _button.get()) face->SetActive(true);
    // The refresh runs before the intro check, so on a completed round the claim tutorial is
    // considered first.
    SetProgress();
    CheckForIntroTutorial();
}

void RaveReviewButton::HideButton() {
    if (Engine::GameObject* face = _button.get()) face->SetActive(false);
}

bool RaveReviewButton::IsShown() const {
    const Engine::GameObject* face = _button.get();
    // An inactive parent also makes this false, even when the face itself is switched on.
    return face && face->activeInHierarchy();
}

Engine::Transform* RaveReviewButton::SmileyTarget() const { return _smileyTarget ? _smileyTarget.get() : transform(); }

void RaveReviewButton::SetProgress() {
    const auto* handler = FindOne<RaveReviewsHandler>();
    const std::int32_t collected = handler ? handler->CurrentCollectedReviewsCount() : 0;
    const std::int32_t required = handler ? handler->GetTotalRequiredSmileyCount() : 0;
    Engine::Log::Info("[RaveReviewButton] required smileys " + std::to_string(required));
    if (Engine::Text* text = _progressText.get())
        text->SetText(std::to_string(collected) + "/" + std::to_string(required));
    // The bar stops at full while the text keeps the real numbers: 12 of 10 reads "12/10" over a
    // full bar. A requirement of 0 leaves the bar empty and avoids dividing by zero.
    if (Engine::Image* bar = _progressBar.get())
        bar->SetFillAmount(
            required > 0 ? std::clamp(static_cast<float>(collected) / static_cast<float>(required), 0.0f, 1.0f) : 0.0f);
    const bool complete = collected >= required;
    if (Engine::GameObject* smiley = _normalSmiley.get()) smiley->SetActive(!complete);
    for (Engine::GameObject* shown : {_excitedSmiley.get(), _exclamationMark.get(), _particleSystemEffect.get()})
        if (shown) shown->SetActive(complete);
    if (complete) CheckForRewardClaimTutorial();
}

void RaveReviewButton::ShowProgressToolTip(const std::string& text) {
    UI::TextToolTipUi* tooltip = _progressToolTipUI.get();
    if (!tooltip) return;
    tooltip->SetToolTip(text);
    tooltip->ShowToolTip(false);
}

// Only a player's own tap reports here, with false. The queued tutorial reports with true in its
// callback, so sending the tutorial's tap through this method would add a second report.
void RaveReviewButton::OnClick_RaveReviewButton() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    OnClick_RaveReviewButtonTutorial();
}

void RaveReviewButton::OnClick_RaveReviewButtonTutorial() {
    if (auto* popup = FindOne<RaveReviewView>()) popup->ShowView();
}

void RaveReviewButton::CheckForIntroTutorial() {
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    // Without a tutorial manager the flag stays unset, so a later ShowButton tries again.
    if (_isIntroTutorialCalled || !tutorials || tutorials->IsTutorialCompleted(TutorialType::HappyCustomerIntro))
        return;
    _isIntroTutorialCalled = true;
    QueueTutorial(static_cast<std::int32_t>(TutorialType::HappyCustomerIntro));
}

void RaveReviewButton::CheckForRewardClaimTutorial() {
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (_isRewardClaimTutorialCalled || !tutorials ||
        tutorials->IsTutorialCompleted(TutorialType::HappyCustomerRewardClaim))
        return;
    // Set before queueing, because SetProgress can run many times while the round stays complete,
    // also during the delay.
    _isRewardClaimTutorialCalled = true;
    Engine::Log::Info("CheckForRewardClaimTutorial");
    QueueTutorial(static_cast<std::int32_t>(TutorialType::HappyCustomerRewardClaim));
}

void RaveReviewButton::QueueTutorial(std::int32_t type) {
    // Pairs with the UnblockInput in OnTutorialDelay; the touches stay blocked for the whole
    // delay.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->BlockInput();
    Engine::Tweens::DelayedCall(kTutorialDelaySeconds, Engine::BindTo(this, [this, type] { OnTutorialDelay(type); }));
}

void RaveReviewButton::OnTutorialDelay(std::int32_t type) {
    // Comes before the early return below, so a missing popup or queue does not leave the touches
    // blocked.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->UnblockInput();
    auto* popup = FindOne<RaveReviewView>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup || !queue) return;
    // The tutorial's one tap on this button opens the popup.
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, type] {
                                  if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>())
                                      sdk->OnPopupOpenInCoreGame(true);
                                  if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
                                      tutorials->ActiveTutorial(static_cast<TutorialType>(type));
                              }));
}

}  // namespace Orvyn::Feature::RaveReviews
