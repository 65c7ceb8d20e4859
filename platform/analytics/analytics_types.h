#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/json/ordered_map.h"

namespace Platform {

// A typed value of an event parameter or custom field.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Long(std::string name, int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Double(std::string name, double value) { return {std::move(name), value}; }
};

// Parameters in the order they were added; an event may carry an empty list.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Custom fields of the design/resource service's events.
using AnalyticsFields = Engine::OrderedMap<std::string, AnalyticsValue>;

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
// In the service's own numbering: income 1, spending 2.
enum class ResourceFlow { Undefined = 0, Source = 1, Sink = 2 };
enum class AdAction { Undefined, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AdType { Undefined, Interstitial, RewardedVideo, Banner };

const char* ProgressionStatusName(ProgressionStatus status);
const char* ResourceFlowName(ResourceFlow flow);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

struct ProgressionEventData {
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::string progression01;
    std::string progression02;  // empty: not sent
    std::string progression03;  // empty: not sent
    std::optional<int> score;
    AnalyticsFields fields;
    bool mergeFields = false;
};

struct BusinessEventData {
    std::string currency;  // ISO 4217 code
    int amount = 0;        // in cents
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string signature;  // empty when the store gives none
    AnalyticsFields fields;
    bool mergeFields = false;
};

// One paid advert impression as the mediation platform reports it.
struct AdImpressionData {
    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string adFormat;
    double value = 0;
    std::string currency;
    std::string placement;
};

}  // namespace Platform
