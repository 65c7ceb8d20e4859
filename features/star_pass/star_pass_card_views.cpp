/*
 * Runs the reward cards of a level: filling them, showing the claim button or the tick, paying a
 * claim and playing its animations. SetData must come first, because it stores the reward and the
 * claim callback and hides both button and tick; the caller then shows the one that fits. A tap on
 * claim pays, reports and records before any tween starts, so no tween's completion is needed for
 * the payment. The premium card reuses all of this, but lets the claim button appear only when the
 * premium track is owned, and adds a lock.
 */
#include <string>

#include "contracts/neighbours/board_services.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/star_pass/i_star_pass_analytics_handler.h"
#include "features/star_pass/star_pass_base_slot_view.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_premium_card_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::StarPass {

namespace {

constexpr const char* kLog = "[StarPassCard] ";

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

// ---- Every card ----

void StarPassBaseSlotView::SetData(const Foundation::RewardData& rewardData, Action onClaim) {
    _rewardData = rewardData;
    _onClaim = std::move(onClaim);
    if (UI::RewardItemView* item = _rewardItemView.get()) item->SetRewardData(rewardData);
    // Without a reward store the info button stays hidden too.
    const auto* rewards = FindOne<Persistence::RewardDataManager>();
    // Only the character gifts have a page to explain them.
    SetShown(_infoButton, rewards && rewards->IsIdManagedByCharacter(rewardData.rewardId.stringId));
    // A card may be filled again for another reward, so the button and tick of its earlier state
    // are cleared here.
    SetShown(Engine::Ref<Engine::GameObject>(_claimButton ? _claimButton->gameObject() : nullptr), false);
    SetShown(_rightTick, false);
}

bool StarPassBaseSlotView::IsClaimButtonShown() const {
    return _claimButton && _claimButton->gameObject()->activeSelf();
}

bool StarPassBaseSlotView::IsTickShown() const { return Shown(_rightTick); }

void StarPassBaseSlotView::ShowClaimButton(bool animated) {
    Engine::Button* button = _claimButton.get();
    if (!button) return;
    // A claim leaves the button not interactable, so showing it has to switch that back on, or
    // OnClaimClick would turn the tap away.
    button->SetInteractable(true);
    button->gameObject()->SetActive(true);
    if (!animated) return;
    Engine::Transform* t = button->transform();
    // Starts flat at zero width and height and grows to full size in half a second, overshooting
    // slightly through OutBack.
    t->SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
}

void StarPassBaseSlotView::ActiveClaimButtonWithoutAnimation() { ShowClaimButton(false); }
void StarPassBaseSlotView::ActiveClaimButtonWithAnimation() { ShowClaimButton(true); }

void StarPassBaseSlotView::ActiveRightTickWithoutAnimation() { SetShown(_rightTick, true); }

void StarPassBaseSlotView::OnInfoClick() {
    Engine::Transform* t = transform();
    // A quick second tap would otherwise start its punch from a half-scaled card and settle at the
    // wrong size, so the running tween is killed and the scale set back to 1 first.
    if (currentSequence) currentSequence.Kill();
    t->SetLocalScale({1, 1, 1});
    currentSequence = Engine::Tweens::PunchScale(t, {0.15f, 0.15f, 0.15f}, 0.25f, 1, 0.5f)
                          .OnComplete([card = Engine::Ref<Engine::Transform>(t)] {
                              if (Engine::Transform* c = card.get()) c->SetLocalScale({1, 1, 1});
                          });
}

// The order matters: lock the button, pay, report, record through the callback, then animate. Only
// a missing reward store stops it after the lock, and in that case the button is unlocked again so
// the reward can still be claimed.
void StarPassBaseSlotView::OnClaimClick() {
    Engine::Button* button = _claimButton.get();
    // A second tap in the same frame, or on a hidden button, pays nothing.
    if (!button || !button->gameObject()->activeSelf() || !button->IsInteractable()) return;
    // The button stays active for the 0.3 seconds of its shrink, so IsClaimButtonShown is still
    // true then; this flag is what refuses another tap, including one from the tutorial.
    button->SetInteractable(false);
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) {
        Engine::Log::Error(std::string(kLog) + "no reward store; the reward stays to claim");
        button->SetInteractable(true);
        return;
    }
    const bool premium = SlotType() == StarPassSlotType::IAPSlot;
    // The track decides how the earning is booked: a premium card counts as IapEarn, a free one as
    // FreeEarn, and the snapshot below is split the same way.
    rewards->AddRewardValue(_rewardData, true,
                            premium ? Persistence::CurrencyEarnType::IapEarn : Persistence::CurrencyEarnType::FreeEarn);
    if (auto* snapshot = FindOne<IStarPassAnalyticsHandler>()) {
        if (premium)
            snapshot->OnSeasonPassPremiumRewardsEarnedNsec({_rewardData});
        else
            snapshot->OnSeasonPassFreeRewardsEarnedNsec({_rewardData});
    }
    // Only currencies and energy are reported as a resource source; other rewards skip this event.
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>();
        analytics && rewards->IsItCurrencyOrEnergy(_rewardData.rewardId.stringId))
        analytics->ResourceEvent_Source(_rewardData, "Feature", "Season Pass");
    // A character gift was queued without a flight: the stack beside the board shows it now.
    if (auto* giftView = FindOne<CoreGame::ICharacterGiftView>()) giftView->SetLatestGiftAccordingToData();
    // Recorded in the same step as the payment, so a kill after the tap pays it once.
    if (_onClaim) _onClaim();
    // The scale goes back to 1 once the button is hidden, since showing it without animation does
    // not set the scale and would bring it back at size 0. The reference is checked because the
    // card may be destroyed before the tween ends.
    Engine::Tweens::Scale(button->transform(), 0.0f, 0.3f)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([object = Engine::Ref<Engine::GameObject>(button->gameObject())] {
            if (Engine::GameObject* o = object.get()) {
                o->SetActive(false);
                o->transform()->SetLocalScale({1, 1, 1});
            }
        });
    FlyOff();
    ShowTickAnimated();
}

