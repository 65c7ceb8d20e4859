#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/remote_config/base_config.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Analytics {

// What the analytics' remote-configuration components share: a value that cannot be read
// keeps what the component had and says so, so a bad remote value never switches anything
// off by accident.
class AnalyticsRemoteConfig : public Foundation::BaseConfig {
protected:
    template <class T>
    std::optional<T> Parse(std::string_view text) const {
        auto parsed = Foundation::JsonSerializationService::Service().Deserialize<T>(text);
        if (!parsed) ReportUnreadable(text);
        return parsed;
    }

private:
    void ReportUnreadable(std::string_view text) const;
};

}  // namespace Orvyn::Analytics
