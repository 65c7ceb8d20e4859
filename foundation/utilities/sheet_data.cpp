/*
 * Logs the start of a sheet text that GetData could not deserialize.
 */
#include "foundation/utilities/sheet_data.h"

#include "engine/core/log.h"

namespace Orvyn::Foundation::SheetDataDetail {

void LogUnreadable(std::string_view json) {
    constexpr std::size_t kShown = 80;
    // substr clamps the count, so a text of up to 80 bytes is shown whole.
    std::string shown(json.substr(0, kShown));
    if (json.size() > kShown) shown += "...";
    Engine::Log::Error("[SheetData] The sheet could not be read: " + shown);
}

}  // namespace Orvyn::Foundation::SheetDataDetail
