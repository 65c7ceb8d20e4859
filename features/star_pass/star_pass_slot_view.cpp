/*
 * Shows one level of the pass from the pass record and hands the two cards' claims back to that
 * record. SetLevel has to run before SetData, because the stored zero-based level is the key for
 * each later lookup and claim. SetData puts the number, bar, cards and golden line straight into
 * their current state, while PurchasePremium, SetFillBar and the golden line calls change a slot
 * that is already filled in. Claim state is not kept here but asked of StarPassDataHandler.
 */
#include "features/star_pass/star_pass_slot_view.h"

#include <string>

#include "engine/core/bind_to.h"
#include "features/star_pass/star_pass_data_handler.h"

namespace Orvyn::Feature::StarPass {

void StarPassSlotView::SetLevel(std::int32_t level) {
    _level = level;
    const std::string number = std::to_string(level + 1);
    if (Engine::Text* text = _levelTextBlue.get()) text->SetText(number);
    if (Engine::Text* text = _levelTextGreen.get()) text->SetText(number);
}

void StarPassSlotView::SetApplied(bool applied) {
    if (Engine::GameObject* blue = _blueNumberBase.get()) blue->SetActive(!applied);
    if (Engine::GameObject* green = _greenNumberBase.get()) green->SetActive(applied);
}

bool StarPassSlotView::IsApplied() const {
    const Engine::GameObject* green = _greenNumberBase.get();
    return green && green->activeSelf();
}

// Without a pass record the slot keeps what it showed before. The window calls this again on the
// same slot when it reopens, so both cards get their data and claim callbacks anew each time.
void StarPassSlotView::SetData(const StarPassCardData& card) {
    const auto* data = FindOne<StarPassDataHandler>();
    if (!data || !data->HasRecord()) return;
    if (StarPassFreeCardView* free = _freeCardView.get()) {
        free->SetData(card.freeRewardData, Engine::BindTo(this, &StarPassSlotView::OnFreeClaim));
        if (data->NeedToActiveClaimButtonForFree(_level)) free->ActiveClaimButtonWithoutAnimation();
        if (data->NeedToActiveRightTickForFree(_level)) free->ActiveRightTickWithoutAnimation();
    }
    if (StarPassPremiumCardView* premium = _premiumCardView.get()) {
        premium->SetData(card.premiumRewardData, Engine::BindTo(this, &StarPassSlotView::OnPremiumClaim));
        if (data->IsPremiumPassPurchased()) premium->DisableLock();
        if (data->NeedToActiveClaimButtonForPremium(_level)) premium->ActiveClaimButtonWithoutAnimation();
        if (data->NeedToActiveRightTickForPremium(_level)) premium->ActiveRightTickWithoutAnimation();
    }
    // Levels below the current index are applied. With index 3, slots 0 to 2 are full and green,
    // slot 3 is empty with the golden line on, and slot 4 is empty without it.
    const bool applied = _level < data->GetCurrentIndex();
    if (UI::UIPerfectFillSmooth* bar = _uiPerfectFillSmooth.get()) bar->InstantFill(applied ? 1.0f : 0.0f);
    SetApplied(applied);
    if (Engine::GameObject* line = _goldenLineAnimation.get()) line->SetActive(_level == data->GetCurrentIndex());
}

void StarPassSlotView::PurchasePremium() {
    StarPassPremiumCardView* premium = _premiumCardView.get();
    const auto* data = FindOne<StarPassDataHandler>();
    if (!premium || !data) return;
    // A level with no premium claim due only loses its lock.
    if (data->NeedToActiveClaimButtonForPremium(_level)) premium->ActiveClaimButtonWithAnimation();
    premium->DisableLockWithAnimation();
}

void StarPassSlotView::SetFillBar(Action onFillComplete) {
    // Runs when the bar has filled, or at once if the slot has no bar, so the window's chain from
    // slot to slot goes on either way.
    auto done = Engine::BindTo(this, [this, onFillComplete = std::move(onFillComplete)] {
        SetApplied(true);
        if (onFillComplete) onFillComplete();
    });
    if (UI::UIPerfectFillSmooth* bar = _uiPerfectFillSmooth.get())
        bar->Fill(1.0f, 1.0f / kFillSeconds, done);
    else
        done();
}

// Unlike SetData this does not ask the record whether a claim is due; the window calls it just for
// the levels the fill has passed.
void StarPassSlotView::ActiveClaimButtonWithAnimation() {
    if (StarPassFreeCardView* free = _freeCardView.get()) free->ActiveClaimButtonWithAnimation();
    if (StarPassPremiumCardView* premium = _premiumCardView.get()) premium->ActiveClaimButtonWithAnimation();
}

void StarPassSlotView::GoldenLineInAnimation() {
    if (Engine::GameObject* line = _goldenLineAnimation.get()) line->SetActive(true);
}

void StarPassSlotView::GoldenLineOutAnimation() {
    if (Engine::GameObject* line = _goldenLineAnimation.get()) line->SetActive(false);
}

void StarPassSlotView::OnFreeClaim() {
    if (auto* data = FindOne<StarPassDataHandler>()) data->ClaimFree(_level);
}

void StarPassSlotView::OnPremiumClaim() {
    if (auto* data = FindOne<StarPassDataHandler>()) data->ClaimPremium(_level);
}

}  // namespace Orvyn::Feature::StarPass
