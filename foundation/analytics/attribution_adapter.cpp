#include "foundation/analytics/attribution_adapter.h"

#include <string>

#include "engine/core/log.h"

namespace Orvyn::Foundation {

void AttributionAdapter::TrackEvent(std::string_view token) { Send(token, "custom event"); }

void AttributionAdapter::TrackIapTotalEvent() { Send(_iapRevenue, "purchase event"); }

// The log lines name the kind of event only: a token in a log would leak with every
// shared log file or crash report.
void AttributionAdapter::Send(std::string_view token, const char* what) {
    if (token.empty()) {
        Engine::Log::Warning(std::string("[AttributionAdapter] The ") + what + " has no token; nothing was sent");
        return;
    }
    if (!sdkAttribution_) {
        Engine::Log::Warning(std::string("[AttributionAdapter] No SDK attribution bridge; the ") + what + " was dropped");
        return;
    }
    Engine::Log::Info(std::string("[AttributionAdapter] Sending an attribution ") + what);
    sdkAttribution_->TriggerCustomEvent(token);
}

}  // namespace Orvyn::Foundation
