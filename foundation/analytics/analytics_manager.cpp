/*
 * Turns game events into an optional log line and a send to the matching receiver. The receivers
 * are looked up during the call: platform services through Services, the settings and the SDK
 * handler through FindOne, the adapters through the editor-set references. Nothing is queued or
 * remembered between calls, so a receiver that appears later gets later events only. The log line
 * comes first, so it is written even when the send then finds no receiver.
 */
#include "foundation/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::Foundation {

using Engine::Culture;
using Platform::Services;

namespace {

// The key-value adapter's form: text parameters in the map's order, none without a map.
void SendToKeyValueService(std::string_view eventName, const KeyValuePairs* keyValuePairs) {
    auto service = Services::KeyValueAnalytics();
    if (!keyValuePairs) {
        // No map and an empty map stay different: nullptr ends here, while an empty map goes on
        // and is sent with an empty parameter list.
        service->LogEvent(eventName);
        return;
    }
    Platform::AnalyticsParameters parameters;
    parameters.reserve(keyValuePairs->size());
    for (const auto& [key, value] : *keyValuePairs) parameters.push_back(Platform::AnalyticsParameter::Text(key, value));
    service->LogEvent(eventName, parameters);
}

std::string PairsJson(const KeyValuePairs* keyValuePairs) {
    if (!keyValuePairs) return "null";
    // Starting from an explicit object makes an empty map print as {}, which keeps it apart from
    // the "null" of a missing map in the log.
    Engine::JsonDetail::Json json = Engine::JsonDetail::Json::object();
    for (const auto& [key, value] : *keyValuePairs) json[key] = value;
    // The replace handler swaps invalid UTF-8 for the replacement character. The default handler
    // would throw, and a mere log line would then stop the event from being sent. An indent of -1
    // keeps the text on one line.
    return json.dump(-1, ' ', false, Engine::JsonDetail::Json::error_handler_t::replace);
}

}  // namespace

bool AnalyticsManager::IsProductionBuild() const {
    const auto* settings = FindOne<IDevelopmentManager>();
    // The null test must come first, as it guards the call behind it. Without a settings component
    // the information lines stay silent, but the warnings below still appear.
    return settings == nullptr || settings->IsProductionBuild();
}

void AnalyticsManager::NodeBaseEvent(std::string_view eventData) {
    if (!IsProductionBuild()) Engine::Log::Info(Culture::Format("-- Design_EVENT : {0}", eventData));
    Services::DesignAnalytics()->DesignEvent(eventData);
}

void AnalyticsManager::NodeBaseEvent(std::string_view eventData, float value) {
    if (!IsProductionBuild()) Engine::Log::Info(Culture::Format("-- Design_EVENT : {0} value {1}", eventData, value));
    Services::DesignAnalytics()->DesignEvent(eventData, value);
}

void AnalyticsManager::KeyPairValueEvent(std::string_view eventName, const KeyValuePairs* keyValuePairs) {
    // The pairs are turned into JSON inside this branch only, so production builds don't pay for
    // the conversion.
    if (!IsProductionBuild())
        Engine::Log::Info(Culture::Format("-- KeyValue_EVENT : {0} {1}", eventName, PairsJson(keyValuePairs)));
    // Exactly one of the two routes runs, so an event is not sent twice when an adapter is set.
    if (IKeyValueAnalyticsAdapter* adapter = keyValueAnalyticsAdapter.get()) {
        adapter->Log_Event(eventName, keyValuePairs);
    } else {
        SendToKeyValueService(eventName, keyValuePairs);
    }
}

void AnalyticsManager::SocialEvent(std::string_view eventName) {
    if (!IsProductionBuild()) Engine::Log::Info(Culture::Format("-- Social_EVENT : {0}", eventName));
}

void AnalyticsManager::AttributionEvent(std::string_view eventToken) {
    if (!IsProductionBuild()) Engine::Log::Info("-- Attribution_EVENT : (token not logged)");
    if (AttributionAdapter* adapter = attributionAdapter.get()) {
        adapter->TrackEvent(eventToken);
    } else {
        // This warning stands outside the build check, so a missing adapter shows in production
        // logs too.
        Engine::Log::Warning("[AnalyticsManager] No attribution adapter; the attribution event was dropped");
    }
}

