/*
 * Logs a remote text that failed to parse, prefixed with the component's id; it changes no state
 * itself.
 */
#include "analytics/events/analytics_remote_config.h"

#include "engine/core/log.h"

namespace Orvyn::Analytics {

void AnalyticsRemoteConfig::ReportUnreadable(std::string_view text) const {
    Engine::Log::Error("[" + remoteConfingID + "] The remote value cannot be read; the previous values stay: " +
                       std::string(text));
}

}  // namespace Orvyn::Analytics