void StarPassBaseSlotView::FlyOff() {
    Engine::Transform* holder = _rewardAnimationObj.get();
    UI::RewardItemView* item = _rewardItemView.get();
    // The flight is decoration only: without a holder or an icon it is skipped, and the claim is
    // already paid and recorded.
    if (!holder || !item || !item->RewardImage()) return;
    // A copy of the reward's icon rises from the card and fades.
    Engine::GameObject* copy = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardCopy", holder);
    auto* image = copy->AddComponent<Engine::Image>();
    image->SetSprite(item->RewardImage()->sprite());
    image->SetRaycastTarget(false);
    static_cast<Engine::RectTransform*>(copy->transform())->SetSizeDelta({90, 90});
    // The holder moves, not the copy, which follows as its child. It is put back to height 60 for
    // each flight, because the last one left it at 150.
    holder->SetLocalPosition({0, 60, 0});
    holder->SetLocalScale({1, 1, 1});
    Engine::Tweens::PunchScale(holder, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1.0f);
    Engine::Tweens::LocalMoveY(holder, 150, 0.7f)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([object = Engine::Ref<Engine::GameObject>(copy)] { Engine::Destroy(object); });
}

void StarPassBaseSlotView::ShowTickAnimated() {
    Engine::GameObject* tick = _rightTick.get();
    if (!tick) return;
    tick->SetActive(true);
    Engine::Transform* t = tick->transform();
    t->SetLocalScale({0, 1, 0});
    // The 0.2 second delay lets the button shrink first; with the half second of growth the tick
    // is done at 0.7 seconds, together with the icon's rise.
    Engine::Tweens::Scale(t, 1.0f, 0.5f).SetDelay(0.2f).SetEase(Engine::Ease::OutBack);
}

// ---- The premium card ----

bool StarPassPremiumCardView::PremiumOwned() const {
    const auto* data = FindOne<StarPassDataHandler>();
    return data && data->HasRecord() && data->IsPremiumPassPurchased();
}

// For a player without the premium track this call does nothing, even on a reached level; after
// the purchase it has to be made again for the button to appear.
void StarPassPremiumCardView::ActiveClaimButtonWithoutAnimation() {
    if (PremiumOwned()) ShowClaimButton(false);
}

void StarPassPremiumCardView::ActiveClaimButtonWithAnimation() {
    if (PremiumOwned()) ShowClaimButton(true);
}

void StarPassPremiumCardView::OnInfoClick() {
    StarPassBaseSlotView::OnInfoClick();
    ShakeLock();
}

void StarPassPremiumCardView::DisableLock() { SetShown(_lockedGO, false); }

void StarPassPremiumCardView::DisableLockWithAnimation() {
    Engine::GameObject* lock = _lockedGO.get();
    // A lock that is already hidden is left alone, so calling this twice after the unlock is
    // harmless.
    if (!lock || !lock->activeSelf()) return;
    Engine::Tweens::Scale(lock->transform(), 0.0f, 0.3f)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([object = Engine::Ref<Engine::GameObject>(lock)] {
            if (Engine::GameObject* o = object.get()) {
                // Hidden first, then scaled back to 1, so the lock has its full size if it is
                // shown again.
                o->SetActive(false);
                o->transform()->SetLocalScale({1, 1, 1});
            }
        });
}

bool StarPassPremiumCardView::IsLocked() const { return Shown(_lockedGO); }

void StarPassPremiumCardView::ShakeLock() {
    Engine::GameObject* lock = _lockedGO.get();
    // With the lock gone, an info tap plays just the card's own punch.
    if (!lock || !lock->activeSelf()) return;
    if (lockSequence_) lockSequence_.Kill();
    lock->transform()->SetLocalScale({1, 1, 1});
    lockSequence_ = Engine::Tweens::PunchRotation(lock->transform(), {0, 0, 25}, 0.3f, 16, 1.0f);
}

}  // namespace Orvyn::Feature::StarPass
