#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Foundation {

namespace SheetDataDetail {
void LogUnreadable(std::string_view json);
}

// A table exported as a JSON array of rows.
template <class T>
struct SheetData {
    std::vector<T> data;
    MZ_JSON_RECORD_INTRUSIVE(SheetData, data)

    // The rows of the array text, read as the value of "data" in an object made around it by
    // plain concatenation. Empty (logged) when that does not read.
    static std::vector<T> GetData(std::string_view json) {
        std::string wrapped;
        wrapped.reserve(json.size() + 10);
        wrapped += "{\"data\":";
        wrapped += json;
        wrapped += "}";
        std::optional<SheetData> sheet = JsonSerializationService::Service().Deserialize<SheetData>(wrapped);
        if (!sheet) {
            SheetDataDetail::LogUnreadable(json);
            return {};
        }
        return std::move(sheet->data);
    }
};

}  // namespace Orvyn::Foundation
