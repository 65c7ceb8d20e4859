/*
 * Shows the top of the gift queue with the number waiting, and puts the top gift on the board when
 * tapped. The queue's handler is looked up afresh on each call and decides what is shown; the view
 * itself keeps the last count and the state of its show or hide animation, which Update advances.
 * A tap offers the gift to the board, and BoardItemAddResponse takes it off the queue once the
 * board reports it placed. Arriving rewards open the box before the counter runs, because opening
 * resets the count.
 */
#include "board/guidance/character_gift_view.h"

#include <algorithm>

#include "board/animation/item_spawn_animation.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/sprite_handler.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gifts/character_data_handler.h"
#include "ui/counters/counter_animation.h"
#include "ui/sound/sound_handler.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame {

namespace {
// The local place _moveObject slides towards during a hide, 180 units left of its rest at zero.
const Engine::Vector3 kHiddenOffset{-180.0f, 0.0f, 0.0f};
}

// Null when ml() answers null or no handler is found, so callers test the result first.
Persistence::CharacterDataHandler* CharacterGiftView::Gifts() const {
    return ml() ? FindOne<Persistence::CharacterDataHandler>() : nullptr;
}

void CharacterGiftView::Init() { SetView(); }

// The order matters: EnableGiftBox leaves the image clear and the badge and arrow off,
// SetGiftBoxSprite turns them on again, and UpdateGiftCount replaces the provisional count of 1.
void CharacterGiftView::SetView() {
    const auto* gifts = Gifts();
    if (!gifts || !gifts->IsGiftAvailable()) {
        DisableGiftBox();
        return;
    }
    EnableGiftBox();
    SetGiftBoxSprite(gifts->GetGiftRewardId());
    UpdateGiftCount();
}

void CharacterGiftView::EnableGiftBox() {
    // A starting value for the counter: a box opened by rewards while the queue holds 3 counts
    // from 1 up to 3.
    _giftCount = 1;
    SetImageAlfa(0);
    if (_countBadge) _countBadge->SetActive(false);
    if (_arrowObject) _arrowObject->SetActive(false);
    gameObject()->SetActive(true);
    // A hide that was cut short leaves _moveObject part of the way out, so it goes back to rest
    // before the view grows from nothing.
    if (_moveObject) _moveObject->transform()->SetLocalPosition(Engine::Vector3::zero());
    transform()->SetLocalScale(Engine::Vector3::zero());
    animation_ = Animation::Show;
    progress_ = 0.0f;
}

// Just starts the hide. The object stays active until Update finishes it, since the animation
// needs those frames; a view already off is left alone.
void CharacterGiftView::DisableGiftBox() {
    if (!gameObject()->activeSelf()) return;
    animation_ = Animation::Hide;
    progress_ = 0.0f;
}

void CharacterGiftView::EnableGift() {
    // A view that is hiding is still active, but on its way out: it comes back.
    if (!gameObject()->activeSelf() || animation_ == Animation::Hide) EnableGiftBox();
}

// At 3 units of progress a second, a show or a hide lasts about a third of a second.
void CharacterGiftView::Update() {
    if (animation_ == Animation::None) return;
    progress_ += kAnimationSpeed * Engine::Time::deltaTime();
    const float t = std::clamp(progress_, 0.0f, 1.0f);
    if (animation_ == Animation::Show) {
        transform()->SetLocalScale({t, t, t});
        if (progress_ >= 1.0f) animation_ = Animation::None;
        return;
    }
    if (progress_ >= 1.0f) {
        animation_ = Animation::None;
        // Place and scale return to rest before the object goes off, so the next activation does
        // not begin from a shrunken, shifted view.
        if (_moveObject) _moveObject->transform()->SetLocalPosition(Engine::Vector3::zero());
        transform()->SetLocalScale(Engine::Vector3::one());
        gameObject()->SetActive(false);
        return;
    }
    if (_moveObject) {
        Engine::Transform* moving = _moveObject->transform();
        const Engine::Vector3 at = moving->localPosition();
        // Each step covers the fraction t of the distance still left, not of the whole slide: at x
        // = −20 with t = 0.5 the next place is −20 − 80 = −100.
        moving->SetLocalPosition(at + (kHiddenOffset - at) * t);
    }
    transform()->SetLocalScale({1.0f - t, 1.0f - t, 1.0f - t});
}

void CharacterGiftView::SetGiftBoxSprite(const std::string& rewardName) {
    SetImageAlfa(kShownAlpha);
    if (_countBadge) _countBadge->SetActive(true);
    if (_arrowObject) _arrowObject->SetActive(true);
    if (auto* sprites = ml() ? FindOne<SpriteHandler>() : nullptr; sprites && _giftImage)
        _giftImage->SetSprite(sprites->GetItemSprite(rewardName));
}

void CharacterGiftView::SetImageAlfa(int alfa) {
    if (!_giftImage) return;
    Engine::Color colour = _giftImage->color();
    colour.a = static_cast<float>(alfa);
    _giftImage->SetColor(colour);
    _defaultColour = colour;
}

// Sets the number at once, without a counter run; with no handler it shows 0.
void CharacterGiftView::UpdateGiftCount() {
    const auto* gifts = Gifts();
    _giftCount = gifts ? gifts->GetGiftListCount() : 0;
    if (_giftCountText) _giftCountText->SetText(std::to_string(_giftCount));
}

