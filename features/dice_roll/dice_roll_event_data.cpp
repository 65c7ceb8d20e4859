/*
 * Answers the event's questions from its loaded asset: theme, reward road, ring, order reward,
 * mystery card and gem price. Lookups by key scan a list in asset order and take the first match,
 * and several fall back to the first or last entry instead of failing. Rings, roads and rewards
 * are built anew for the caller, while a theme or the road in force is handed out as a pointer or
 * reference into the asset and must not outlive it.
 */
#include "features/dice_roll/dice_roll_event_data.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/dice_roll/dice_roll_tile_factory.h"
#include "features/event_kit/conditional_set_selector.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollEventData::RegisterType() { Engine::DataAssets::Register<DiceRollEventData>(); }

void DiceRollEventData::OnLoaded() {
    // Only the lower bound is checked; a cost of 1 or more stays as the asset gives it.
    if (diceCountForOneRoll >= 1) return;
    Engine::Log::Warning("DiceRollEventData: diceCountForOneRoll is " + std::to_string(diceCountForOneRoll) +
                         " (below 1); a roll costs 1 die");
    diceCountForOneRoll = 1;
}

const EventThemeData* DiceRollEventData::GetEventThemeData(const std::string& themeId) const {
    for (const EventThemeData& theme : eventThemeData)
        if (theme.themeId == themeId) return &theme;
    Engine::Log::Error("[DiceRollEvent] No thematic UI data found for themeId: " + themeId + ", using default data");
    // The error line is logged even when the list is empty, and callers must then handle null.
    return eventThemeData.empty() ? nullptr : &eventThemeData.front();
}

const DiceRollStageDataSO& DiceRollEventData::GetdiceRollStageDataSO() const {
    // The default road's address is the fallback, so there is something to dereference when no
    // candidate's condition passes.
    return *MetaGame::EventKit::ConditionalSetSelector<DiceRollStageDataSO>::ByCondition(diceRollStageDataSOList,
                                                                                          &defaultDiceRollStageDataSO);
}

std::vector<DiceRollTileData> DiceRollEventData::GetTileData(std::int32_t stage) const {
    const std::vector<DiceRollStageWiseTileData>& rings = diceRollTileDataSO.stageWiseTileData;
    if (rings.empty()) return {};
    // Starting from the first ring makes it the fallback. With rings for stages 1, 2 and 3, stage
    // 2 picks the second and stage 9 the first.
    const DiceRollStageWiseTileData* ring = &rings.front();
    for (const DiceRollStageWiseTileData& entry : rings)
        if (entry.stage == stage) {
            ring = &entry;
            break;
        }
    std::vector<DiceRollTileData> tiles;
    for (const DiceRollEditorTileData& tile : ring->tileData) {
        std::shared_ptr<DiceRollTileBehaviour> behaviour = DiceRollTileFactory::CreateTileBehaviour(tile.behaviour);
        if (!behaviour) {
            Engine::Log::Error("DiceRollEventData: the tile " + std::to_string(tile.tileId) + " of the board stage " +
                               std::to_string(ring->stage) + " has a type no tile kind knows; it is left out");
            // Leaving a tile out shortens the ring and moves later tiles up one index, but their
            // tile ids stay the same, so positions must be kept by id and not by index.
            continue;
        }
        tiles.push_back(DiceRollTileData{tile.tileId, std::move(behaviour)});
    }
    return tiles;
}

std::vector<DiceRollStagePlayerData> DiceRollEventData::GetStageDataFirstTime() const {
    std::vector<DiceRollStagePlayerData> road;
    for (const DiceRollStageData& stage : GetdiceRollStageDataSO().stages) {
        DiceRollStagePlayerData held;
        held.stage = stage.id;
        held.canUpgrade = stage.canUpgradeBoardData ? 1 : 0;
        // The cost is copied into the player's road, and purchases later charge that copy; a
        // changed price in the asset does not reach a road already started.
        for (const DiceRollRewardData& reward : stage.rewards)
            held.rewards.push_back(
                DiceRollRewardPlayerData{reward.id, Foundation::RewardPlayerData(reward.reward), reward.cost, 0});
        road.push_back(std::move(held));
    }
    return road;
}

std::optional<Foundation::RewardData> DiceRollEventData::GetRewardAccordingToOrder(std::int32_t orderTierTotal) const {
    const std::vector<OrderTierRewardConfig>& rows = diceRollOrderData.orderTierRewardConfigs;
    if (orderTierTotal <= 0 || rows.empty()) return std::nullopt;
    // The last row stands until an exact match replaces it; totals are not treated as thresholds.
    // With rows for 3, 5 and 8, a total of 5 takes the second row, while both 4 and 12 take the
    // row for 8.
    const OrderTierRewardConfig* chosen = &rows.back();
    for (const OrderTierRewardConfig& row : rows)
        if (row.orderTierTotal == orderTierTotal) {
            chosen = &row;
            break;
        }
    return Foundation::RewardData(chosen->reward.rewardId.stringId, chosen->reward.quantity, chosen->reward.duration);
}

std::optional<std::string> DiceRollEventData::GetItemSprite(const std::string& rewardId) const {
    for (const DiceRollItemSprite& sprite : diceRollSpriteData.sprites)
        if (sprite.itemId == rewardId) return sprite.sprite;
    return std::nullopt;
}

DiceRollMysteryRewardData DiceRollEventData::GetRandomMysteryReward(Engine::RandomSource& random) const {
    const std::vector<DiceRollMysteryRewardData>& cards = diceRollTileDataSO.mysteryTileData;
    // Without this return the draw below would index into an empty list.
    if (cards.empty()) return DiceRollMysteryRewardData{"", Foundation::RewardData("", 0), ""};
    const DiceRollMysteryRewardData& card =
        cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size())))];
    return DiceRollMysteryRewardData{
        card.rewardBg, Foundation::RewardData(card.reward.rewardId.stringId, card.reward.quantity, card.reward.duration),
        card.rewardDescription};
}

DiceGemPriceConfig DiceRollEventData::GetDiceGemPriceConfig(std::int32_t purchaseCount) const {
    if (diceGemPriceConfigs.empty()) return {};
    // This must come before the cast: -1 as an unsigned size would be huge and select the last
    // price instead of the first.
    if (purchaseCount < 0) return diceGemPriceConfigs.front();
    const std::size_t index = static_cast<std::size_t>(purchaseCount);
    // The count of purchases already made is the index. With three prices, a count of 0 gives the
    // first, 2 the third, and 7 still the third.
    return index < diceGemPriceConfigs.size() ? diceGemPriceConfigs[index] : diceGemPriceConfigs.back();
}

}  // namespace Orvyn::Feature::DiceRollEvent
