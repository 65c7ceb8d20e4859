/*
 * Forwards calls to the platform's design analytics service and keeps no state of its own. Simple
 * events pass straight through, while progression and business events are first packed into a data
 * struct. The shorter progression overloads fill in empty levels and end in the three-level one,
 * so a change to how that struct is built belongs there alone.
 */
#include "foundation/analytics/analytics_service_adapter.h"

#include <string>

#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::Foundation {

using Platform::Services;

// This starts the service behind the same accessor that AnalyticsManager uses for its direct
// sends, so the call matters even if nothing else here is used.
void AnalyticsServiceAdapter::Init() { Services::DesignAnalytics()->Initialize(); }

void AnalyticsServiceAdapter::Log_DesignEvent(std::string_view eventId) { Services::DesignAnalytics()->DesignEvent(eventId); }

void AnalyticsServiceAdapter::Log_DesignEvent(std::string_view eventId, float value) {
    Services::DesignAnalytics()->DesignEvent(eventId, value);
}

void AnalyticsServiceAdapter::Log_DesignEvent(std::string_view eventId, float value, const Platform::AnalyticsFields& fields,
                                              bool mergeFields) {
    Services::DesignAnalytics()->DesignEvent(eventId, value, fields, mergeFields);
}

void AnalyticsServiceAdapter::Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                                                   std::optional<int> score, const Platform::AnalyticsFields& fields,
                                                   bool mergeFields) {
    // The argument count selects the overload: seven arguments fit only the three-level version,
    // so this cannot call itself. The empty braces become empty views for levels two and three.
    Log_ProgressionEvent(status, progression01, {}, {}, score, fields, mergeFields);
}

void AnalyticsServiceAdapter::Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                                                   std::string_view progression02, std::optional<int> score,
                                                   const Platform::AnalyticsFields& fields, bool mergeFields) {
    Log_ProgressionEvent(status, progression01, progression02, {}, score, fields, mergeFields);
}

void AnalyticsServiceAdapter::Log_ProgressionEvent(Platform::ProgressionStatus status, std::string_view progression01,
                                                   std::string_view progression02, std::string_view progression03,
                                                   std::optional<int> score, const Platform::AnalyticsFields& fields,
                                                   bool mergeFields) {
    Platform::ProgressionEventData event;
    event.status = status;
    event.progression01 = std::string(progression01);
    event.progression02 = std::string(progression02);
    event.progression03 = std::string(progression03);
    // The optional is copied as it is, so "no score" stays distinct from a score of 0.
    event.score = score;
    event.fields = fields;
    event.mergeFields = mergeFields;
    Services::DesignAnalytics()->ProgressionEvent(event);
}

void AnalyticsServiceAdapter::Log_BusinessEvent_Android(std::string_view currency, int amount, std::string_view itemType,
                                                        std::string_view itemId, std::string_view cartType,
                                                        const Platform::AnalyticsFields& fields, bool mergeFields) {
    Platform::BusinessEventData event;
    event.currency = std::string(currency);
    event.amount = amount;
    event.itemType = std::string(itemType);
    event.itemId = std::string(itemId);
    event.cartType = std::string(cartType);
    event.fields = fields;
    event.mergeFields = mergeFields;
    Services::DesignAnalytics()->BusinessEvent(event);
}

void AnalyticsServiceAdapter::Log_ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount,
                                                std::string_view itemType, std::string_view itemId) {
    // Amounts are not filtered on this path. The check for a positive amount sits in
    // AnalyticsManager::ResourceEvent, which does not come through here, so 0 or a negative amount
    // is passed on.
    Services::DesignAnalytics()->ResourceEvent(flow, currency, amount, itemType, itemId);
}

}  // namespace Orvyn::Foundation
