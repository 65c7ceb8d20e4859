/*
 * Works out from the chosen payload and the last one acted on which rewards a player is owed,
 * which items are retired and whether a package shows. SyncFromRuntimeAndGrantAtInitManagers loads
 * the saved state, asks ComputeGrants what is owed, hands it to the reward manager and then saves
 * the new state. Removals go from RemovalConfig through BuildRemovalBatches to ChainItemIds, a
 * path ApplyPendingRemovals and GetRemovedItemIdsForLevel share; it reads the saved state as a
 * fallback but does not write it.
 */
#include "content/formats/game_content_source_parser.h"

#include <algorithm>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/item_handler.h"
#include "content/formats/common_reward_parser.h"
#include "content/levels/game_content_handler.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "engine/prefs/preferences.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

using Engine::PlayerPrefs;
using Payload = ContentSourcePayload;

namespace {

bool IsBlank(const std::string& text) { return Payload::Trim(text).empty(); }

// Retired from the given level on: with 25 a source is active at 24 and retired at 25. A negative
// level or an absent entry means it does not retire. BuildRemovalBatches applies the same test by
// itself, so the two must change together.
bool IsRetiredAt(const Payload::Entries<std::int32_t>& levels, const std::string& sourceId, std::int32_t level) {
    const auto* at = Payload::Find(levels, sourceId);
    return at && *at >= 0 && level >= *at;
}

// The chain's item of the tier: the last one listed with that level.
Engine::Ref<BaseItemDataSO> ChainItemAtTier(const CategoryDataSO& chain, std::int32_t tier) {
    Engine::Ref<BaseItemDataSO> found;
    for (const auto& item : chain.ItemDatas())
        if (item && item->level == tier) found = item;
    return found;
}

}  // namespace

std::int32_t GameContentSourceParser::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return std::max(1, levels ? levels->CurrentCoreGameLevel() : 1);
}

GameContentSourceParser::GameContentSourceParserState GameContentSourceParser::LoadState() {
    const std::string raw = PlayerPrefs::GetString(StatePrefsKey);
    if (IsBlank(raw)) return {};
    auto state = Engine::EngineJson::FromJson<GameContentSourceParserState>(raw);
    if (!state) {
        // An unreadable state is treated as a first run: the next payload counts as new, and
        // grants are worked out against no previous expectation, which never takes anything.
        Engine::Log::Warning("[GameContentSourceParser] Saved state could not be read; starting from an empty state.");
        return {};
    }
    return *state;
}

void GameContentSourceParser::SaveState(const GameContentSourceParserState& state) {
    PlayerPrefs::SetString(StatePrefsKey, Engine::EngineJson::ToJson(state));
    PlayerPrefs::Save();
}

std::optional<Payload::GameContentSourceRuntimePayload> GameContentSourceParser::ChosenPayload() const {
    auto* content = FindOne<GameContentHandler>();
    std::string raw;
    if (!content || !content->TryGetSourceContentPayload(raw)) return std::nullopt;
    return Payload::TryParse(raw);
}

