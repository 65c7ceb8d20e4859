#pragma once

#include <string>
#include <string_view>

#include "engine/json/ordered_map.h"
#include "meta/areas/area_data.h"
#include "meta/areas/area_player_data.h"

namespace Orvyn::MetaGame {

// Turns the area saves of the earlier versions into an AreaData. They came in three shapes:
// - the record's own shape, possibly damaged ("currentAreaPlayerData" or
//   "completedAreaDataDict" present; a completed area may hold its options directly);
// - a map of area id to per-area progress under "areaDataDict" or "_allAreaProgressDict",
//   the current id under "currentAreaId" or "_currentAreaIdPrefs";
// - that map alone, every top-level key an area id.
// A per-area progress is either {"completedTaskIds","selectedOptionIndexesByTaskId"} or the
// oldest {"data": task id -> {"isUnlocked","selectedOption"}}, where the task map and each task
// may be JSON written into a text. The current area keeps its progress; every other area of a
// map becomes a completed area holding only its options. Damaged parts are dropped silently;
// only text that is not JSON is logged.
class AreaManagerDataMigrator {
public:
    AreaManagerDataMigrator() = delete;

    static constexpr std::string_view kAreaManagerDataFailedFormat = "Failed to migrate area manager data: {0}";
    static constexpr std::string_view kAreaProgressDataFailedFormat = "Failed to migrate area progress data: {0}";

    // A repaired record; the default one for the fallback ("A1" when empty) when the text is
    // empty, not JSON (logged) or no JSON object.
    static AreaData DeserializeLegacyAreaData(const std::string& areaManagerData,
                                              const std::string& fallbackCurrentAreaId);
    // The record's text for the import with the fallback "A1".
    static std::string MigrateLegacyAreaManagerData(const std::string& areaManagerData);
    // A map of area id to progress alone; empty for an empty text, for text that is not JSON
    // (logged) and for anything but an object.
    static Engine::OrderedMap<std::string, AreaPlayerData> DeserializeLegacyAreaProgressData(
        const std::string& areaProgressData);
    static AreaData CreateDefaultAreaData(const std::string& currentAreaId) {
        return AreaData::CreateDefault(currentAreaId);
    }
};

}  // namespace Orvyn::MetaGame
