/*
 * Gives the event handlers one shared way out to the analytics manager. Each sending method asks
 * Manager() for the target and forwards to it; without a manager the call is dropped after a
 * warning. Number and DesignId build the texts that handlers pass in.
 */
#include "analytics/events/analytics_handler_base.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Orvyn::Analytics {

std::string Number(std::int64_t value) { return Engine::Culture::FormatInteger(value); }

// Values are copied into the result, so views of temporaries such as Number(3) may be passed in
// the same expression. Name "A" with {"3", "x"} gives "A:3:x", and with {"", "x"} gives "A::x".
std::string DesignId(std::string_view name, std::initializer_list<std::string_view> values) {
    std::string id(name);
    for (std::string_view value : values) {
        id += ':';
        id += value;
    }
    return id;
}

// A failed search is not remembered, so each later call searches and warns again until a manager
// is found.
Foundation::AnalyticsManager* AnalyticsHandlerBase::Manager() {
    if (Foundation::AnalyticsManager* cached = _analyticsManager.get()) return cached;
    Foundation::AnalyticsManager* found = FindOne<Foundation::AnalyticsManager>();
    if (found) {
        _analyticsManager = Engine::Ref<Foundation::AnalyticsManager>(found);
    } else {
        Engine::Log::Warning("[" + gameObject()->name() + "] No analytics manager in the library; the event was dropped");
    }
    return found;
}

void AnalyticsHandlerBase::Send(std::string_view eventName, const EventParameters& parameters) {
    if (auto* manager = Manager()) manager->KeyPairValueEvent(eventName, parameters.Pairs());
}

void AnalyticsHandlerBase::Design(const std::string& eventId) {
    if (auto* manager = Manager()) manager->NodeBaseEvent(eventId);
}

void AnalyticsHandlerBase::Design(const std::string& eventId, float value) {
    if (auto* manager = Manager()) manager->NodeBaseEvent(eventId, value);
}

void AnalyticsHandlerBase::Attribution(std::string_view token) {
    if (auto* manager = Manager()) manager->AttributionEvent(token);
}

void AnalyticsHandlerBase::Social(std::string_view eventName) {
    if (auto* manager = Manager()) manager->SocialEvent(eventName);
}

}  // namespace Orvyn::Analytics