void GameContentSourceParser::SyncFromRuntimeAndGrantAtInitManagers() {
    auto state = LoadState();
    auto* content = FindOne<GameContentHandler>();
    // With nothing recorded yet, the control payload stands in as the previous one, so
    // ComputeGrants owes just the difference to it rather than the full amount. This seeding lives
    // in the local state and is saved only if the chosen payload then differs and is dealt with.
    if (IsBlank(state.lastRemoveOnLevelRaw) && IsBlank(state.lastSourceItemsGrantByLevelRaw) &&
        IsBlank(state.lastRemoveItemsRaw) && content) {
        std::string control;
        if (content->TryGetControlSourceContentPayload(control)) {
            if (auto shipped = Payload::TryParse(control)) {
                state.lastRemoveOnLevelRaw = shipped->removeOnLevel.value_or("");
                state.lastSourceItemsGrantByLevelRaw = shipped->SourceItemsGrantByLevel.value_or("");
                state.lastRemoveItemsRaw = shipped->RemoveItems.value_or("");
            }
        }
    }

    const auto payload = ChosenPayload();
    if (!payload) return;

    // An absent field counts as a difference even when the saved value is empty. That alone grants
    // nothing, since ComputeGrants compares rule by rule and skips equal ones.
    const auto differs = [](const std::optional<std::string>& now, const std::string& before) {
        return !now || *now != before;
    };
    const bool changed = differs(payload->removeOnLevel, state.lastRemoveOnLevelRaw) ||
                         differs(payload->SourceItemsGrantByLevel, state.lastSourceItemsGrantByLevelRaw) ||
                         differs(payload->RemoveItems, state.lastRemoveItemsRaw);
    if (!changed) return;

    const auto grants = ComputeGrants(state, *payload, CurrentLevel());
    if (!grants.empty()) {
        auto* rewards = FindOne<Persistence::RewardDataManager>();
        if (!rewards) {
            // The payload is not marked as acted on, so the next start grants what is owed.
            Engine::Log::Error("[GameContentSourceParser] No reward manager; the source grants wait for the next start.");
            return;
        }
        for (const auto& piece : grants)
            Engine::Log::Info("[GameContentSourceParser] Granting " + std::to_string(piece.quantity) + " x " +
                              piece.rewardId.stringId + ".");
        rewards->AddRewardValue(grants, false, Persistence::CurrencyEarnType::FreeEarn);
    }

    // Recorded after the rewards are handed over; the early return above relies on this order. A
    // payload that owes nothing is recorded too, because RemovalConfig falls back on these values.
    state.lastRemoveOnLevelRaw = payload->removeOnLevel.value_or("");
    state.lastSourceItemsGrantByLevelRaw = payload->SourceItemsGrantByLevel.value_or("");
    state.lastRemoveItemsRaw = payload->RemoveItems.value_or("");
    SaveState(state);
}

// Works on expectations, not on what the player really holds: for each source it takes the units
// the old rule expected from the units the new rule expects. Example at level 21: the old rule 1_1
// expected tier 1, worth 1 unit, the new rule 1_1^10_2^20_3 expects tier 3, worth 4, so 3 units
// are missing and PiecesFor turns them into items.
std::vector<Foundation::RewardData> GameContentSourceParser::ComputeGrants(
    const GameContentSourceParserState& previous, const Payload::GameContentSourceRuntimePayload& now,
    std::int32_t currentLevel) const {
    std::vector<Foundation::RewardData> pieces;
    const std::string newGrantRaw = now.SourceItemsGrantByLevel.value_or("");
    if (IsBlank(newGrantRaw)) return pieces;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!catalogue) {
        Engine::Log::Warning("[GameContentSourceParser] No item catalogue; source grants skipped.");
        return pieces;
    }

    // Milestones count finished levels, so a player on level 10 has completed 9 and does not yet
    // reach 10_2.
    const std::int32_t completed = std::max(0, currentLevel - 1);
    const auto previousRules = Payload::ParseGrantRules(previous.lastSourceItemsGrantByLevelRaw);
    const auto previousRemovals = Payload::ParseRemoveOnLevel(previous.lastRemoveOnLevelRaw);
    const auto newRules = Payload::ParseGrantRules(newGrantRaw);
    const auto newRemovals = Payload::ParseRemoveOnLevel(now.removeOnLevel.value_or(""));

    for (const auto& [sourceId, rule] : newRules) {
        const bool retiredBefore = IsRetiredAt(previousRemovals, sourceId, currentLevel);
        if (IsRetiredAt(newRemovals, sourceId, currentLevel)) continue;
        const std::string* previousRule = Payload::Find(previousRules, sourceId);
        // An unchanged rule still goes on when the source was retired under the old payload and is
        // active under the new one; its old expectation then counts as 0 and the full amount is
        // owed.
        if (previousRule && *previousRule == rule && !retiredBefore) continue;

        const std::int32_t tier = Payload::ExpectedTier(Payload::ParseMilestones(rule), completed);
        if (tier < 1) continue;

        std::int64_t had = 0;
        if (previousRule && !IsBlank(*previousRule) && !retiredBefore)
            had = Payload::GetTierUnitCount(Payload::ExpectedTier(Payload::ParseMilestones(*previousRule), completed));
        const std::int64_t expected = Payload::GetTierUnitCount(tier);
        // The cap keeps this from going below zero when the new rule asks for less than the old
        // one.
        const std::int64_t missing = expected - std::min(had, expected);
        if (missing <= 0) continue;

        auto sourcePieces = PiecesFor(*catalogue, sourceId, tier, missing);
        pieces.insert(pieces.end(), sourcePieces.begin(), sourcePieces.end());
    }
    return Persistence::RewardDataUtility::MergeSameRewardDatas(pieces);
}

