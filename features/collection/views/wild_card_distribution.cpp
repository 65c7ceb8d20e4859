/*
 * Spends wild cards on the picked cards, one after another, while the screen's input is blocked.
 * The cards are grouped by thumbnail page, each page is scrolled into view, and AnimateCard then
 * changes the player's record before the flight starts. The thumbnail and the texts are refreshed
 * when the flight lands. _running records that the routine holds the input block, so OnDisable
 * knows whether to release it.
 */
#include "features/collection/views/wild_card_distribution.h"

#include <algorithm>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "features/collection/views/wild_card_progress_ui.h"

namespace Orvyn::Collections {

IWildCardScreen* WildCardDistribution::Screen() const { return FindOne<IWildCardScreen>(); }

void WildCardDistribution::StartAnimateCardsSequentially(std::vector<Card> cards) {
    if (!gameObject()->activeInHierarchy()) {
        for (const Card& card : cards) AnimateCard(card);
        return;
    }
    StartCoroutine(AnimateCardsSequentially(std::move(cards)));
}

Engine::Routine WildCardDistribution::AnimateCardsSequentially(std::vector<Card> cards) {
    // The component can be destroyed during a wait, so this is tested after each one, before any
    // member is touched again.
    Engine::Ref<WildCardDistribution> alive(this);
    _running = true;
    if (IWildCardScreen* screen = Screen()) screen->BlockInput(true);
    const auto groups = GetCardByGroup(cards, kGroupDivider);
    for (const auto& [key, group] : groups) {
        // Centres on the page's first thumbnail: an album at index 13 has key 1, so the scroll
        // goes to index 9.
        if (IWildCardScreen* screen = Screen()) screen->CenterOnThumbnail(key * kGroupDivider, kScrollSeconds);
        // Longer than the scroll, so the page has had time to settle when its first card leaves.
        // Three cards over two pages take 2 x 0.5 + 3 x 0.5 = 2.5 seconds.
        co_await Engine::WaitForSeconds(kWaitSeconds);
        if (!alive) co_return;
        for (const Card& card : group) {
            AnimateCard(card);
            co_await Engine::WaitForSeconds(kWaitSeconds);
            if (!alive) co_return;
        }
    }
    _running = false;
    if (IWildCardScreen* screen = Screen()) screen->BlockInput(false);
}

std::vector<std::pair<int, std::vector<Card>>> WildCardDistribution::GetCardByGroup(const std::vector<Card>& cards,
                                                                                    int divider) const {
    std::vector<std::pair<int, std::vector<Card>>> groups;
    for (const Card& card : cards) {
        // An album without a thumbnail has index -1, and -1 / 9 is 0, so its cards join the first
        // page. A divider of zero or less puts everything in one group.
        const int key = divider > 0 ? GetAlbumIndex(card.albumId) / divider : 0;
        // A linear search over a vector, not a sorted map, keeps the pages in the order they were
        // first met.
        auto group = std::ranges::find(groups, key, &std::pair<int, std::vector<Card>>::first);
        if (group == groups.end()) {
            groups.emplace_back(key, std::vector<Card>{});
            group = std::prev(groups.end());
        }
        group->second.push_back(card);
    }
    return groups;
}

int WildCardDistribution::GetAlbumIndex(const std::string& albumId) const {
    IWildCardScreen* screen = Screen();
    if (!screen) return -1;
    const std::vector<std::string> ids = screen->ThumbnailAlbumIds();
    const auto found = std::ranges::find(ids, albumId);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void WildCardDistribution::AnimateCard(const Card& card) {
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    // The wild card pays for the card: with none left (a record changed meanwhile) the card
    // stays missing rather than the count going below zero.
    if (manager->GetWildCardCount() < 1) {
        Engine::Log::Warning("[WildCardDistribution] no wild card is left for card " + card.cardId + " of album " +
                             card.albumId + "; it stays missing");
        return;
    }
    manager->UnlockCard(card);
    manager->RemoveWildCard(1);
    if (auto* progress = FindOne<WildCardProgressUI>()) progress->UpdateWildCardCount();
    IWildCardScreen* screen = Screen();
    if (!screen) return;
    UI::MoveWithCurve* curve = _distributionCurve.get();
    Engine::Transform* thumb = screen->GetAlbumThumbView(card.albumId);
    // The album id is copied because the flight can outlast the card reference. The screen is
    // looked up again on landing for the same reason.
    auto landed = Engine::BindTo(this, [this, albumId = card.albumId] {
        if (IWildCardScreen* target = Screen()) {
            target->RefreshThumbnails(albumId);
            target->SetTextValues();
        }
    });
    // A flight that cannot start would never land: the thumbnail shows the card at once.
    if (curve && thumb && curve->gameObject()->activeInHierarchy())
        curve->Animate(1, thumb, landed);
    else
        landed();
}

void WildCardDistribution::OnDisable() {
    // A screen hidden during the spending stops the routine: its input is not left held.
    if (!_running) return;
    // Cleared here because the stopped routine never reaches its own last lines.
    _running = false;
    if (IWildCardScreen* screen = Screen()) screen->BlockInput(false);
}

}  // namespace Orvyn::Collections
