/*
 * Runs the page of one album, from filling it to paying its reward. ShowView takes copies of the
 * album and the player's record, fills the header, rewards and card slots from them, and then
 * starts the base show. When the show effect ends, OnShowView lets the cards flip and, for a
 * completed unpaid album, plays the stamp and opens the popup after a delay. The popup's callback
 * claims the reward and refreshes the thumbnails. The list of active slots ties filling, flipping
 * and the reset after hiding together.
 */
#include "features/collection/views/album_view.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/set_complete_view.h"
#include "foundation/animation/animation_handler.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::Collections {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

std::string Progress(std::size_t owned, std::size_t total) {
    return std::to_string(owned) + "/" + std::to_string(total);
}

}  // namespace

void AlbumView::ShowView(const CollectionAlbumDataSO& album) {
    _collectionAlbumData = album;
    auto* manager = Require<CollectionManager>();
    // This copy does not follow later changes in the manager, so OnRewardClaim has to read the
    // record again. With no manager the page works from a default record.
    _albumPlayerData = manager ? manager->GetAlbumPlayerData(album.albumId) : AlbumPlayerData{};
    SetAlbumThumbView();
    SetRewardsView();
    SetCardsView();
    if (!_albumPlayerData.isCompleted) {
        SetActive(_albumRewardsView, true);
        SetActive(_albumCompleteView, false);
    } else if (!_albumPlayerData.IsAnyCardUnvisited()) {
        SetActive(_albumRewardsView, false);
        SetActive(_albumCompleteView, true);
    }
    UI::BaseView::ShowView();
}

void AlbumView::SetAlbumThumbView() {
    if (Engine::Image* image = _albumThumbImage.get())
        image->SetSprite(Engine::Sprites::Get(_collectionAlbumData.albumThumb).get());
    if (Engine::LocalisedText* name = _albumNameText.get()) name->SetTerm(_collectionAlbumData.albumName);
    const std::size_t owned = _albumPlayerData.unLockedCards.size();
    const std::size_t total = _collectionAlbumData.albumCards.size();
    if (Engine::Text* status = _albumStatusText.get()) status->SetText(Progress(owned, total));
    if (UI::UIPerfectFill* fill = _perfectFill.get())
        fill->Fill(total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total));
}

void AlbumView::SetRewardsView() {
    const auto& rewards = _collectionAlbumData.albumRewards;
    // The loop runs over the slots, not the rewards, so that slots left from a longer list are
    // hidden: with 2 rewards and 4 slots, slots 2 and 3 hide.
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        UI::RewardItemView* view = _rewardItemViews[i].get();
        if (!view) continue;
        if (i < rewards.size())
            view->SetRewardData(rewards[i]);
        else
            view->HideView();
    }
}

void AlbumView::SetCardsView() {
    // Holds just the slots filled for this album, so later loops skip the unused ones. With 12
    // cards and 9 slots, the first 9 cards are placed and the error is logged.
    _activeAlbumCards.clear();
    const auto& cards = _collectionAlbumData.albumCards;
    if (cards.size() > _albumCardsViews.size())
        Engine::Log::Error("[AlbumView] album " + _collectionAlbumData.albumId + " has " +
                           std::to_string(cards.size()) + " cards for " + std::to_string(_albumCardsViews.size()) +
                           " slots; the rest are not shown");
    for (std::size_t i = 0; i < cards.size() && i < _albumCardsViews.size(); ++i) {
        AlbumCardsView* slot = _albumCardsViews[i].get();
        if (!slot) continue;
        slot->SetCard(cards[i], _albumPlayerData.IsCardUnlocked(cards[i].cardId),
                      _albumPlayerData.IsCardUnVisited(cards[i].cardId));
        _activeAlbumCards.emplace_back(slot);
    }
}

void AlbumView::AfterShowFxComplete() {
    OnShowView();
    UI::BaseView::AfterShowFxComplete();
}

