#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/collection/album_card_data.h"
#include "features/collection/views/card_collection_animation.h"
#include "features/collection/views/card_view.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// One card slot of the pack opening: the card, its new or duplicate badge and, for a
// duplicate, its token with the wild-card points it gives ("x25").
class PacketUnlockViewCard : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<CardCollectionAnimation> _cardCollectionAnimation;
    Engine::Ref<CardView> _cardView;
    Engine::Ref<Engine::GameObject> _newIcon;
    Engine::Ref<Engine::GameObject> _duplicateIcon;
    Engine::Ref<Engine::Text> _wildCardToken;

    // The card was owned before this opening.
    bool IsDuplicate() const { return isDuplicate_; }

    void SetCard(const AlbumCardData& card, bool isNew, std::int32_t tokenCount);
    void PlayCardAnimation();
    void OnCardUnlockAnimationComplete();
    void ConvertDuplicateCardToToken(Action action);
    void PlayCardCollectAnimation(Action action);
    void ShowCard() { gameObject()->SetActive(true); }
    void HideCard() { gameObject()->SetActive(false); }

private:
    bool isDuplicate_ = false;
};

}  // namespace Orvyn::Collections
