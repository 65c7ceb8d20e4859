#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

using Foundation::KeyValuePairs;

// Text parameters of one event in the order they are added; integers as plain decimal text.
class EventParameters {
public:
    EventParameters() = default;
    EventParameters(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        for (const auto& [key, value] : pairs) Add(key, value);
    }
    EventParameters& Add(const std::string& key, std::string value) {
        pairs_[key] = std::move(value);
        return *this;
    }
    const KeyValuePairs& Pairs() const { return pairs_; }

private:
    KeyValuePairs pairs_;
};

// Decimal text of an integer, as every event writes its numbers.
std::string Number(std::int64_t value);

// A design event id: the name, then each value preceded by ':'. Empty values keep their
// separator, so the dashboards can still split the id into its columns.
std::string DesignId(std::string_view name, std::initializer_list<std::string_view> values = {});

// What every analytics handler shares: the entry point, looked up when first needed and kept
// while it lives, and the way an event goes out (key-value event first, then its design
// event). A feature that reports before the handler's first frame is still heard.
class AnalyticsHandlerBase : public KestrunFramework::CustomBehaviour {
public:
    void Start() override { Manager(); }

protected:
    Foundation::AnalyticsManager* Manager();

    // Always passes a parameter list, empty when the event has none.
    void Send(std::string_view eventName, const EventParameters& parameters = {});
    void Design(const std::string& eventId);
    void Design(const std::string& eventId, float value);
    void Attribution(std::string_view token);
    void Social(std::string_view eventName);

private:
    Engine::Ref<Foundation::AnalyticsManager> _analyticsManager;
};

}  // namespace Orvyn::Analytics