void AnalyticsManager::TrackAdRevenueEvent(double revenue, std::string_view networkName, std::string_view adUnitIdentifier,
                                           std::string_view placement) {
    if (!IsProductionBuild())
        Engine::Log::Info(
            Culture::Format("-- AdRevenue_EVENT : {0} {1} {2} {3}", revenue, networkName, adUnitIdentifier, placement));
}

void AnalyticsManager::TrackIapTotalEvent() {
    if (!IsProductionBuild()) Engine::Log::Info("-- IapTotal_EVENT");
    if (AttributionAdapter* adapter = attributionAdapter.get()) {
        // No token or price is passed: the adapter picks its own configured purchase token.
        adapter->TrackIapTotalEvent();
    } else {
        Engine::Log::Warning("[AnalyticsManager] No attribution adapter; the purchase attribution event was dropped");
    }
}

void AnalyticsManager::ResourceEvent_Source(std::string_view currency, float amount, std::string_view itemType,
                                            std::string_view itemId) {
    // The direction travels in the flow and not in the sign. Spending 50 is Sink with 50; an
    // amount of -50 would be dropped by the shared method.
    ResourceEvent(Platform::ResourceFlow::Source, currency, amount, itemType, itemId);
}

void AnalyticsManager::ResourceEvent_Sink(std::string_view currency, float amount, std::string_view itemType,
                                          std::string_view itemId) {
    ResourceEvent(Platform::ResourceFlow::Sink, currency, amount, itemType, itemId);
}

void AnalyticsManager::ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
    // Written as a negated "greater than" because comparisons with NaN are false: NaN is stopped
    // here, whereas "amount <= 0" would let it through.
    if (!(amount > 0.0f)) return;
    if (!IsProductionBuild())
        Engine::Log::Info(Culture::Format("-- Resource_EVENT :  + {0}  {1} {2} {3}  {4}", Platform::ResourceFlowName(flow),
                                          currency, amount, itemType, itemId));
    Services::DesignAnalytics()->ResourceEvent(flow, currency, amount, itemType, itemId);
}

void AnalyticsManager::ProgressionEvent_LevelStart(int levelNo) {
    if (!IsProductionBuild()) Engine::Log::Info(Culture::Format("-- Progression_EVENT :  + {0}", levelNo));
    // The handler is told before the service, and a missing one costs only its own notification:
    // the service event below is still sent.
    if (auto* handler = FindOne<ITessaraSdkAnalyticsHandler>()) {
        handler->OnLevelStart(levelNo);
    } else {
        Engine::Log::Warning("[AnalyticsManager] No SDK analytics handler in the library; it missed the level start");
    }
    Platform::ProgressionEventData event;
    event.status = Platform::ProgressionStatus::Start;
    event.progression01 = Culture::FormatInteger(levelNo);
    Services::DesignAnalytics()->ProgressionEvent(event);
}

void AnalyticsManager::ProgressionEvent_LevelComplete(int levelNo, int levelCompleteTime, int score) {
    if (!IsProductionBuild())
        Engine::Log::Info(Culture::Format("-- Progression_EVENT :  + {0}  levelCompleteTime {1} score {2}", levelNo,
                                          levelCompleteTime, score));
    if (auto* handler = FindOne<ITessaraSdkAnalyticsHandler>()) {
        handler->OnLevelComplete(levelNo, levelCompleteTime, score);
    } else {
        Engine::Log::Warning("[AnalyticsManager] No SDK analytics handler in the library; it missed the level completion");
    }
    Platform::ProgressionEventData event;
    event.status = Platform::ProgressionStatus::Complete;
    event.progression01 = Culture::FormatInteger(levelNo);
    // For level 5 with a time of 42 and a score of 900, the handler gets 5, 42 and 900, while this
    // event carries 42 as its score. The 900 does not reach the design service.
    event.score = levelCompleteTime;
    Services::DesignAnalytics()->ProgressionEvent(event);
}

}  // namespace Orvyn::Foundation
