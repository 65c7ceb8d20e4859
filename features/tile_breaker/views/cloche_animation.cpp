/*
 * Runs the gift overlay from the cloche's flight in, through the claim tap, to the reward flights
 * and the final callback. PlayGiftBoxInAnimation fills the slots and starts InRoutine, which
 * enables the claim button; OnClaimClicked then starts ClaimRoutine. The routines stop when the
 * overlay is disabled, so claiming_ and onClaimed_ keep the progress from which OnEnable picks up.
 * A non-empty onClaimed_ marks a gift that is still pending.
 */
#include "features/tile_breaker/views/cloche_animation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/loop/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::TileBreaker {

void ClocheAnimation::PlayGiftBoxInAnimation(const TileBreakerGiftRewardData& gift, Engine::Vector3 start,
                                             std::function<void()> onClaimed) {
    // Stored once shown: the enabling is no return of a gift put away mid-way.
    onClaimed_ = nullptr;
    rewards_ = gift.giftRewardList;
    opened_ = false;
    claiming_ = false;
    if (_cloche)
        if (auto* image = _cloche->GetComponent<Engine::Image>()) image->SetColor(TileBreakerPrefabs::ClocheColour(gift.clocheType));
    // Rewards beyond the number of slots are not shown, and ClaimRoutine plays no flight for them
    // either.
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        Engine::GameObject* slot = _rewardSlots[i].get();
        if (!slot) continue;
        const bool shown = i < gift.giftRewardList.size();
        slot->SetActive(shown);
        if (!shown) continue;
        // The shown slots centred, four to a row.
        const std::size_t count = gift.giftRewardList.size();
        // Six rewards give a row of 4 at -1.5, -0.5, 0.5 and 1.5 steps and height -40, then a row
        // of 2 at -0.5 and 0.5 steps and height -210. The subtraction below cannot wrap, because i
        // is less than count.
        const std::size_t row = i / 4;
        const std::size_t inRow = std::min<std::size_t>(4, count - row * 4);
        if (auto* rect = slot->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i % 4) - static_cast<float>(inRow - 1) / 2) * kSlotStep,
                                       -40 - static_cast<float>(row) * 170});
        const Foundation::RewardData& reward = gift.giftRewardList[i];
        if (Engine::Transform* icon = slot->transform()->Find("Icon"))
            if (auto* image = icon->gameObject()->GetComponent<Engine::Image>())
                image->SetSprite(TileBreakerPrefabs::RewardSprite(reward.rewardId.stringId));
        if (Engine::Transform* amount = slot->transform()->Find("Amount"))
            if (auto* text = amount->gameObject()->GetComponent<Engine::Text>()) text->SetText(std::to_string(reward.quantity));
    }
    // Stays off until InRoutine has finished, or until OnEnable after an interruption.
    SetClaimInteractable(false);
    gameObject()->SetActive(true);
    onClaimed_ = std::move(onClaimed);
    // The balances the rewards fly to stand over the overlay, without their plus buttons.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.clickable = false, .counters = UI::TopBarCounters{}, .plusButtons = UI::TopBarPlusButtons{}});
    StartCoroutine(InRoutine(start));
}

void ClocheAnimation::SetClaimInteractable(bool on) {
    if (Engine::GameObject* claim = _tapToClaimButton.get())
        if (auto* button = claim->GetComponent<Engine::Button>()) button->SetInteractable(on);
}