// Runs the shown number from the old count to the queue's, a tenth of a second per gift: from 3 to
// 5 takes 0.2 s. Without a counter the text changes at once.
void CharacterGiftView::OnAddRewardInGift() {
    const auto* gifts = Gifts();
    const std::int32_t count = gifts ? gifts->GetGiftListCount() : 0;
    auto* counter = ml() ? FindOne<UI::CounterAnimation>() : nullptr;
    if (counter && _giftCountText)
        counter->PlayCounterAnimationBasedOnTime(_giftCountText.get(), _giftCount, count,
                                                 static_cast<float>(count - _giftCount) * kCountStepSeconds);
    else if (_giftCountText)
        _giftCountText->SetText(std::to_string(count));
    // Stored last, because the counter run above needs the old value as its start and for its
    // length.
    _giftCount = count;
}

void CharacterGiftView::StartItemSpawnAnimation() {
    // One spawn animation at a time: a call during a running one is dropped, and the completion
    // callback clears the handle.
    if (spawnAnimation_.IsRunning() || !_giftImage) return;
    if (auto* spawns = ml() ? FindOne<ItemSpawnAnimation>() : nullptr)
        spawnAnimation_ = spawns->PlayItemSpawnAnimation(_giftImage->transform(),
                                                         Engine::BindTo(this, [this] { spawnAnimation_ = {}; }));
}

// EnableGift comes first because it may reset the count and clear the image; the sprite call at
// the end makes the image visible again. With an empty queue nothing changes.
void CharacterGiftView::SetLatestGiftReward(const std::string& rewardName) {
    const auto* gifts = Gifts();
    if (!gifts || !gifts->IsGiftAvailable()) return;
    EnableGift();
    OnAddRewardInGift();
    StartItemSpawnAnimation();
    SetGiftBoxSprite(rewardName);
}

void CharacterGiftView::SetLatestGiftAccordingToData() {
    const auto* gifts = Gifts();
    if (!gifts || !gifts->IsGiftAvailable()) return;
    EnableGift();
    OnAddRewardInGift();
    SetGiftBoxSprite(gifts->GetGiftRewardId());
}

void CharacterGiftView::SetInteractable(bool status) {
    if (_giftButton) _giftButton->SetInteractable(status);
}

Engine::Transform* CharacterGiftView::RewardImageTransform() const {
    return _giftImage ? _giftImage->transform() : const_cast<CharacterGiftView*>(this)->transform();
}

void CharacterGiftView::OnGiftButtonClick() {
    const auto* gifts = Gifts();
    if (!gifts || !gifts->IsGiftAvailable()) {
        Engine::Log::Warning(kNoGiftWarning);
        return;
    }
    const std::string giftId = gifts->GetGiftRewardId();
    if (giftId.empty()) {
        Engine::Log::Warning(kInvalidGiftWarning);
        return;
    }
    // The gift stays queued while the board decides. A missing board is handled as a refusal, so
    // the player gets the same response as for a full one.
    if (auto* board = FindOne<BoardManager>())
        board->PlaceItemCharacterToBoard(giftId,
                                         Engine::BindTo(this, [this](bool placed) { BoardItemAddResponse(placed); }));
    else
        BoardItemAddResponse(false);
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ButtonClick);
}

// Sends the click event for whichever item was placed, with level 1 when no level source exists.
// The item economy hears of it only when the item is Simple and its category is not a source
// chain.
void CharacterGiftView::ReportPlacement(const std::string& itemId) const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->KeyPairValueEvent(
            kRewardStackClickEvent,
            Foundation::KeyValuePairs{{"Level_No", std::to_string(levels ? levels->CurrentCoreGameLevel() : 1)},
                                      {"ItemId", itemId}});
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    const Engine::Ref<BaseItemDataSO> data = catalogue ? catalogue->GetBaseItemDataSO(itemId) : nullptr;
    if (data && data->itemType == ItemType::Simple && !catalogue->IsSourceChainCategory(data->categoryId.stringId))
        if (auto* economy = FindOne<IItemAnalyticsHandler>()) economy->OnItemSpawn(itemId);
}

void CharacterGiftView::BoardItemAddResponse(bool status) {
    auto* gifts = Gifts();
    if (!gifts) return;
    if (!status) {
        if (auto* toasts = FindOne<UI::ToastMessageAnimation>(); toasts && _giftImage)
            toasts->PlayTextAnimation(UI::MessageType::GridFull, _giftImage->transform()->position());
        if (auto* board = FindOne<BoardManager>()) board->ShowBoardFullShakeAnimation();
        return;
    }
    // Must run before the removal, after which the top of the queue is the next gift or none.
    ReportPlacement(gifts->GetGiftRewardId());
    // Hides the view through DisableGiftBox when this was the last gift.
    gifts->RemoveGiftReward();
    // An object that is hiding is still active, so the hide is tested too; otherwise the badge and
    // arrow would come back on a view that is on its way out.
    if (gameObject()->activeSelf() && animation_ != Animation::Hide && gifts->IsGiftAvailable()) {
        SetGiftBoxSprite(gifts->GetGiftRewardId());
        StartItemSpawnAnimation();
    }
    UpdateGiftCount();
}

}  // namespace Orvyn::CoreGame
