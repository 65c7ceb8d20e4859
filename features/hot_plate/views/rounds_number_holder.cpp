/*
 * Draws the strip of round numbers and moves its arrow and content to the current round. SetHolder
 * reads the round count, round and grand prize from the manager, trims the slots to the count and
 * lets SetAllRoundHolder colour them all and place everything at once. After that SetCurrentRound
 * steps the strip on, recolouring one slot and sliding to the new place. ArrowSlot and
 * ContentOffset decide where things stand, and both kinds of move end in Move, which keeps one
 * running coroutine for the arrow and one for the content.
 */
#include "features/hot_plate/views/rounds_number_holder.h"

#include <algorithm>
#include <string>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "features/hot_plate/hot_plate_manager.h"

namespace Orvyn::Feature::HotPlate {

// ---- One slot ----

void RoundNumberHolder::SetRoundHolder(std::int32_t number, Engine::Color background) {
    // Sets number and background only; the outline is left to SetOutlineColor, which
    // SetAllRoundHolder calls right after this.
    if (Engine::Text* text = roundNumberText.get()) text->SetText(std::to_string(number));
    SetRoundBG(background);
}

void RoundNumberHolder::SetRoundBG(Engine::Color background) {
    if (Engine::Image* image = roundNumberBGImage.get()) image->SetColor(background);
}

void RoundNumberHolder::SetOutlineColor(Engine::Color colour) {
    if (Engine::Image* image = outline.get()) image->SetColor(colour);
}

// ---- The strip ----

std::int32_t RoundsNumberHolder::ArrowSlot(std::int32_t r, std::int32_t k, std::int32_t A, std::int32_t V) {
    // Slots count from 0. With k 20, A 3 and V 8, round 2 gives slot 1, rounds 3 to 15 give slot
    // 2, round 16 gives slot 3 and round 20 gives slot 7, the last one visible.
    if (r < A) return r - 1;
    if (r > k + A - V) return r + V - k - 1;
    return A - 1;
}

std::int32_t RoundsNumberHolder::ContentOffset(std::int32_t r, std::int32_t k, std::int32_t A, std::int32_t V) {
    // Uses the same limits as ArrowSlot, and the two must change together: in every branch arrow
    // slot plus offset is r - 1, which keeps the arrow on its round. With k 20, A 3 and V 8, round
    // 10 gives offset 7 and arrow slot 2, together 9; from round 16 on the offset stays at 12.
    if (r < A) return 0;
    if (r > A + k - V) return k - V;
    return r - A;
}

void RoundsNumberHolder::ShowHolder() {
    // Filled before it is switched on, so the strip does not appear with old numbers or an old
    // arrow place.
    SetHolder();
    gameObject()->SetActive(true);
}

void RoundsNumberHolder::HideHolder() { gameObject()->SetActive(false); }

void RoundsNumberHolder::SetHolder() {
    const auto* manager = FindOne<HotPlateManager>();
    const std::int32_t n = manager ? manager->GetAvailableRoundCount() : 0;
    const std::int32_t r = manager ? manager->CurrentData().roundNumber : 1;
    if (RoundNumberHolder* last = lastRoundNumberHolder.get()) last->SetRoundHolder(n, goldenBG);
    if (UI::RewardItemView* prize = _grandPrizeItemView.get()) {
        const HotPlateRewardSetDataSO* set = manager ? manager->CurrentRewardSet() : nullptr;
        if (set) prize->SetRewardImage(set->finalRoundReward.rewardId.stringId);
        prize->SetRewardText(manager ? manager->GrandPrizeQuantity() : 0);
    }
    // Slots past the round count are hidden before the resize below drops them, because afterwards
    // the list no longer reaches them.
    for (std::size_t i = 0; i < roundNumberHolders.size(); ++i)
        if (RoundNumberHolder* slot = roundNumberHolders[i].get())
            slot->gameObject()->SetActive(static_cast<std::int32_t>(i) < n);
    // SlotCount() is the k of the arrow and content sums, so the list has to be cut to the real
    // number of rounds before SetAllRoundHolder places them.
    if (SlotCount() > n) roundNumberHolders.resize(static_cast<std::size_t>(std::max(0, n)));
    // A round number of 0 is shown as round 1; taken as it is, it would put the arrow on slot -1.
    SetAllRoundHolder(std::max(1, r));
}

void RoundsNumberHolder::SetAllRoundHolder(std::int32_t round) {
    const auto* manager = FindOne<HotPlateManager>();
    const HotPlateDataSO* data = manager ? manager->hotPlateDataSO.get() : nullptr;
    for (std::size_t i = 0; i < roundNumberHolders.size(); ++i) {
        RoundNumberHolder* slot = roundNumberHolders[i].get();
        if (!slot) continue;
        // The number comes from the index, so a null slot that is skipped does not shift the
        // rounds after it.
        const auto number = static_cast<std::int32_t>(i) + 1;
        const HotPlateRoundData* row = data ? data->GetHotPlateRoundData(number) : nullptr;
        // A round without a data row counts as Normal and so gets the grey colours.
        const HotPlateRoundType type = row ? row->hotPlateRoundType : HotPlateRoundType::Normal;
        // The current round is green as well: in round 4 the slots 1 to 4 are green and slot 5
        // onwards show their type.
        if (number <= round) {
            slot->SetRoundHolder(number, greenBG);
            slot->SetOutlineColor(greyOutlineColor);
        } else {
            slot->SetRoundHolder(number, GetBGSprite(type));
            slot->SetOutlineColor(GetOutLineColor(type));
        }
    }
    SetArrowPosition(GetArrowPos(round), false);
    SetContentPosition(GetContentPos(round), false);
}

void RoundsNumberHolder::SetCurrentRound(std::int32_t round) {
    // Only this one slot is recoloured, so rounds have to be stepped one by one; a jump from 3 to
    // 6 would leave 4 and 5 in their type colours, and needs SetAllRoundHolder. A round outside
    // the list skips the recolouring but still moves the arrow and content.
    if (round >= 1 && round <= SlotCount()) {
        if (RoundNumberHolder* slot = roundNumberHolders[static_cast<std::size_t>(round - 1)].get()) {
            slot->SetRoundBG(greenBG);
            slot->SetOutlineColor(greyOutlineColor);
        }
    }
    SetArrowPosition(GetArrowPos(round), true);
    SetContentPosition(GetContentPos(round), true);
}

Engine::Vector2 RoundsNumberHolder::GetArrowPos(std::int32_t round) const {
    // The present height is kept, so the arrow moves sideways only. With the default spacing slot
    // 2 is at -230 + 2 * 62.62 = -104.76.
    const float y = arrowTransform ? arrowTransform->anchoredPosition().y : 0.0f;
    const auto slot = ArrowSlot(round, SlotCount(), arrowHoldRoundNumber, visibleRoundCount);
    return {roundNumberStartPos + roundNumberSpace * static_cast<float>(slot), y};
}

Engine::Vector2 RoundsNumberHolder::GetContentPos(std::int32_t round) const {
    const float y = holderTransform ? holderTransform->anchoredPosition().y : 0.0f;
    const auto offset = ContentOffset(round, SlotCount(), arrowHoldRoundNumber, visibleRoundCount);
    // Negative because the content slides left as rounds go by: offset 7 gives -438.34.
    return {-(roundNumberSpace * static_cast<float>(offset)), y};
}

void RoundsNumberHolder::SetArrowPosition(Engine::Vector2 target, bool animate) {
    Move(arrowTransform.get(), arrowMove_, target, animate);
}

void RoundsNumberHolder::SetContentPosition(Engine::Vector2 target, bool animate) {
    Move(holderTransform.get(), contentMove_, target, animate);
}

void RoundsNumberHolder::Move(Engine::RectTransform* element, Engine::Coroutine& running, Engine::Vector2 target,
                              bool animate) {
    if (!element) return;
    if (!animate || !gameObject()->activeInHierarchy()) {
        // A move still running would write its own position in the next frame and undo this one,
        // so it is stopped first.
        if (running.IsRunning()) StopCoroutine(running);
        element->SetAnchoredPosition(target);
        return;
    }
    const Engine::Vector2 at = element->anchoredPosition();
    const float dx = at.x - target.x;
    const float dy = at.y - target.y;
    // Already there, so no coroutine is started. The distance is compared squared; the limit
    // stands for 0.00001 units.
    if (dx * dx + dy * dy < 1e-10f) return;
    if (running.IsRunning()) StopCoroutine(running);
    // running is a reference to arrowMove_ or contentMove_, so the new handle lands in the member
    // that IsMoving and the next Move look at.
    running = StartCoroutine(MoveCO(Engine::Ref<Engine::RectTransform>(element), target));
}

Engine::Routine RoundsNumberHolder::MoveCO(Engine::Ref<Engine::RectTransform> element, Engine::Vector2 target) {
    // Starts from where the element is now, so a move that replaces a running one goes on without
    // a jump. The speed is even: after 0.25 of the 0.5 seconds it is halfway.
    const Engine::Vector2 start = element->anchoredPosition();
    double elapsed = 0;
    while (elapsed < AnimationDuration) {
        // The element is tested after each wait, since it may be gone by the next frame.
        if (!element) co_return;
        const auto t = static_cast<float>(std::clamp(elapsed / AnimationDuration, 0.0, 1.0));
        element->SetAnchoredPosition({start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (element) element->SetAnchoredPosition(target);
}

Engine::Color RoundsNumberHolder::GetBGSprite(HotPlateRoundType type) const {
    // Gives a colour, not a sprite. Types other than Jackpot and Final share grey, and
    // GetOutLineColor splits the types the same way, so a type with its own look needs a case in
    // both.
    switch (type) {
        case HotPlateRoundType::Jackpot: return purpleBG;
        case HotPlateRoundType::Final: return goldenBG;
        default: return greyBG;
    }
}

Engine::Color RoundsNumberHolder::GetOutLineColor(HotPlateRoundType type) const {
    switch (type) {
        case HotPlateRoundType::Jackpot: return purpleOutlineColor;
        case HotPlateRoundType::Final: return goldenOutlineColor;
        default: return greyOutlineColor;
    }
}

}  // namespace Orvyn::Feature::HotPlate
