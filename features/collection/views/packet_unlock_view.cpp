/*
 * Runs one pack opening from the draw to the hide. ShowView draws the cards, grants them and fills
 * the slots face by face before the popup appears; what follows is presentation.
 * _animationCardIndex counts the revealed cards and decides what a tap means: 0 opens the pack, a
 * value below the card count reveals the next card, and the full count leaves the claim button as
 * the way on. The claim first converts duplicates to tokens, then sends every shown slot to its
 * icon, and waiting_ counts the arrivals until the last one hides the view and returns the index
 * to 0.
 */
#include "features/collection/views/packet_unlock_view.h"

#include <memory>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/collection/collection_manager.h"
#include "features/collection/pack_card_handler.h"
#include "foundation/animation/animation_handler.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::Collections {

namespace {

// Skips a reference that is unset or whose object is gone, so a layout may leave the part out.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// The order matters: packId_ is used in the SetCards error message, and the remaining count is
// taken from _cards.
void PacketUnlockView::ShowView(const std::string& packId) {
    ResetView();
    packId_ = packId;
    auto* drawer = Require<PackCardHandler>();
    // The draw happens here, once per showing. SetCards grants this same list, so what is shown
    // and what is owned can't differ.
    _cards = drawer ? drawer->GetCardIds(packId) : std::vector<Card>{};
    SetCards(_cards);
    SetRemainCardText();
    if (Engine::Image* image = _packetImage.get()) {
        // Without a sprite handler the pack id itself serves as the sprite address.
        UI::ISpriteHandler* sprites = FindOne<UI::ISpriteHandler>();
        image->SetSprite(sprites ? sprites->GetItemSprite(packId) : Engine::Sprites::Get(packId).get());
    }
    UI::BaseView::ShowView();
    if (Engine::Transform* pack = _packTransform.get()) {
        // The shrink of the previous opening may still be running on this transform and would
        // fight the new scale. SetTarget is what lets a later Kill find the tween.
        Engine::Tweens::Kill(pack);
        pack->SetLocalScale(Engine::Vector3::zero());
        Engine::Tweens::Scale(pack, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetTarget(pack);
    }
}

void PacketUnlockView::ResetView() {
    for (const Engine::Ref<PacketUnlockViewCard>& slot : _cardViews)
        if (PacketUnlockViewCard* s = slot.get()) s->HideCard();
    SetActive(_claimButtonGO, false);
    SetActive(_collectionIconGO, false);
    SetActive(_tokenIconGO, false);
    claiming_ = false;
}

// Grants each card and fills the slots in one pass. Without a manager nothing is granted and the
// slots stay hidden. The loop covers all cards, also those beyond the last slot, because the grant
// must not depend on the layout.
void PacketUnlockView::SetCards(const std::vector<Card>& cards) {
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    if (cards.size() > _cardViews.size())
        Engine::Log::Error("[PacketUnlockView] pack " + packId_ + " has " + std::to_string(cards.size()) +
                           " cards for " + std::to_string(_cardViews.size()) + " slots; the rest are granted unseen");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        const AlbumCardData* data = manager->GetCardData(card);
        // Must be read before UnlockCard, or each card would count as owned. As the grants happen
        // inside the loop, an unowned card drawn twice in one pack is new the first time and a
        // duplicate the second.
        const bool ownedBefore = manager->GetAlbumPlayerData(card.albumId).IsCardUnlocked(card.cardId);
        manager->UnlockCard(card);
        if (!data) continue;
        if (i < _cardViews.size())
            if (PacketUnlockViewCard* slot = _cardViews[i].get())
                slot->SetCard(*data, !ownedBefore, data->repeatPoints);
    }
}

// With 5 cards and 2 revealed it shows 3. The size is cast first to keep the subtraction signed.
void PacketUnlockView::SetRemainCardText() {
    if (Engine::Text* text = _remainCardText.get())
        text->SetText(std::to_string(static_cast<int>(_cards.size()) - _animationCardIndex));
}

// Resets the scale to one before the punch: a punch cut off halfway leaves an odd scale, and the
// next would start from and return to that, so quick taps would slowly distort the pack.
void PacketUnlockView::Pop(float scale) {
    Engine::Transform* pack = _packTransform.get();
    if (!pack) return;
    Engine::Tweens::Kill(pack);
    pack->SetLocalScale(Engine::Vector3::one());
    Engine::Tweens::PunchScale(pack, {scale, scale, 0}, 0.3f, 6, 1.0f).SetTarget(pack);
}

void PacketUnlockView::OnClick() {
    const int count = static_cast<int>(_cards.size());
    // The index stays 0 until the delayed reveal runs, so a second tap within kOpenSeconds takes
    // this branch too and raises onPackOpened again. With 3 cards, one tap opens the pack and
    // brings the first card, two more bring the rest, and later taps do nothing.
    if (_animationCardIndex == 0 && count > 0) {
        Pop(0.25f);
        auto reveal = Engine::BindTo(this, &PacketUnlockView::UnlockCard);
        if (auto* delays = FindOne<Foundation::AnimationHandler>())
            delays->WaitAndCall(this, kOpenSeconds, std::move(reveal));
        else
            Engine::Tweens::DelayedCall(kOpenSeconds, std::move(reveal), false);
        onPackOpened.Invoke();
        return;
    }
    if (_animationCardIndex > 0 && _animationCardIndex < count) {
        Pop(0.12f);
        UnlockCard();
    }
}

void PacketUnlockView::UnlockCard() {
    const int count = static_cast<int>(_cards.size());
    // Taps while the pack opens each schedule a reveal; those past the last card find none.
    if (_animationCardIndex >= count) return;
    const auto index = static_cast<std::size_t>(_animationCardIndex);
    // A card beyond the last slot has nothing to play but still counts, so the index can reach the
    // end and bring the claim button.
    if (index < _cardViews.size())
        if (PacketUnlockViewCard* slot = _cardViews[index].get()) slot->PlayCardAnimation();
    ++_animationCardIndex;
    SetRemainCardText();
    if (_animationCardIndex < count) return;
    if (Engine::Transform* pack = _packTransform.get()) {
        Engine::Tweens::Kill(pack);
        Engine::Tweens::Scale(pack, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetTarget(pack);
    }
    Engine::Tweens::DelayedCall(kClaimButtonDelay, Engine::BindTo(this, &PacketUnlockView::ShowClaimButton), true);
}

void PacketUnlockView::ShowClaimButton() {
    if (Engine::GameObject* button = _claimButtonGO.get()) {
        // The claim tap shrinks the button to zero, so a later opening must restore its scale
        // before showing it.
        button->transform()->SetLocalScale(Engine::Vector3::one());
        button->SetActive(true);
    }
}

std::vector<PacketUnlockViewCard*> PacketUnlockView::GetDuplicateCard() const {
    std::vector<PacketUnlockViewCard*> duplicates;
    // Bounded by the card count as well as the slots, since unused slots keep the duplicate flag
    // of an earlier pack.
    for (std::size_t i = 0; i < _cards.size() && i < _cardViews.size(); ++i)
        if (PacketUnlockViewCard* slot = _cardViews[i].get(); slot && slot->IsDuplicate()) duplicates.push_back(slot);
    return duplicates;
}

// One claim per showing: claiming_ stays set until ResetView. Input is blocked while the button
// shrinks and released when that tween ends, or at once when there is no button to wait for.
void PacketUnlockView::OnClaimButtonClick() {
    if (claiming_) return;
    claiming_ = true;
    UI::BaseUiAnimation* effect = uiAnimation.get();
    if (effect) effect->BlockInput(true);
    if (Engine::GameObject* button = _claimButtonGO.get()) {
        Engine::Transform* t = button->transform();
        // The tween may outlive these objects, so it holds references and checks them at its end.
        const Engine::Ref<Engine::GameObject> buttonRef(button);
        const Engine::Ref<UI::BaseUiAnimation> effectRef(effect);
        Engine::Tweens::Scale(t, 0.0f, 0.2f).SetTarget(t).OnComplete([buttonRef, effectRef] {
            if (Engine::GameObject* b = buttonRef.get()) b->SetActive(false);
            if (UI::BaseUiAnimation* e = effectRef.get()) e->BlockInput(false);
        });
    } else if (effect) {
        effect->BlockInput(false);
    }
    const std::vector<PacketUnlockViewCard*> duplicates = GetDuplicateCard();
    const std::size_t shown = std::min(_cards.size(), _cardViews.size());
    if (duplicates.empty()) {
        SetActive(_collectionIconGO, true);
        PlayCardCollectAnimation();
        return;
    }
    SetActive(_tokenIconGO, true);
    // The collection icon is needed when some shown card is new: 2 duplicates of 5 show both
    // icons, 5 of 5 the token icon alone.
    if (duplicates.size() < shown) SetActive(_collectionIconGO, true);
    // Shared, because the callbacks must all count down the same number. It is set in full before
    // the loop, so a slot that calls back at once can't start the collection early.
    auto left = std::make_shared<std::size_t>(duplicates.size());
    for (PacketUnlockViewCard* slot : duplicates)
        slot->ConvertDuplicateCardToToken(Engine::BindTo(this, [this, left] {
            if (--*left == 0) PlayCardCollectAnimation();
        }));
}

void PacketUnlockView::PlayCardCollectAnimation() {
    const std::size_t shown = std::min(_cards.size(), _cardViews.size());
    // Set before any slot starts, as a slot without an animation reports back immediately.
    waiting_ = static_cast<int>(shown);
    if (waiting_ == 0) {
        // Nothing to wait for: the decrement gives -1, which passes the check and hides the view.
        OnCardCollected();
        return;
    }
    for (std::size_t i = 0; i < shown; ++i) {
        PacketUnlockViewCard* slot = _cardViews[i].get();
        if (!slot) {
            OnCardCollected();
            continue;
        }
        slot->PlayCardCollectAnimation(Engine::BindTo(this, &PacketUnlockView::OnCardCollected));
    }
}

// Called once per shown slot, missing ones included; with 3 slots the third call hides the view.
// The index goes back to 0 so that the next pack starts with its opening tap.
void PacketUnlockView::OnCardCollected() {
    if (--waiting_ > 0) return;
    waiting_ = 0;
    _animationCardIndex = 0;
    HideView();
}

}  // namespace Orvyn::Collections
