#pragma once

#include <optional>
#include <string_view>

#include "foundation/component/custom_behaviour.h"
#include "platform/analytics/analytics_types.h"

namespace Orvyn::Foundation {

// A thin pass-through to the platform's design, progression, resource and business event
// service. The start-up sequence calls Init at load start; the analytics entry point sends
// its own events to the service directly.
class AnalyticsServiceAdapter : public KestrunFramework::CustomBehaviour {
public:
    void Init();

    void Log_DesignEvent(std::string_view eventId);
    void Log_DesignEvent(std::string_view eventId, float value);
    void Log_DesignEvent(std::string_view eventId, float value, const Platform::AnalyticsFields& fields, bool mergeFields);

    // One, two or three progression levels, each with or without a score.
    void Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                              std::optional<int> score = std::nullopt, const Platform::AnalyticsFields& fields = {},
                              bool mergeFields = false);
    void Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                              std::string_view progression02, std::optional<int> score = std::nullopt,
                              const Platform::AnalyticsFields& fields = {}, bool mergeFields = false);
    void Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                              std::string_view progression02, std::string_view progression03,
                              std::optional<int> score = std::nullopt, const Platform::AnalyticsFields& fields = {},
                              bool mergeFields = false);

    void Log_BusinessEvent_Android(std::string_view currency, int amount, std::string_view itemType,
                                   std::string_view itemId, std::string_view cartType,
                                   const Platform::AnalyticsFields& fields = {}, bool mergeFields = false);

    void Log_ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount,
                           std::string_view itemType, std::string_view itemId);
};

}  // namespace Orvyn::Foundation