// Changes units into items from the highest tier down, taking as many as fit. For tier 3 and 3
// missing units, tier 3 costs 4 and is passed over, then one item of tier 2 leaves 1 unit and one
// of tier 1 takes it. Units are powers of two, so this gives the fewest items.
std::vector<Foundation::RewardData> GameContentSourceParser::PiecesFor(const BoardItemDataHandler& catalogue,
                                                                      const std::string& sourceId, std::int32_t tier,
                                                                      std::int64_t missingUnits) const {
    const std::string categoryId = CommonRewardParser::ConvertRewardIdToCategoryStringId(sourceId);
    Engine::Ref<CategoryDataSO> chain;
    if (!catalogue.TryGetCategoryDataSO(categoryId, chain) || !chain) return {};
    const std::string baseId = CommonRewardParser::ConvertRewardIdToStringId(sourceId);

    std::vector<Foundation::RewardData> pieces;
    for (std::int32_t t = tier; t >= 1; --t) {
        const auto chainItem = ChainItemAtTier(*chain, t);
        // Checked before the quantity, so a chain with a gap at or below the tier yields nothing
        // at all, even if no item of the absent tier would be needed.
        if (!chainItem) return {};
        const std::int64_t units = Payload::GetTierUnitCount(t);
        const std::int64_t quantity = missingUnits / units;
        if (quantity <= 0) continue;
        missingUnits -= quantity * units;

        std::string itemId = CommonRewardParser::ApplyTierToStringId(sourceId, baseId, t);
        const auto named = catalogue.GetBaseItemDataSO(itemId);
        // The id built from the source id is kept only when the catalogue places it in this chain
        // at this tier; otherwise the chain's own item is used.
        if (!named || named->categoryId.stringId != chain->categoryId.stringId || named->level != t)
            itemId = chainItem->itemId.stringId;
        pieces.emplace_back(itemId, static_cast<std::int32_t>(std::min<std::int64_t>(quantity, INT32_MAX)));
    }
    if (missingUnits != 0) return {};
    return pieces;
}

GameContentSourceParser::RemovalRuntimeConfigData GameContentSourceParser::RemovalConfig() const {
    const auto state = LoadState();
    const auto payload = ChosenPayload();
    RemovalRuntimeConfigData config;
    // The two fields fall back on the saved state separately, so a payload without RemoveItems
    // keeps its own retirement levels and takes the last recorded list of further chains.
    config.removeOnLevelRaw = payload && payload->removeOnLevel && !IsBlank(*payload->removeOnLevel)
                                  ? *payload->removeOnLevel
                                  : state.lastRemoveOnLevelRaw;
    config.removeItemsRaw =
        payload && payload->RemoveItems && !IsBlank(*payload->RemoveItems) ? *payload->RemoveItems : state.lastRemoveItemsRaw;
    return config;
}

std::vector<GameContentSourceParser::PendingRemovalBatch> GameContentSourceParser::BuildRemovalBatches(
    const RemovalRuntimeConfigData& config, std::int32_t level) {
    std::vector<PendingRemovalBatch> batches;
    const auto removals = Payload::ParseRemoveItems(config.removeItemsRaw);
    // With 5.3&25 and 5.3&9.3^7.2 at level 25 this gives one batch for 5.3 holding 5.3, 9.3 and
    // 7.2; at 24 it gives none. A RemoveItems entry whose source has no retirement level has no
    // effect.
    for (const auto& [sourceId, at] : Payload::ParseRemoveOnLevel(config.removeOnLevelRaw)) {
        if (at < 0 || level < at) continue;
        PendingRemovalBatch batch{sourceId, {sourceId}};
        if (const auto* further = Payload::Find(removals, sourceId))
            batch.rewardIds.insert(batch.rewardIds.end(), further->begin(), further->end());
        batches.push_back(std::move(batch));
    }
    return batches;
}

