#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/collection/album_player_data.h"
#include "features/collection/card.h"
#include "features/collection/collection_album_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/base_tool_tip_ui.h"

namespace Orvyn::Collections {

class WildCardAlbumCard;
class WildCardView;

// One album on the wild-card screen: its name, its owned count, its missing cards to pick from
// and its rewards behind the gift box. The tip "one card left" stands over an album that misses
// exactly one card while that card is not picked.
class WildCardAlbumView : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    Engine::Ref<UI::RewardToolTipUI> _rewardToolTipUI;
    Engine::Ref<Engine::GameObject> _albumCompleteToolTip;
    // The album's own drag area, which hands drags it does not use to the screen's scroll view.
    Engine::Ref<Engine::ScrollRect> _scrollConflictManager;
    Engine::Prefab _wildCardAlbumCardTemplate;
    Engine::Ref<Engine::Transform> _wildCardAlbumCardParent;
    Engine::Ref<Engine::LocalisedText> _albumName;
    Engine::Ref<Engine::Text> _unlockCardCountText;
    // Set by the screen that made it.
    Engine::Ref<WildCardView> wildCardView;

    void SetAlbumData(const CollectionAlbumDataSO& album, const AlbumPlayerData& record);
    void SetWildCardAlbumCards(const CollectionAlbumDataSO& album, const AlbumPlayerData& record);
    std::vector<Card> GetSelectedCardDatas() const;
    void OnCardSelect(bool selected);
    void OnGiftBoxClick();

    const std::vector<Engine::Ref<WildCardAlbumCard>>& Cards() const { return _wildCardAlbumCards; }
    const std::string& AlbumId() const { return _albumId; }

private:
    std::vector<Engine::Ref<WildCardAlbumCard>> _wildCardAlbumCards;
    std::string _albumId;
};

}  // namespace Orvyn::Collections
