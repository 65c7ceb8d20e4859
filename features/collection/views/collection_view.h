#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/album_thumb_view.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// The collection screen: a thumbnail for every album (made on the first show, then a "coming
// soon" tile), the completed-album and owned-card totals and the wild-card bar. It opens from
// the bottom bar's collection button; an album opens over its faded content.
class CollectionView : public UI::BaseView,
                       public CoreGame::ICollectionView,
                       public ICollectionScreenView,
                       public IWildCardScreen {
public:
    static constexpr float kFadeSeconds = 0.2f;

    Engine::Prefab albumThumbTemplate;
    Engine::Prefab comingSoonTemplate;
    Engine::Ref<Engine::Transform> _albumThumbViewParent;
    Engine::Ref<Engine::Text> _unlockedAlbumsText;
    Engine::Ref<Engine::Text> _unlockedCardText;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::GameObject> _albumToolTip;
    Engine::Ref<Engine::GameObject> _cardToolTip;
    Engine::Ref<Engine::CanvasGroup> _contentCG;
    // Where the wild-card bar and counter stand, under the totals.
    Engine::Ref<Engine::Transform> wildCardBarParent;

    // ---- CoreGame::ICollectionView, and the view's own show ----
    void ShowView() override;
    using UI::BaseView::ShowView;
    void HideView() override { UI::BaseView::HideView(); }
    void AfterShowFxComplete() override;

    void GenerateAlbumThumbViews();
    void SetView() override;
    void SetAlbumThumbViews();
    void SetTextValues() override;
    int GetTotalCardsCount() const;
    // The album's thumbnail, or null.
    AlbumThumbView* FindAlbumThumbView(const std::string& albumId) const;
    int GetAlbumIndex(const std::string& albumId) const;
    void OnInfoClick();
    void ResetToolTip();
    void OnAlbumUnlockText() {}
    void OnCardUnlockText() {}
    void OnCloseButtonClick() override { HideView(); }

    // ---- ICollectionScreenView ----
    void RefreshThumbnails(const std::string& albumId) override;
    // ---- IWildCardScreen ----
    std::vector<std::string> ThumbnailAlbumIds() const override;
    Engine::Transform* GetAlbumThumbView(const std::string& albumId) override;
    void CenterOnThumbnail(int index, float seconds) override;
    void ShowWildCardInfo() override;
    // Input of the screen's effect: the tap blocker and the back key.
    void BlockInput(bool blocked) override;
    // Input is blocked for the fade and unblocked before onEnd runs.
    void DoContentFadeOutAnimation(std::function<void()> onEnd) override;
    void DoContentFadeIn(float seconds) override;
    void DoContentFadeInAnimation() { DoContentFadeIn(kFadeSeconds); }

    const std::vector<Engine::Ref<AlbumThumbView>>& AlbumThumbViews() const { return _albumThumbViews; }

private:
    // A card granted while the screen shows (a pack bought in its shop, a reward's pack opened
    // over it) refreshes that album's thumbnail and the totals at once.
    void ListenForCards();
    void OnCardGranted(const Card& card);

    std::vector<Engine::Ref<AlbumThumbView>> _albumThumbViews;
    bool generated_ = false;
    bool listening_ = false;
};

}  // namespace Orvyn::Collections