std::vector<std::string> GameContentSourceParser::ChainItemIds(const BoardItemDataHandler& catalogue,
                                                               const std::string& rewardId) const {
    std::vector<std::string> ids;
    if (IsBlank(rewardId)) return ids;
    // The id is reduced to its category, so the result covers the whole chain and not just the
    // item named.
    const std::string categoryId = CommonRewardParser::ConvertRewardIdToCategoryStringId(rewardId);
    Engine::Ref<CategoryDataSO> chain;
    if (!catalogue.TryGetCategoryDataSO(categoryId, chain) || !chain) return ids;
    for (const auto& item : chain->ItemDatas()) {
        if (!item) continue;
        const std::string& id = item->itemId.stringId;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// The catalogue is required to turn chains into item ids, but board, gifts and storage are each
// optional and the others are still cleared. No record of finished removals is kept: each call
// goes again through every source retired by the current level.
void GameContentSourceParser::ApplyPendingRemovals() {
    const auto batches = BuildRemovalBatches(RemovalConfig(), CurrentLevel());
    if (batches.empty()) return;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!catalogue) return;
    auto* board = FindOne<ItemHandler>();
    auto* gifts = FindOne<Persistence::CharacterDataHandler>();
    auto* storage = FindOne<IGameStorageHandler>();
    for (const auto& batch : batches) {
        for (const auto& rewardId : batch.rewardIds) {
            for (const auto& itemId : ChainItemIds(*catalogue, rewardId)) {
                if (board) board->RemoveItemByItemId(itemId);
                if (gifts) gifts->RemoveItemId(itemId);
                if (storage) storage->RemoveItemId(itemId);
            }
        }
    }
}

// Answers for the level passed in, not the player's current one, with levels below 1 read as 1.
// The set merges ids that several chains share.
std::unordered_set<std::string> GameContentSourceParser::GetRemovedItemIdsForLevel(std::int32_t coreLevel) const {
    std::unordered_set<std::string> removed;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!catalogue) return removed;
    for (const auto& batch : BuildRemovalBatches(RemovalConfig(), std::max(1, coreLevel)))
        for (const auto& rewardId : batch.rewardIds)
            for (auto& itemId : ChainItemIds(*catalogue, rewardId)) removed.insert(std::move(itemId));
    return removed;
}

// Finds the source that lists the package's category under RemoveItems and takes the unlock level
// from that source's grant rule. With the rule 1_1^10_2^20_3 and retirement at 25, the package
// unlocks at 1, shows through level 24 and is hidden from 25. False means no answer, with
// isVisible false and unlockLevel 0; a package that is merely hidden still returns true.
bool GameContentSourceParser::TryGetPackageUnlockState(const std::string& packageCategoryId,
                                                       std::int32_t currentLevel, bool& isVisible,
                                                       std::int32_t& unlockLevel) const {
    isVisible = false;
    unlockLevel = 0;
    if (IsBlank(packageCategoryId)) return false;
    const auto payload = ChosenPayload();
    if (!payload) return false;

    // Points into removals, which must therefore stay alive and unchanged until the last use. The
    // first source that lists the category wins.
    const std::string* owner = nullptr;
    const auto removals = Payload::ParseRemoveItems(payload->RemoveItems.value_or(""));
    for (const auto& [sourceId, ids] : removals) {
        const bool holds = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
            return CommonRewardParser::ConvertRewardIdToCategoryStringId(id) == packageCategoryId;
        });
        if (holds) {
            owner = &sourceId;
            break;
        }
    }
    if (!owner) return false;

    const auto rules = Payload::ParseGrantRules(payload->SourceItemsGrantByLevel.value_or(""));
    const auto* rule = Payload::Find(rules, *owner);
    if (!rule) return false;
    std::optional<Payload::SourceLevelTierData> first;
    for (std::string_view piece : Payload::Split(*rule, Payload::MilestoneSeparator)) {
        if (IsBlank(std::string(piece))) continue;
        // Takes the first non-blank milestone as written, not the one with the lowest level.
        first = Payload::ParseMilestones(piece).front();
        break;
    }
    if (!first || first->level < 1 || first->tier < 1) return false;

    unlockLevel = first->level;
    const std::int32_t level = std::max(1, currentLevel);
    const auto removeLevels = Payload::ParseRemoveOnLevel(payload->removeOnLevel.value_or(""));
    isVisible = !IsRetiredAt(removeLevels, *owner, level) && level >= unlockLevel;
    return true;
}

}  // namespace Orvyn::CoreGame
