#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_remote_config_component.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Analytics {

// What the analytics' remote-configuration components share: their key and default text
// (editor data) and the road of a value into Init. A value that cannot be read keeps what the
// component had and says so, so a bad remote value never switches anything off by accident.
class AnalyticsRemoteConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    std::string defaultConfigString;
    std::string remoteConfingID;

    virtual void Init(const std::string& configString) = 0;
    // Init with the remote value of the key, or the default text when there is none.
    void ApplyRemoteValue() override;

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