Engine::Routine ClocheAnimation::InRoutine(Engine::Vector3 start) {
    Engine::Ref<ClocheAnimation> alive(this);
    Engine::Ref<Engine::GameObject> cloche = _cloche;
    if (cloche) {
        // Read once, before the first flight moves the cloche. A flight cut short leaves it
        // elsewhere, and reading the position again would take that spot for its resting place.
        if (!restKnown_) {
            rest_ = cloche->transform()->position();
            restKnown_ = true;
        }
        for (float t = 0; alive && cloche && t < kFlyInSeconds; t += Engine::Time::deltaTime()) {
            const float p = std::min(1.0f, t / kFlyInSeconds);
            // At p = 0.5 eased is 0.75, so three quarters of the way are done and the scale is
            // 0.825.
            const float eased = 1 - (1 - p) * (1 - p);
            cloche->transform()->SetPosition(start + (rest_ - start) * eased);
            const float s = 0.3f + 0.7f * eased;
            cloche->transform()->SetLocalScale({s, s, 1});
            co_await Engine::NextFrame{};
        }
        if (!alive) co_return;
        if (cloche) {
            cloche->transform()->SetPosition(rest_);
            cloche->transform()->SetLocalScale({1, 1, 1});
        }
    }
    co_await Engine::WaitForSeconds(kOpenSeconds);
    if (!alive || !IsShown()) co_return;
    opened_ = true;
    SetClaimInteractable(true);
}

void ClocheAnimation::OnClaimClicked() {
    if (!IsShown() || !IsClaimable()) return;
    // Set before the routine starts, so that closing the screen during the flights resumes the
    // claim and not the open cloche. Turning the button off keeps a second tap from starting
    // another routine.
    claiming_ = true;
    SetClaimInteractable(false);
    StartCoroutine(ClaimRoutine());
}

Engine::Routine ClocheAnimation::ClaimRoutine() {
    Engine::Ref<ClocheAnimation> alive(this);
    const auto* store = FindOne<Persistence::RewardDataManager>();
    for (std::size_t i = 0; i < rewards_.size() && i < _rewardSlots.size(); ++i) {
        Engine::GameObject* slot = _rewardSlots[i].get();
        UI::IRewardFlights* flights = FindOne<UI::IRewardFlights>();
        const std::string& id = rewards_[i].rewardId.stringId;
        // A resumed claim begins at index 0 again. Slots already flown were set inactive and are
        // skipped here, so no flight is repeated, though the pause for each still runs.
        if (flights && slot && slot->activeSelf()) {
            if (store && store->IsIdManagedByCharacter(id))
                flights->PlayRewardCollectionAnimation(id, slot->transform(), nullptr);
            else
                flights->PlayCurrencyCollectAnimation(id, slot->transform()->position(), kCurrencyFlightObjects, 0,
                                                      nullptr, nullptr);
        }
        if (slot) slot->SetActive(false);
        co_await Engine::WaitForSeconds(kBetweenRewardsSeconds);
        if (!alive) co_return;
    }
    co_await Engine::WaitForSeconds(kAfterFlightsSeconds);
    if (!alive) co_return;
    topBar_.Restore();
    // No wait may follow this, because disabling the overlay stops its routines and the callback
    // would be lost.
    gameObject()->SetActive(false);
    claiming_ = false;
    opened_ = false;
    // The flags are reset and onClaimed_ is emptied before the call, so the callback can start the
    // next gift at once and a later OnEnable finds nothing to resume.
    if (std::function<void()> claimed = std::exchange(onClaimed_, nullptr)) claimed();
}

void ClocheAnimation::OnEnable() {
    KestrunFramework::CustomBehaviour::OnEnable();
    // Back with the screen after it closed over the overlay, whose routines stopped with it:
    // the cloche stands open, and a claim under way goes on.
    if (!IsShown() || !onClaimed_) return;
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.clickable = false, .counters = UI::TopBarCounters{}, .plusButtons = UI::TopBarPlusButtons{}});
    if (claiming_) {
        StartCoroutine(ClaimRoutine());
        return;
    }
    // The flight in is not replayed: a cloche stopped halfway jumps to its resting place and can
    // be claimed without the opening pause.
    if (Engine::GameObject* cloche = _cloche.get(); cloche && restKnown_) {
        cloche->transform()->SetPosition(rest_);
        cloche->transform()->SetLocalScale({1, 1, 1});
    }
    opened_ = true;
    SetClaimInteractable(true);
}

void ClocheAnimation::OnDisable() {
    // Put away mid-way (the screen closed over it): the bar goes back all the same.
    topBar_.Restore();
    // onClaimed_ is left as it is, since OnEnable needs it to recognise a pending gift.
    KestrunFramework::CustomBehaviour::OnDisable();
}

}  // namespace Orvyn::Feature::TileBreaker
