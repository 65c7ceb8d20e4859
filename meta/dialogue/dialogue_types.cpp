/*
 * Turns a character's number into the roster name, or into its digits when the roster has none.
 */
#include "meta/dialogue/dialogue_types.h"

#include <array>

namespace Orvyn::MetaGame::DialogSystem {

std::string CharacterName(CharacterId id) {
    // Indexed by value, so the order must follow CharacterId: 4 gives "OTTO".
    static constexpr std::array<const char*, 15> kNames = {"NONE",  "ROSE",  "FELIX", "MAYA",  "OTTO",
                                                           "LILA",  "BRUNO", "IRIS",  "HUGO",  "NINA",
                                                           "OSCAR", "VERA",  "LEO",   "CLARA", "MILO"};
    const auto index = static_cast<std::int32_t>(id);
    // 15 gives "15" and -1 gives "-1".
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) return kNames[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

}  // namespace Orvyn::MetaGame::DialogSystem
