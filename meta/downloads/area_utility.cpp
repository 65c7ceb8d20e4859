/*
 * Converts between area numbers and area ids, and finds the following id by way of the number.
 */
#include "meta/downloads/area_utility.h"

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Orvyn::MetaGame {

std::string AreaUtility::AreaNoToAreaId(int areaNo) { return "A" + Engine::Culture::FormatInteger(areaNo); }

int AreaUtility::AreaIdToAreaNo(const std::string& areaId) {
    std::optional<int32_t> number;
    // The empty check comes first because substr(1) throws on an empty view.
    if (!areaId.empty()) number = Engine::Culture::ParseInt32(std::string_view(areaId).substr(1));
    if (!number) {
        Engine::Log::Warning("[AreaUtility] The area id '" + areaId + "' has no area number; using 0");
        return 0;
    }
    return *number;
}

// "A9" gives "A10"; an unreadable id counts as 0 and gives "A1".
std::string AreaUtility::GetNextAreaId(const std::string& areaId) { return AreaNoToAreaId(AreaIdToAreaNo(areaId) + 1); }

}  // namespace Orvyn::MetaGame
