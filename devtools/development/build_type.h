#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/development/i_development_manager.h"

namespace Orvyn::DevTools {

// The kind of build a run behaves as. Saved as an integer.
enum class BuildType : std::int32_t { Development = 0, QA = 1, Production = 2 };

using ConfigType = Foundation::ConfigType;

// The names the developer tools print ("QA", "Live"...); "?" for a value outside the list.
std::string_view BuildTypeName(BuildType type);
std::string_view ConfigTypeName(ConfigType type);

bool IsKnownBuildType(BuildType type);
bool IsKnownConfigType(ConfigType type);

}  // namespace Orvyn::DevTools
