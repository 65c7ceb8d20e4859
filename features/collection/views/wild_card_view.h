#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/collection/card.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

class WildCardAlbumView;
class WildCardUI;

// The wild-card screen: the missing cards of every available album that is not complete, from
// which the player picks one card a wild card owned. The record does not change while the
// player picks; the use button spends the wild cards on the picked cards.
class WildCardView : public UI::BaseView {
public:
    static constexpr const char* kSelectCardTerm = "Select a card to use Wild Card!";

    // Editor-set.
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Prefab _wildCardAlbumViewTemplate;
    Engine::Ref<Engine::Transform> _wildCardAlbumViewParent;
    Engine::Ref<Engine::GameObject> _lockedUseButton;
    Engine::Ref<Engine::GameObject> _useButton;
    // Found in the library when unset.
    Engine::Ref<WildCardUI> wildCardUI;

    // The wild cards not yet given to a picked card.
    std::int32_t wildCardCount = 0;

    void ShowView() override;
    void HideView() override;
    void ClearWildCardAlbumViews();
    void SetWildCardAlbumViews();
    void OnSelectCard(bool selected);
    // Spends a wild card on each picked card through the collection screen's distribution.
    void UnlockCardByWildCard();
    void OnUseButtonClick();
    void OnLockedUseButtonClick();
    void OnInfoClick();
    void OnCloseButtonClick() override { HideView(); }

    const std::vector<Engine::Ref<WildCardAlbumView>>& AlbumViews() const { return _wildCardAlbumViews; }
    std::int32_t SelectedCardCount() const { return _selectedCardCount; }
    // The picked cards: album views in list order, cards in order.
    std::vector<Card> SelectedCards() const;

private:
    WildCardUI* Counter();

    std::vector<Engine::Ref<WildCardAlbumView>> _wildCardAlbumViews;
    std::int32_t _selectedCardCount = 0;
};

}  // namespace Orvyn::Collections