void AlbumView::OnShowView() {
    // Must come before RemoveUnVisitedCard at the end, so the slots start their flips before the
    // manager is told to drop the new marks.
    for (const Engine::Ref<AlbumCardsView>& slot : _activeAlbumCards)
        if (AlbumCardsView* s = slot.get()) s->CheckForCardFlipAnimation();
    if (_albumPlayerData.isCompleted && !_albumPlayerData.isRewardGiven) {
        SetActive(_albumRewardsView, false);
        SetActive(_albumCompleteView, true);
        // Input stays blocked while the stamp plays; ShowSetComplete lifts the block.
        BlockInput(true);
        Engine::Animator* stamp = _albumCompleteStampAnimator.get();
        float seconds = stamp ? stamp->GetClipLength(kStampClip) : 0.0f;
        // No animator, or a clip length of zero, falls back to 0.6 seconds, so the scaling and the
        // wait for the popup still have a length.
        if (seconds <= 0) seconds = kStampSeconds;
        if (Engine::GameObject* complete = _albumCompleteView.get()) {
            // The stamp lands: from large to its size.
            complete->transform()->SetLocalScale({1.6f, 1.6f, 1});
            Engine::Tweens::Scale(complete->transform(), 1.0f, seconds).SetEase(Engine::Ease::OutBack);
        }
        // One callback serves both timers, and just one branch takes it, so the popup is asked for
        // once per stamp.
        auto showPopup = Engine::BindTo(this, &AlbumView::ShowSetComplete);
        if (auto* delays = FindOne<Foundation::AnimationHandler>())
            delays->WaitAndCall(this, seconds, std::move(showPopup));
        else
            Engine::Tweens::DelayedCall(seconds, std::move(showPopup), false);
    }
    RemoveUnVisitedCard();
}

void AlbumView::ShowSetComplete() {
    // Nothing is claimed here. The popup receives OnRewardClaim as a callback, and the claim waits
    // until that is called.
    if (auto* popup = FindOne<SetCompleteView>())
        popup->ShowView(_collectionAlbumData, Engine::BindTo(this, &AlbumView::OnRewardClaim));
    else
        Engine::Log::Warning("[AlbumView] no set-complete popup; album " + AlbumId() + " is paid on its next opening");
    // Runs with or without a popup; otherwise a page that found none would stay blocked.
    BlockInput(false);
}

void AlbumView::BlockInput(bool block) {
    if (UI::BaseUiAnimation* effect = uiAnimation.get()) effect->BlockInput(block);
}

void AlbumView::HideView() { UI::BaseView::HideView(); }

void AlbumView::AfterHideFxComplete() {
    UI::BaseView::AfterHideFxComplete();
    // The slots are reset before the list is cleared, since the list is what tells which slots
    // were filled.
    for (const Engine::Ref<AlbumCardsView>& slot : _activeAlbumCards)
        if (AlbumCardsView* s = slot.get()) s->ResetView();
    _activeAlbumCards.clear();
    for (const Engine::Ref<UI::RewardItemView>& reward : _rewardItemViews)
        if (UI::RewardItemView* r = reward.get()) r->HideView();
}

void AlbumView::RemoveUnVisitedCard() {
    if (auto* manager = Require<CollectionManager>()) manager->RemoveUnVisitedCard(AlbumId());
}

void AlbumView::HideWildCardButtons() {
    for (const Engine::Ref<AlbumCardsView>& slot : _activeAlbumCards)
        if (AlbumCardsView* s = slot.get()) s->HideWildCardButton();
}

void AlbumView::OnRewardClaim() {
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    manager->ClaimReward(AlbumId());
    // The stored copy still says unpaid after the claim, and OnShowView decides on that flag. The
    // thumbnails refresh last, so they read the record after the claim.
    _albumPlayerData = manager->GetAlbumPlayerData(AlbumId());
    if (auto* screen = FindOne<ICollectionScreenView>()) screen->RefreshThumbnails(AlbumId());
}

}  // namespace Orvyn::Collections
