/*
 * Shows a completed album with its cards and rewards and pays the rewards on the first tap.
 * ShowPopup finds the album by id and builds a claim that goes through the manager; ShowView
 * stores the claim with a copy of the album, raises the top bar and fills the views. OnClick takes
 * the claim out, runs it, starts the reward flights and hides the popup, after which
 * AfterHideFxComplete puts the top bar back.
 */
#include "features/collection/views/set_complete_view.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/collection/collection_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace Orvyn::Collections {

void SetCompleteView::ShowView(const CollectionAlbumDataSO& album, std::function<void()> onRewardClaim) {
    _onRewardClaim = std::move(onRewardClaim);
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.clickable = false, .counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    // Kept as a copy, since OnClick needs the rewards later and the caller's album need not live
    // that long.
    _collectionAlbum = album;
    SetCards(album.albumCards);
    SetRewardViews(album.albumRewards);
    UI::BaseView::ShowView();
}

void SetCompleteView::ShowPopup(const std::string& albumId) {
    auto* manager = Require<CollectionManager>();
    const CollectionAlbumDataSO* album = nullptr;
    // The scan has no early exit, so with a repeated id the last album wins. A missing manager
    // ends in the same warning as an unknown id.
    if (manager)
        for (const CollectionAlbumDataSO& entry : manager->GetCollectionAlbums())
            if (entry.albumId == albumId) album = &entry;
    if (!album) {
        Engine::Log::Warning("[SetCompleteView] no album " + albumId + " to show");
        return;
    }
    // The claim runs at a later tap: it holds the manager by reference object and the id by value,
    // and pays nothing if the manager is gone.
    const Engine::Ref<CollectionManager> owner(manager);
    ShowView(*album, [owner, albumId] {
        if (CollectionManager* m = owner.get()) m->ClaimReward(albumId);
    });
}

void SetCompleteView::SetCards(const std::vector<AlbumCardData>& cards) {
    // Clears all views first, so an album with fewer cards than the last one leaves none of the
    // old cards behind.
    for (const Engine::Ref<CardView>& view : _cardViews)
        if (CardView* v = view.get()) v->HideCard();
    for (std::size_t i = 0; i < cards.size() && i < _cardViews.size(); ++i)
        if (CardView* v = _cardViews[i].get()) v->SetCard(cards[i]);
}

void SetCompleteView::SetRewardViews(const std::vector<Foundation::RewardData>& rewards) {
    for (const Engine::Ref<UI::RewardItemView>& view : _rewardViews)
        if (UI::RewardItemView* v = view.get()) v->HideView();
    // Rewards beyond the last view aren't shown; the payment is the claim's work and doesn't
    // depend on the views.
    for (std::size_t i = 0; i < rewards.size() && i < _rewardViews.size(); ++i)
        if (UI::RewardItemView* v = _rewardViews[i].get()) v->SetRewardData(rewards[i]);
}

void SetCompleteView::OnClick() {
    // One payment per showing, whatever the number of taps before the hide ends.
    if (std::function<void()> claim = std::exchange(_onRewardClaim, {})) {
        // Pays before the flights start, so the payment doesn't wait for any animation.
        claim();
        PlayRewardCollectAnimation(_collectionAlbum.albumRewards);
    }
    HideView();
}

void SetCompleteView::PlayRewardCollectAnimation(const std::vector<Foundation::RewardData>& rewards) {
    auto* flights = FindOne<UI::FxItemFactory>();
    const auto* store = FindOne<Persistence::RewardDataManager>();
    for (std::size_t i = 0; i < rewards.size() && i < _rewardViews.size(); ++i) {
        UI::RewardItemView* view = _rewardViews[i].get();
        if (!view) continue;
        // The static item disappears as its flying copy starts, and also when there is no flight
        // factory.
        view->HideView();
        if (!flights) continue;
        const std::string& id = rewards[i].rewardId.stringId;
        // An id the reward store manages by character gets its own flight; others fly as currency
        // with a fixed 5, whatever the reward's amount.
        if (store && store->IsIdManagedByCharacter(id))
            flights->PlayRewardCollectionAnimation(id, view->transform(), nullptr);
        else
            flights->PlayCurrencyCollectAnimation(id, view->transform()->position(), kCoinsPerFlight, 0, nullptr,
                                                  nullptr);
    }
}

void SetCompleteView::AfterHideFxComplete() {
    topBar_.Restore();
    UI::BaseView::AfterHideFxComplete();
}

}  // namespace Orvyn::Collections
