/*
 * Fills the collection screen from the manager's album list and the player's record, and keeps it
 * current while cards are granted. ShowView sets the order: subscribe to grants, make the
 * thumbnails once, draw them and the totals, then let the base view show. AfterShowFxComplete
 * follows when the show effect ends and starts the move of waiting wild-card points. Thumbnails
 * are paired with albums by position when drawn and found by album id afterwards. The scroll and
 * fade tweens are tied to the object they change, so a new one can stop the old.
 */
#include "features/collection/views/collection_view.h"

#include <algorithm>
#include <utility>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/collection_info_view.h"
#include "features/collection/views/wild_card_progress_ui.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::Collections {

// The thumbnails have to exist before SetView, which only fills those already in the list. Each
// show goes back to the top, so a position left by CenterOnThumbnail is not kept.
void CollectionView::ShowView() {
    ListenForCards();
    if (!generated_) GenerateAlbumThumbViews();
    SetView();
    UI::BaseView::ShowView();
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
}

// The flag is set only after the manager is found, so a show without one tries again next time.
// Once it is set, later shows add no second handler, which would refresh the screen twice for one
// card.
void CollectionView::ListenForCards() {
    if (listening_) return;
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    listening_ = true;
    manager->onCardGranted.Add(this, [this](const Card& card, bool) { OnCardGranted(card); });
}

void CollectionView::OnCardGranted(const Card& card) {
    // Grants that arrive while the screen is hidden can be skipped, because the next ShowView
    // redraws everything through SetView.
    if (!generated_ || !gameObject()->activeInHierarchy()) return;
    RefreshThumbnails(card.albumId);
}

void CollectionView::AfterShowFxComplete() {
    // Waiting points move into the wild-card bar first, the screen's taps held meanwhile.
    if (auto* wild = FindOne<WildCardProgressUI>()) {
        // Has to come before the call: if the callback ran at once, blocking afterwards would
        // leave the screen held. Only the callback lifts the block, so CheckForRemainAddPoints
        // must call it even when no points are waiting.
        BlockInput(true);
        wild->CheckForRemainAddPoints(Engine::BindTo(this, [this] {
            if (auto* home = FindOne<CoreGame::ICollectionNotificationDot>()) home->SetCollectionNotificationIcon();
            BlockInput(false);
        }));
    }
    UI::BaseView::AfterShowFxComplete();
}

void CollectionView::GenerateAlbumThumbViews() {
    auto* manager = Require<CollectionManager>();
    Engine::Transform* parent = _albumThumbViewParent.get();
    if (!manager || !parent) return;
    // Set only once both manager and parent are there, so an attempt without them is repeated on
    // the next show. A template that fails in the loop is not tried again; the thumbnails made
    // before it stay.
    generated_ = true;
    for (int i = 0; i < manager->GetTotalAlbumCount(); ++i) {
        auto* thumb = Engine::Instantiate<AlbumThumbView>(albumThumbTemplate, parent);
        if (!thumb) {
            Engine::Log::Error("[CollectionView] the album thumbnail template did not build");
            break;
        }
        _albumThumbViews.emplace_back(thumb);
    }
    // This tile is not added to _albumThumbViews, so the loops that fill or search thumbnails
    // never meet it.
    if (comingSoonTemplate) Engine::Instantiate(comingSoonTemplate, parent);
}

void CollectionView::SetView() {
    if (auto* wild = FindOne<WildCardProgressUI>()) wild->SetView();
    SetAlbumThumbViews();
    SetTextValues();
}

// Pairs thumbnail i with album i and stops at the end of the shorter list. With 8 thumbnails and
// 10 albums, the first 8 albums are drawn and nothing is read out of range.
void CollectionView::SetAlbumThumbViews() {
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    const auto& albums = manager->GetCollectionAlbums();
    for (std::size_t i = 0; i < _albumThumbViews.size() && i < albums.size(); ++i)
        if (AlbumThumbView* thumb = _albumThumbViews[i].get()) thumb->SetAlbumThumb(albums[i]);
}

void CollectionView::SetTextValues() {
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    const CollectionPlayerData& record = manager->PlayerData();
    if (Engine::Text* albums = _unlockedAlbumsText.get())
        albums->SetText(std::to_string(record.GetCompletedAlbumCount()) + "/" +
                        std::to_string(manager->GetTotalAlbumCount()));
    if (Engine::Text* cards = _unlockedCardText.get())
        cards->SetText(std::to_string(record.GetUnlockedCardCount()) + "/" + std::to_string(GetTotalCardsCount()));
}

// Adds up the card list sizes anew on each call: albums of 9, 9 and 12 cards give 30. A card
// listed in two albums counts twice, and without a manager the total is 0.
int CollectionView::GetTotalCardsCount() const {
    auto* manager = FindOne<CollectionManager>();
    int total = 0;
    if (manager)
        for (const CollectionAlbumDataSO& album : manager->GetCollectionAlbums())
            total += static_cast<int>(album.albumCards.size());
    return total;
}

