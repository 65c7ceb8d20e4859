#pragma once

#include <string>

namespace Orvyn::MetaGame {

// Area ids are "A" followed by the area number without leading zeros ("A1", "A2", ..., "A12");
// numbers start at 1.
class AreaUtility {
public:
    static std::string AreaNoToAreaId(int areaNo);
    // The id without its first character, read as a decimal number ("A12" gives 12). An id
    // that does not read so gives 0, with a warning naming it.
    static int AreaIdToAreaNo(const std::string& areaId);
    static std::string GetNextAreaId(const std::string& areaId);
};

}  // namespace Orvyn::MetaGame
