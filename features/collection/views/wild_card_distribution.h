#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "features/collection/card.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/effects/move_with_curve.h"

namespace Orvyn::Collections {

class IWildCardScreen;

// The collection screen's spending of wild cards on the cards picked on the wild-card screen:
// page by page of the album thumbnails, the scroll centres the page, then each card flies to
// its album's thumbnail and is granted as it leaves, one wild card spent for it.
class WildCardDistribution : public KestrunFramework::CustomBehaviour {
public:
    // Thumbnails a page of the screen.
    static constexpr int kGroupDivider = 9;
    static constexpr float kScrollSeconds = 0.2f;
    static constexpr float kWaitSeconds = 0.5f;

    // Editor-set: the flight of a card to its thumbnail.
    Engine::Ref<UI::MoveWithCurve> _distributionCurve;

    // Runs the spending as a routine of this component; on an inactive screen the cards are
    // granted at once, with no flight.
    void StartAnimateCardsSequentially(std::vector<Card> cards);
    // Also named as the screen's own operation; no game code calls it.
    void AnimateWildCardDistribution(std::vector<Card> cards) { StartAnimateCardsSequentially(std::move(cards)); }
    Engine::Routine AnimateCardsSequentially(std::vector<Card> cards);
    // The cards by page of their album's thumbnail (index / divider, toward zero), the pages in
    // the order of their first card, the cards in order within a page.
    std::vector<std::pair<int, std::vector<Card>>> GetCardByGroup(const std::vector<Card>& cards, int divider) const;
    // The index of the album's thumbnail among the screen's, -1 without one.
    int GetAlbumIndex(const std::string& albumId) const;
    // Grants the card for one wild card and flies it to its thumbnail.
    void AnimateCard(const Card& card);

    void OnDisable() override;

    bool IsRunning() const { return _running; }

private:
    IWildCardScreen* Screen() const;

    bool _running = false;
};

}  // namespace Orvyn::Collections
