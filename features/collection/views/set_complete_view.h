#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "features/collection/collection_album_data_so.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/card_view.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// The popup of a complete album: its cards and its rewards, whose button pays them (through
// the reward action the album view gives) and flies them to their counters. The top bar is
// raised above it with only its energy, coin and gem counters while it shows.
class SetCompleteView : public UI::BaseView, public ISetCompletePopup {
public:
    static constexpr int kCoinsPerFlight = 5;

    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<CardView>> _cardViews;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardViews;

    void ShowView(const CollectionAlbumDataSO& album, std::function<void()> onRewardClaim);
    // ---- ISetCompletePopup ----
    // Pays through the manager's claim, which pays a complete unpaid album only once.
    void ShowPopup(const std::string& albumId) override;

    using UI::BaseView::ShowView;
    void OnClick();
    void AfterHideFxComplete() override;
    // The back key leaves the popup open: its claim is the way on, and it takes every tap.
    void OnBack() override {}

    const std::string& AlbumId() const { return _collectionAlbum.albumId; }

private:
    void SetCards(const std::vector<AlbumCardData>& cards);
    void SetRewardViews(const std::vector<Foundation::RewardData>& rewards);
    void PlayRewardCollectAnimation(const std::vector<Foundation::RewardData>& rewards);

    CollectionAlbumDataSO _collectionAlbum;
    std::function<void()> _onRewardClaim;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Collections
