#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/collection/album_player_data.h"
#include "features/collection/collection_album_data_so.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/album_cards_view.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// One album's page: its cards (owned face up, missing face down, new ones flipping), its
// rewards and its progress. A complete album whose rewards were not paid stamps and then
// offers them in the set-complete popup.
class AlbumView : public UI::BaseView, public IAlbumView {
public:
    // How long the stamp plays when its animator has no clip of that name.
    static constexpr const char* kStampClip = "StampInAnimation";
    static constexpr float kStampSeconds = 0.6f;

    Engine::Ref<Engine::Image> _albumThumbImage;
    Engine::Ref<Engine::LocalisedText> _albumNameText;
    Engine::Ref<UI::UIPerfectFill> _perfectFill;
    Engine::Ref<Engine::Text> _albumStatusText;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardItemViews;
    std::vector<Engine::Ref<AlbumCardsView>> _albumCardsViews;
    Engine::Ref<Engine::Animator> _albumCompleteStampAnimator;
    Engine::Ref<Engine::GameObject> _albumCompleteView;
    Engine::Ref<Engine::GameObject> _albumRewardsView;

    // ---- IAlbumView ----
    void ShowView(const CollectionAlbumDataSO& album) override;
    void RegisterAfterHideOnce(std::function<void()> afterHide) override {
        RegisterAfterHideFXAction(std::move(afterHide));
    }

    using UI::BaseView::ShowView;
    void HideView() override;
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;
    void OnShowView();
    void RemoveUnVisitedCard();
    void HideWildCardButtons();
    void OnRewardClaim();

    const std::string& AlbumId() const { return _collectionAlbumData.albumId; }
    const std::vector<Engine::Ref<AlbumCardsView>>& ActiveAlbumCards() const { return _activeAlbumCards; }

private:
    void SetAlbumThumbView();
    void SetRewardsView();
    void SetCardsView();
    void ShowSetComplete();
    void BlockInput(bool block);

    std::vector<Engine::Ref<AlbumCardsView>> _activeAlbumCards;
    CollectionAlbumDataSO _collectionAlbumData;
    AlbumPlayerData _albumPlayerData;
};

}  // namespace Orvyn::Collections
