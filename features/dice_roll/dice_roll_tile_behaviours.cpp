/*
 * Converts tile behaviours to and from their dictionaries and supplies the answers that need more
 * than a field read. Every GetSaveData starts from the base's, which writes the type, and adds the
 * key that the matching constructor reads, so a saved tile can be rebuilt. Values that cannot be
 * read fall back to zero, an empty reward or no mini-game instead of stopping the load.
 */
#include "features/dice_roll/dice_roll_tile_behaviours.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::Feature::DiceRollEvent {

DiceRollTileDictionary DiceRollTileBehaviour::GetSaveData() const {
    DiceRollTileDictionary data = DiceRollTileDictionary::object();
    // The enum is saved as its number, so renumbering DiceRollTileType would change the meaning of
    // rings already saved.
    data[DiceRollTilePrefKey::Type] = static_cast<std::int32_t>(type);
    return data;
}

std::int32_t DictionaryInt(const DiceRollTileDictionary& dictionary, const char* key) {
    // The lookup below needs an object; any other JSON value counts as having no keys.
    if (!dictionary.is_object()) return 0;
    const auto found = dictionary.find(key);
    if (found == dictionary.end() || found->is_null()) return 0;
    // The int32 limits are passed as the accepted range so that the narrowing cast below cannot
    // cut a larger number short.
    const std::optional<std::int64_t> value = Engine::JsonDetail::ToInt64InRange(
        *found, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return value ? static_cast<std::int32_t>(*value) : 0;
}

Foundation::RewardData DictionaryReward(const DiceRollTileDictionary& dictionary, const char* key) {
    if (!dictionary.is_object()) return {};
    const auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->is_object()) return {};
    Foundation::RewardPlayerData reward("", 0, 0);
    // On failure a new empty reward is returned rather than the local one, which may already be
    // partly filled.
    if (!Engine::FullJson::PopulateValue(*found, reward)) return Foundation::RewardData("", 0);
    return Foundation::RewardData(reward);
}

// Delegating to the empty constructor sets the type first; the body then only has to fill in the
// reward.
DiceRollCurrencyTileBehaviour::DiceRollCurrencyTileBehaviour(const DiceRollTileDictionary& data)
    : DiceRollCurrencyTileBehaviour() {
    reward = DictionaryReward(data, DiceRollTilePrefKey::Reward);
}

DiceRollTileDictionary DiceRollCurrencyTileBehaviour::GetSaveData() const {
    DiceRollTileDictionary data = DiceRollTileBehaviour::GetSaveData();
    // The reward is saved in its RewardPlayerData form, the same record DictionaryReward
    // populates; the two must stay matched for saved rings to load.
    data[DiceRollTilePrefKey::Reward] = Engine::FullJson::ToValue(Foundation::RewardPlayerData(reward));
    return data;
}

std::optional<std::string> DiceRollCurrencyTileBehaviour::GetRewardSprite(const DiceRollSpriteLookup& lookup) const {
    // Calling an empty std::function throws, so a missing lookup is answered with no sprite.
    return lookup ? lookup(reward.rewardId.stringId) : std::nullopt;
}

DiceRollVaultTileBehaviour::DiceRollVaultTileBehaviour(const DiceRollTileDictionary& data)
    : DiceRollVaultTileBehaviour() {
    vaultReward = DictionaryReward(data, DiceRollTilePrefKey::VaultReward);
}

DiceRollTileDictionary DiceRollVaultTileBehaviour::GetSaveData() const {
    DiceRollTileDictionary data = DiceRollTileBehaviour::GetSaveData();
    data[DiceRollTilePrefKey::VaultReward] = Engine::FullJson::ToValue(Foundation::RewardPlayerData(vaultReward));
    return data;
}

std::optional<std::string> DiceRollVaultTileBehaviour::GetRewardSprite(const DiceRollSpriteLookup& lookup) const {
    return lookup ? lookup(vaultReward.rewardId.stringId) : std::nullopt;
}

std::optional<DiceRollMysteryRewardData> DiceRollMysteryTileBehaviour::GetMysteryReward(
    const DiceRollMysteryDraw& draw) const {
    // An empty draw gives no card instead of throwing.
    if (!draw) return std::nullopt;
    return draw();
}

DiceRollMiniGameTileBehaviour::DiceRollMiniGameTileBehaviour(const DiceRollTileDictionary& data)
    : DiceRollMiniGameTileBehaviour() {
    const std::int32_t value = DictionaryInt(data, DiceRollTilePrefKey::GameType);
    // The range is checked before the cast so that gameType holds only named values. CashRain, 2,
    // is the upper bound, so an enumerator added after it needs this test raised. A 3 is warned
    // about and leaves None, which the next save writes as 0; a 0 passes without a warning.
    if (value < 0 || value > static_cast<std::int32_t>(DiceRollMiniGameType::CashRain)) {
        Engine::Log::Warning("DiceRoll: a mini-game tile's gameType " + std::to_string(value) +
                             " names no mini-game; the tile leads to none");
        return;
    }
    gameType = static_cast<DiceRollMiniGameType>(value);
}

DiceRollTileDictionary DiceRollMiniGameTileBehaviour::GetSaveData() const {
    DiceRollTileDictionary data = DiceRollTileBehaviour::GetSaveData();
    data[DiceRollTilePrefKey::GameType] = static_cast<std::int32_t>(gameType);
    return data;
}

}  // namespace Orvyn::Feature::DiceRollEvent