AlbumThumbView* CollectionView::FindAlbumThumbView(const std::string& albumId) const {
    const int index = GetAlbumIndex(albumId);
    // The negative case has to be caught before the cast, which would turn -1 into a huge index.
    return index < 0 ? nullptr : _albumThumbViews[static_cast<std::size_t>(index)].get();
}

// The first match wins. Thumbnails that are gone are passed over but still count, so the result is
// a position in _albumThumbViews.
int CollectionView::GetAlbumIndex(const std::string& albumId) const {
    for (std::size_t i = 0; i < _albumThumbViews.size(); ++i) {
        const AlbumThumbView* thumb = _albumThumbViews[i].get();
        if (thumb && thumb->AlbumId() == albumId) return static_cast<int>(i);
    }
    return -1;
}

// The totals are rewritten even when no thumbnail has this id.
void CollectionView::RefreshThumbnails(const std::string& albumId) {
    if (AlbumThumbView* thumb = FindAlbumThumbView(albumId)) thumb->RefreshThumbnail();
    SetTextValues();
}

std::vector<std::string> CollectionView::ThumbnailAlbumIds() const {
    std::vector<std::string> ids;
    for (const Engine::Ref<AlbumThumbView>& thumb : _albumThumbViews)
        if (const AlbumThumbView* t = thumb.get()) ids.push_back(t->AlbumId());
    return ids;
}

Engine::Transform* CollectionView::GetAlbumThumbView(const std::string& albumId) {
    AlbumThumbView* thumb = FindAlbumThumbView(albumId);
    return thumb ? thumb->transform() : nullptr;
}

void CollectionView::CenterOnThumbnail(int index, float seconds) {
    Engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll || _albumThumbViews.empty()) return;
    // Two thumbnails a row; the top row is position 1, the bottom one 0.
    const int rows = static_cast<int>((_albumThumbViews.size() + 1) / 2);
    // Seven thumbnails make 4 rows; index 5 lies in row 2, so the target is 1 - 2/3, about 0.33.
    // An index past the end is clamped to the last row, position 0. A single row is handled apart
    // because rows - 1 would then divide by zero.
    const float target =
        rows <= 1 ? 1.0f : 1.0f - static_cast<float>(std::clamp(index / 2, 0, rows - 1)) / static_cast<float>(rows - 1);
    const Engine::Ref<Engine::ScrollRect> handle(scroll);
    // Stops a scroll still running, so that two tweens do not write the position in turn.
    // SetTarget below is what lets this call find the tween.
    Engine::Tweens::Kill(scroll);
    Engine::Tweens::Virtual(scroll->verticalNormalizedPosition(), target, seconds, [handle](float value) {
        if (Engine::ScrollRect* s = handle.get()) s->SetVerticalNormalizedPosition(value);
    }).SetTarget(scroll);
}

void CollectionView::ShowWildCardInfo() {
    if (auto* info = FindOne<CollectionInfoView>()) info->ShowView(CollectionInfoType::WildCard);
}

void CollectionView::BlockInput(bool blocked) {
    if (UI::BaseUiAnimation* effect = uiAnimation.get()) effect->BlockInput(blocked);
}

void CollectionView::DoContentFadeOutAnimation(std::function<void()> onEnd) {
    Engine::CanvasGroup* content = _contentCG.get();
    BlockInput(true);
    // The caller's action runs even if the screen is gone by then; only the unblock is bound.
    auto unblock = Engine::BindTo(this, [this] { BlockInput(false); });
    // Input is released before onEnd, so if the caller's action blocks it again, that block
    // stands.
    auto finish = [unblock, onEnd = std::move(onEnd)]() mutable {
        unblock();
        if (onEnd) onEnd();
    };
    // Without a content group there is no fade and onEnd runs before this method returns, so
    // callers cannot count on it being delayed.
    if (!content) {
        finish();
        return;
    }
    // Fading out and fading in share the content group as their target, so whichever starts later
    // stops the other.
    Engine::Tweens::Kill(content);
    Engine::Tweens::Fade(content, 0.0f, kFadeSeconds).SetTarget(content).OnComplete(std::move(finish));
}

// Leaves the input block alone, unlike the fade-out.
void CollectionView::DoContentFadeIn(float seconds) {
    Engine::CanvasGroup* content = _contentCG.get();
    if (!content) return;
    Engine::Tweens::Kill(content);
    Engine::Tweens::Fade(content, 1.0f, seconds).SetTarget(content);
}

void CollectionView::OnInfoClick() {
    if (auto* info = FindOne<CollectionInfoView>()) info->ShowView(CollectionInfoType::Album);
}

void CollectionView::ResetToolTip() {
    if (Engine::GameObject* tip = _albumToolTip.get()) tip->SetActive(false);
    if (Engine::GameObject* tip = _cardToolTip.get()) tip->SetActive(false);
}

}  // namespace Orvyn::Collections
