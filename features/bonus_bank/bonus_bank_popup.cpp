/*
 * Shows the vault as the handler reports it and carries a claim from the tap to the next vault.
 * SetView switches the parts between three states, filling, full and free, full and paid, and
 * ShowView runs it again so the popup opens on current numbers. A claim goes to the handler first,
 * then through AfterClaim, ClaimAnimation and HideView to AfterHideFxComplete, which runs the
 * handler's Init. While _isClaimeAnimationRunning is set, HideView does nothing.
 */
#include "features/bonus_bank/bonus_bank_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "engine/routine/routine.h"
#include "features/bonus_bank/bonus_bank_handler.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/views/base_ui_animation.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::BonusBank {

namespace {

void SetShown(Engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void BonusBankPopup::SetSuggestion(const char* term) {
    suggestionTerm_ = term;
    if (Engine::LocalisedText* text = _suggestionText.get()) text->SetTerm(term);
}

// The parts that depend on the state are reset first and each branch turns on its own, so the
// result does not depend on what was shown before. Without a handler nothing is touched.
void BonusBankPopup::SetView() {
    const auto* handler = FindOne<BonusBankHandler>();
    if (!handler) return;
    const std::string size = std::to_string(handler->MaxRewardCount());
    if (Engine::Text* total = _totalGemsCount.get()) total->SetText(size);
    if (Engine::Text* target = _targetGemsCount.get()) target->SetText(size);
    SetShown(_freeClaimButton.get(), false);
    SetShown(_IapClaimButton.get(), false);
    SetShown(_timer.get(), false);
    SetShown(_closeButton.get(), true);
    SetShown(_okButton.get(), false);
    SetFill();
    if (!handler->IsBankFull()) {
        SetSuggestion(kFillingTerm);
        SetShown(_okButton.get(), true);
        return;
    }
    SetSuggestion(kFullTerm);
    if (!handler->IsRewardFree()) {
        if (CommonPurchaseSystem::IAPBasedPurchaseButton* store = _IapClaimButton.get()) {
            SetShown(store, true);
            store->SetData(handler->IAPPurchaseId(), Engine::BindTo(this, &BonusBankPopup::ClaimIapReward));
        }
        // The free vault never expires, so only a paid one counts down.
        if (CoreGame::RemainingTimerClock* timer = _timer.get()) {
            SetShown(timer, true);
            timer->SetEndTime(handler->EndTime(), Engine::BindTo(this, &BonusBankPopup::OnTimerEnd));
        }
        return;
    }
    if (Engine::Button* claim = _freeClaimButton.get()) {
        SetShown(claim, true);
        claim->SetInteractable(true);
    }
    // Hidden because HideView refuses to close on a full free vault, so the button would do
    // nothing.
    SetShown(_closeButton.get(), false);
}

void BonusBankPopup::SetFill() {
    const auto* handler = FindOne<BonusBankHandler>();
    const std::int32_t collected = handler ? handler->CollectedRewardCount() : 0;
    const std::int32_t size = handler ? handler->MaxRewardCount() : 0;
    if (Engine::Text* text = _collectedGemsCount.get()) text->SetText(std::to_string(collected));
    // 23 of 50 fills 0.46 of the bar. A size of 0, as without a handler, gives an empty bar
    // instead of a division by zero, and a count above the size stops at 1 while the text still
    // shows the count itself.
    if (Engine::Image* bar = _progressBar.get())
        bar->SetFillAmount(size > 0 ? std::clamp(static_cast<float>(collected) / static_cast<float>(size), 0.0f, 1.0f)
                                    : 0.0f);
}

// Only the countdown and the line change. The store button stays on the popup after the window has
// passed, and HideView decides what closing does from then on.
void BonusBankPopup::OnTimerEnd() {
    SetShown(_timer.get(), false);
    SetSuggestion(kLastChanceTerm);
}

void BonusBankPopup::ShowView() {
    SetView();
    const auto* handler = FindOne<BonusBankHandler>();
    const bool full = handler && handler->IsBankFull();
    // Has to follow SetView, which writes kFullTerm for a full vault; this covers a window that
    // had already passed before the popup opened.
    if (full && !handler->IsRewardFree() && handler->IsClaimTimeOver()) SetSuggestion(kLastChanceTerm);
    if (auto* tracker = FindOne<CoreGame::IPopupLastOpenTracker>()) tracker->OnPopupOpened(kPopupId);
    UI::BaseView::ShowView();
    if (Engine::GameObject* fx = claimableFx.get()) fx->SetActive(full);
    if (Engine::Animator* animator = BonusBankAnim.get()) animator->Play(full ? kIdleClaimableState : kLockerInState);
}

void BonusBankPopup::HideView() {
    if (_isClaimeAnimationRunning) return;
    const auto* handler = FindOne<BonusBankHandler>();
    if (handler && handler->IsBankFull() && handler->IsRewardFree()) return;
    if (!handler || !handler->IsBankFull() || !handler->IsClaimTimeOver()) {
        UI::BaseView::HideView();
        return;
    }
    UI::ReConfirmationPopup* confirmation = _leaveConfirmationPopup.get();
    if (!confirmation || !handler->bonusBankDataSO) {
        UI::BaseView::HideView();
        return;
    }
    confirmation->ShowPopup(handler->bonusBankDataSO->leaveConfirmationText, Engine::BindTo(this, [this] {
                                // The base version is called because the override would find the
                                // vault still full and overdue and ask again.
                                UI::BaseView::HideView();
                                if (auto* bank = FindOne<BonusBankHandler>()) bank->HideFeatureButton();
                            }));
}

void BonusBankPopup::AfterHideFxComplete() {
    UI::BaseView::AfterHideFxComplete();
    // Taken out and cleared before it runs, so one claim starts one Init, a later plain close runs
    // nothing, and a callback set by the action itself is not wiped.
    std::function<void()> action = std::move(afterHideFxComplete);
    afterHideFxComplete = nullptr;
    if (action) action();
}

void BonusBankPopup::OnInfoButtonClick() {
    if (Engine::GameObject* info = EventInfoPopup.get()) info->SetActive(true);
}

void BonusBankPopup::OnInfoCloseClick() {
    if (Engine::GameObject* info = EventInfoPopup.get()) info->SetActive(false);
}

// ---- Claims ----

void BonusBankPopup::OnFreeClaimButtonClicked() {
    Engine::Button* claim = _freeClaimButton.get();
    if (claim) claim->SetInteractable(false);
    auto* handler = FindOne<BonusBankHandler>();
    const std::string rewardId = handler ? handler->RewardId() : std::string();
    if (!handler || !handler->ClaimReward()) {
        if (claim) claim->SetInteractable(true);
        return;
    }
    AfterClaim(rewardId);
}

void BonusBankPopup::ClaimIapReward() {
    auto* handler = FindOne<BonusBankHandler>();
    if (!handler) return;
    // Read before the claim moves the vault on to the next product.
    const std::string productId = handler->IAPPurchaseId();
    const std::string rewardId = handler->RewardId();
    handler->ClaimIAPReward(productId);
    AfterClaim(rewardId);
}

void BonusBankPopup::AfterClaim(const std::string& rewardId) {
    // The reopening and the Init are both set before the coroutine starts: with no clip to wait
    // for and nothing to fly, it gets to HideView without a pause.
    if (auto* queue = FindOne<UI::IAutoPopupImmediateQueue>())
        queue->AddImmediateNextInAutoPopupList(this, Engine::BindTo(this, [this] { ShowView(); }));
    if (auto* handler = FindOne<BonusBankHandler>())
        afterHideFxComplete = Engine::BindTo(handler, &BonusBankHandler::Init);
    StartCoroutine(ClaimAnimation(rewardId));
}

// Takes the id by value, since the coroutine outlives the caller's local string.
Engine::Routine BonusBankPopup::ClaimAnimation(std::string rewardId) {
    Engine::Ref<BonusBankPopup> alive(this);
    if (UI::BaseUiAnimation* animation = uiAnimation.get()) animation->BlockInput(true);
    _isClaimeAnimationRunning = true;
    float length = 0;
    if (Engine::Animator* animator = BonusBankAnim.get()) {
        animator->Play(kClaimState);
        length = animator->GetClipLength(kClaimState);
    }
    if (length > 0) co_await Engine::WaitForSeconds(length);
    // The popup may be destroyed during the wait; alive then reads as empty and no member is
    // touched.
    if (!alive) co_return;
    auto finish = Engine::BindTo(this, [this] {
        if (UI::BaseUiAnimation* animation = uiAnimation.get()) animation->BlockInput(false);
        // Cleared before HideView, which would otherwise return at once and leave the popup open.
        _isClaimeAnimationRunning = false;
        HideView();
    });
    auto* flights = FindOne<UI::IRewardFlights>();
    Engine::GameObject* from = claimableFx.get();
    if (!flights || !from || rewardId.empty()) {
        finish();
        co_return;
    }
    flights->PlayCurrencyCollectAnimation(rewardId, from->transform()->position(), kFlightIcons, 0, finish, {});
}

}  // namespace Orvyn::Feature::BonusBank
