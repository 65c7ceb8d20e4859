#pragma once

#include <cstdint>

namespace Orvyn::Foundation {

// The remote-configuration environment the developer settings choose. The values are saved
// as integers; there is no member 2.
enum class ConfigType : std::int32_t { None = 0, QA = 1, Live = 3 };

// The application version (build number) of this release: what the executable reports and
// what the game answers while no developer-settings component is present. It stays above 51:
// players whose last recorded build is 51 or lower count as old users for the marketing
// milestones, so a new install of this build must record a higher one. The update bonus
// table (assets/data/shell/VersionLevelRewardData.json) names it.
inline constexpr std::int32_t kShippedApplicationVersion = 60;

// What the game asks of the developer settings (DevTools::DevelopmentManager implements it).
// Foundation code finds it through the component library (the game clock takes it through
// CustomeTimer::SetDevelopmentManager). Every answer defaults to the shipped game's, which
// is also what a caller gets while no developer-settings component exists: no time
// forwarding, a production build, the authored starting board.
class IDevelopmentManager {
public:
    virtual ~IDevelopmentManager() = default;
    // Developers move game time by moving the device clock.
    virtual bool IsTimeForwardingEnabled() const { return false; }
    // The run-time build type is Production.
    virtual bool IsProductionBuild() const { return true; }
    // The merge board starts from the blank editor board.
    virtual bool IsBlankGridEnabled() const { return false; }
    // The build's version number, compared by the update gate and the version bonus.
    virtual std::int32_t ApplicationVersion() const { return kShippedApplicationVersion; }
    // The environment the remote configuration reads.
    virtual Orvyn::Foundation::ConfigType GetConfigType() const { return ConfigType::Live; }
    // Developer logging (the remote values, for one) is on.
    virtual bool IsDebugEnabled() const { return false; }
    // Whether tutorials may run at all.
    virtual bool IsTutorialEnabled() const { return true; }
};

}  // namespace Orvyn::Foundation
