#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Orvyn::MetaGame::EventKit {

// A row of an event's remote value, read field by field: the fields that did not read keep the
// data asset's authored value when the row is applied.
template <class T>
struct RemoteRow {
    T value;
    std::vector<std::string> unreadFields;

    bool Unread(std::string_view field) const {
        return std::find(unreadFields.begin(), unreadFields.end(), field) != unreadFields.end();
    }
};

}  // namespace Orvyn::MetaGame::EventKit
