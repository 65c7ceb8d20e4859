#pragma once

#include <string>

#include "foundation/development/i_development_manager.h"

namespace Orvyn::Foundation {

// The active remote value of a configuration component's key, or its default text when there
// is no remote-configuration service or no value. The QA environment of the developer
// settings reads its own keys, prefixed "qa_".
std::string ReadRemoteConfigValue(const std::string& key, const std::string& defaultText,
                                  const IDevelopmentManager* development);

}  // namespace Orvyn::Foundation
