#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "platform/analytics/analytics_types.h"

namespace Platform {

// The analytics services behind the game's analytics entry point. Every call may come from
// any thread; none reports failure to its caller.

// Design, progression, resource, business and advert events.
class DesignAnalyticsService {
public:
    virtual ~DesignAnalyticsService() = default;

    virtual void Initialize() = 0;
    // The id is a path of segments joined by ':'.
    virtual void DesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt,
                             const AnalyticsFields& fields = {}, bool mergeFields = false) = 0;
    virtual void ProgressionEvent(const ProgressionEventData& event) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void BusinessEvent(const BusinessEventData& event) = 0;
    // An empty placement is sent as "NULL".
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) = 0;
    // The revenue of one paid impression.
    virtual void AdImpression(const AdImpressionData& impression) = 0;
};

// Named events with typed parameters.
class KeyValueAnalyticsService {
public:
    virtual ~KeyValueAnalyticsService() = default;

    // While off, events are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeoutSeconds(int seconds) = 0;
    // An event without parameters...
    virtual void LogEvent(std::string_view name) = 0;
    // ...and one with a list of them, which may be empty (and is then sent empty).
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// The crash reporter of the key-value service: a user id, non-fatal exception reports and
// log lines that go with the next report.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    virtual void RecordException(std::string_view type, std::string_view message,
                                 std::string_view stackTrace = {}) = 0;
    // A caught exception, by its dynamic type.
    void RecordException(const std::exception& exception);
    virtual void Log(std::string_view line) = 0;
};

// A social network's event service.
class SocialAnalyticsService {
public:
    virtual ~SocialAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
};

}  // namespace Platform
