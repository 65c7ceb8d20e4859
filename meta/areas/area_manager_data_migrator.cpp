/*
 * Rebuilds an AreaData from older save texts by recognising their shape from the keys present. The
 * record's own shape is tested first, then a named progress map, and last the whole document as a
 * map. Whatever shape matched, the area named as current keeps its full progress and the others
 * are reduced to completed areas. Parsing and reading of the parts is left to AreaDataJson and
 * JsonDetail.
 */
#include "meta/areas/area_manager_data_migrator.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "meta/areas/area_data_json.h"

namespace Orvyn::MetaGame {

AreaData AreaManagerDataMigrator::DeserializeLegacyAreaData(const std::string& areaManagerData,
                                                            const std::string& fallbackCurrentAreaId) {
    using Json = AreaDataJson::Json;
    AreaData fallback = AreaData::CreateDefault(fallbackCurrentAreaId);
    if (areaManagerData.empty()) return fallback;
    std::string failure;
    const std::optional<Json> parsed = Engine::JsonDetail::TryParse(areaManagerData, false, failure);
    if (!parsed) {
        Engine::Log::Error(Engine::Culture::Format(kAreaManagerDataFailedFormat, failure));
        return fallback;
    }
    const Json& document = *parsed;
    if (!document.is_object()) return fallback;
    if (AreaDataJson::HasRecordKeys(document)) return AreaDataJson::ReadRecord(document, fallbackCurrentAreaId);

    // When both keys are present, "areaDataDict" wins.
    const Json* progressMap = AreaDataJson::Member(document, "areaDataDict");
    if (progressMap == nullptr) progressMap = AreaDataJson::Member(document, "_allAreaProgressDict");
    std::string currentAreaId;
    if (progressMap != nullptr) {
        currentAreaId = AreaDataJson::ReadCurrentAreaId(document, fallbackCurrentAreaId);
    } else {
        // The oldest saves were the map alone: every top-level key is an area.
        progressMap = &document;
        // Taken from the default record and not from the parameter, because an empty parameter has
        // already become "A1" there.
        currentAreaId = fallback.currentAreaId;
    }

    // Starting from a default record keeps it usable when the map has no entry for the current
    // area.
    AreaData data = AreaData::CreateDefault(currentAreaId);
    for (auto& [areaId, area] : AreaDataJson::ReadAreaProgressMap(*progressMap)) {
        if (areaId.empty()) continue;
        // With "A2" current and a map of "A1" and "A2", "A2" moves over with its completed tasks,
        // while "A1" goes to the completed areas with its options only.
        if (areaId == data.currentAreaId)
            data.currentAreaPlayerData = std::make_shared<AreaPlayerData>(std::move(area));
        else
            data.completedAreaDataDict.insert_or_assign(areaId, area.ToCompletedAreaPlayerData());
    }
    data.EnsureData();
    return data;
}

std::string AreaManagerDataMigrator::MigrateLegacyAreaManagerData(const std::string& areaManagerData) {
    return Engine::FullJson::ToJson(DeserializeLegacyAreaData(areaManagerData, AreaData::kDefaultAreaId));
}

Engine::OrderedMap<std::string, AreaPlayerData> AreaManagerDataMigrator::DeserializeLegacyAreaProgressData(
    const std::string& areaProgressData) {
    if (areaProgressData.empty()) return {};
    std::string failure;
    const std::optional<AreaDataJson::Json> parsed = Engine::JsonDetail::TryParse(areaProgressData, false, failure);
    if (!parsed) {
        Engine::Log::Error(Engine::Culture::Format(kAreaProgressDataFailedFormat, failure));
        return {};
    }
    return AreaDataJson::ReadAreaProgressMap(*parsed);
}

}  // namespace Orvyn::MetaGame
