/*
 * Turns a pack id into the cards of one opening. GetCardIds looks the pack up and stores it as the
 * current pack; GetRandomCards then takes the fixed cards, draws a star rank by weight for each
 * slot left, and draws a card of that rank from the unlocked albums. A fixed entry can call back
 * through IStarCardSource for the same draw by rank. The stored pack stays set after the call, so
 * GetRandomCards and GetProbabilityList depend on the last id given to GetCardIds.
 */
#include "features/collection/pack_card_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "features/collection/collection_manager.h"

namespace Orvyn::Collections {

namespace {

constexpr const char* kLog = "[PackCardHandler] ";

}  // namespace

Engine::RandomSource& PackCardHandler::Random() { return random ? *random : Engine::Random::Source(); }

CollectionManager* PackCardHandler::Manager() {
    if (manager == nullptr) manager = Require<CollectionManager>();
    return manager;
}

const PackDataSO* PackCardHandler::GetPackDataSO(const std::string& packId) const {
    return allPackDataSO ? allPackDataSO->GetPackDataSO(packId) : nullptr;
}

std::string PackCardHandler::GetPackName(const std::string& packId) const {
    const PackDataSO* pack = GetPackDataSO(packId);
    return pack ? pack->packName : std::string();
}

std::string PackCardHandler::GetTutorialPackId() const {
    return allPackDataSO ? allPackDataSO->tutorialPackId : std::string();
}

std::vector<std::int32_t> PackCardHandler::GetProbabilityList() const {
    std::vector<std::int32_t> weights;
    if (_currentPackSO)
        for (const PackDataSO::StarProbability& entry : _currentPackSO->starProbabilities)
            weights.push_back(entry.probability);
    return weights;
}

int PackCardHandler::Calculate(const std::vector<std::int32_t>& weights, float value) {
    if (weights.empty()) return -1;
    double sum = 0;
    for (std::int32_t weight : weights) sum += weight;
    double r = sum * value;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights 70, 20, 10 and value 0.75 give r = 75: 70 does not exceed it, r drops to 5, and
        // 20 does, so index 1. The strict test passes over a weight of 0 while r is 0 or more;
        // value 1 runs off the end and gets the last index.
        if (weights[i] > r) return static_cast<int>(i);
        r -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

std::vector<Card> PackCardHandler::GetCardIds(const std::string& packId) {
    _currentPackSO = GetPackDataSO(packId);
    if (!_currentPackSO) {
        Engine::Log::Error(std::string(kLog) + "no pack of id " + packId + "; it opens with no card");
        return {};
    }
    return GetRandomCards();
}

std::vector<Card> PackCardHandler::GetRandomCards() {
    if (!_currentPackSO) return {};
    std::vector<Card> cards = _currentPackSO->GetFixCardData(*this);
    // A pack of 5 with 2 fixed cards leaves 3 slots; 0 or less skips the loop.
    const int randomCount = _currentPackSO->noOfCardsInPack - static_cast<int>(cards.size());
    const std::vector<std::int32_t> weights = GetProbabilityList();
    for (int slot = 0; slot < randomCount; ++slot) {
        std::optional<Card> drawn;
        for (int attempt = 0; attempt < kMaxRandomCardAttempts; ++attempt) {
            const int index = Calculate(weights, Random().Value());
            if (index < 0) break;
            drawn = GetRandomCardByStarCount(_currentPackSO->starProbabilities[static_cast<std::size_t>(index)].star);
            // A repeated card stays in drawn only until the next attempt overwrites it; the slot
            // gets the last result.
            if (drawn && std::ranges::find(cards, *drawn) == cards.end()) break;
        }
        if (!drawn) {
            Engine::Log::Error(std::string(kLog) + "pack " + _currentPackSO->packId +
                               " found no card for a random slot; the opening has fewer cards");
            break;
        }
        if (std::ranges::find(cards, *drawn) != cards.end())
            Engine::Log::Warning(std::string(kLog) + "pack " + _currentPackSO->packId +
                                 " found no card new to the opening; a repeated card fills the slot");
        cards.push_back(std::move(*drawn));
    }
    return cards;
}

std::optional<Card> PackCardHandler::GetRandomCardByStarCount(std::int32_t starCount) {
    CollectionManager* collection = Manager();
    if (!collection) return std::nullopt;
    std::vector<Card> all;
    std::vector<Card> owned;
    for (const CollectionAlbumDataSO* album : collection->GetUnlockedCollectionAlbumDatas()) {
        for (const AlbumCardData& data : album->albumCards) {
            if (data.stars != starCount) continue;
            Card card(album->albumId, data.cardId);
            // The copy is taken before the move below empties card.
            if (collection->FindPlayerData() && collection->FindPlayerData()->IsCardUnLock(card)) owned.push_back(card);
            all.push_back(std::move(card));
        }
    }
    if (all.empty()) return std::nullopt;
    // Owned cards are in both lists, so they come up more often: with 4 of 10 owned, about 0.5 +
    // 0.5 * 0.4 = 0.7 of the draws. With none owned, Value() is not called, which shifts the
    // sequence of a scripted source.
    const std::vector<Card>& chosen = (!owned.empty() && Random().Value() <= 0.5f) ? owned : all;
    return chosen[static_cast<std::size_t>(Random().Range(0, static_cast<int>(chosen.size())))];
}

}  // namespace Orvyn::Collections
