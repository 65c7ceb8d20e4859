/*
 * Implements the four service interfaces on top of AnalyticsLog, with state only where a later
 * call depends on an earlier one. The design and social classes have no members; the key-value and
 * crash classes keep theirs behind a mutex in the object. Two objects of one class therefore write
 * to the same stream but do not share a flag, user id or log lines.
 */
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/analytics/analytics_log.h"
#include "platform/analytics/analytics_services.h"

namespace Platform {

// The embedded analytics services: each writes what it would send as JSON lines to its own
// file (AnalyticsLog), for tests and people to read. Thread-safe.

class FileDesignAnalytics final : public DesignAnalyticsService {
public:
    // Only appends a line; the other methods do not depend on it having been called.
    void Initialize() override;
    // Default arguments come from the static type of the call, not from the override that runs, so
    // these must stay equal to those of the base class.
    void DesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt,
                     const AnalyticsFields& fields = {}, bool mergeFields = false) override;
    void ProgressionEvent(const ProgressionEventData& event) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void BusinessEvent(const BusinessEventData& event) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override;
    void AdImpression(const AdImpressionData& impression) override;
};

class FileKeyValueAnalytics final : public KeyValueAnalyticsService {
public:
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutSeconds(int seconds) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    bool Collecting() const;

    // Mutable because Collecting is const and still has to lock.
    mutable std::mutex mutex_;
    // On from the start: events logged before any call to SetAnalyticsCollectionEnabled are
    // written.
    bool enabled_ = true;
};

class FileCrashReporter final : public CrashReporter {
public:
    // Log lines kept for the next report; older ones drop out.
    static constexpr size_t kKeptLogLines = 64;

    using CrashReporter::RecordException;
    void SetUserId(std::string_view userId) override;
    // Declaring this name would hide the base overload for std::exception, which the using
    // declaration above brings back.
    void RecordException(std::string_view type, std::string_view message, std::string_view stackTrace = {}) override;
    void Log(std::string_view line) override;

private:
    std::mutex mutex_;
    // Empty until SetUserId is called; reports made before then carry an empty "userId".
    std::string userId_;
    // Oldest line at the front. Log adds and trims, RecordException empties it.
    std::deque<std::string> logLines_;
};

class FileSocialAnalytics final : public SocialAnalyticsService {
public:
    void Initialize() override;
    void LogEvent(std::string_view eventName) override;
};

}  // namespace Platform
