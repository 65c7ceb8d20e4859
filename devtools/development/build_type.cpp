/*
 * Turns build and config types into printable names and derives the validity checks from those
 * same switches, so an enumerator added without a case here counts as unknown.
 */
#include "devtools/development/build_type.h"

namespace Orvyn::DevTools {

std::string_view BuildTypeName(BuildType type) {
    switch (type) {
        case BuildType::Development: return "Development";
        case BuildType::QA: return "QA";
        case BuildType::Production: return "Production";
    }
    return "?";
}

std::string_view ConfigTypeName(ConfigType type) {
    switch (type) {
        case ConfigType::None: return "None";
        case ConfigType::QA: return "QA";
        case ConfigType::Live: return "Live";
    }
    return "?";
}

// An integer 7 cast to BuildType yields "?" and is rejected.
bool IsKnownBuildType(BuildType type) { return BuildTypeName(type) != "?"; }
bool IsKnownConfigType(ConfigType type) { return ConfigTypeName(type) != "?"; }

}  // namespace Orvyn::DevTools
