/*
 * Looks up one remote text by key and falls back to the caller's default; without developer
 * settings the plain key is used.
 */
#include "foundation/development/remote_config_value.h"

#include "platform/remote_config/remote_config_service.h"
#include "platform/services.h"

namespace Orvyn::Foundation {

std::string ReadRemoteConfigValue(const std::string& key, const std::string& defaultText,
                                  const IDevelopmentManager* development) {
    auto service = Platform::Services::RemoteConfig();
    if (!service) return defaultText;
    const bool qa = development && development->GetConfigType() == ConfigType::QA;
    std::string value = service->GetString(qa ? "qa_" + key : key);
    // An empty remote value counts as absent, so it cannot blank out a default.
    return value.empty() ? defaultText : value;
}

}  // namespace Orvyn::Foundation
