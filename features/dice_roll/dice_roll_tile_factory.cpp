/*
 * Maps a saved type number to the constructor of its tile kind. CreateTileBehaviour reads the
 * number, looks it up in a table built on first use, and hands the whole dictionary to the maker
 * found there.
 */
#include "features/dice_roll/dice_roll_tile_factory.h"

#include <functional>
#include <map>

#include "features/dice_roll/dice_roll_tile_behaviours.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using Maker = std::function<std::shared_ptr<DiceRollTileBehaviour>(const DiceRollTileDictionary&)>;

// Kind must derive from DiceRollTileBehaviour and be constructible from a dictionary. A new kind
// also needs an entry in Makers, or its tiles come back null.
template <class Kind>
Maker MakerOf() {
    return [](const DiceRollTileDictionary& data) { return std::make_shared<Kind>(data); };
}

const std::map<DiceRollTileType, Maker>& Makers() {
    static const std::map<DiceRollTileType, Maker> makers{
        {DiceRollTileType::Mini_Game, MakerOf<DiceRollMiniGameTileBehaviour>()},
        {DiceRollTileType::Currency, MakerOf<DiceRollCurrencyTileBehaviour>()},
        {DiceRollTileType::Vault, MakerOf<DiceRollVaultTileBehaviour>()},
        {DiceRollTileType::Mystery_Card, MakerOf<DiceRollMysteryTileBehaviour>()},
    };
    return makers;
}

}  // namespace

std::shared_ptr<DiceRollTileBehaviour> DiceRollTileFactory::CreateTileBehaviour(const DiceRollTileDictionary& data) {
    // Casting before the check is harmless because the enum has a fixed underlying type: 3 finds
    // Vault, while 7 matches no entry and gives null.
    const auto found = Makers().find(static_cast<DiceRollTileType>(DictionaryInt(data, DiceRollTilePrefKey::Type)));
    if (found == Makers().end()) return nullptr;
    return found->second(data);
}

}  // namespace Orvyn::Feature::DiceRollEvent
