#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

// The application version (build number) of this release, as the executable reports it. It
// stays above 51: players whose last recorded build is 51 or lower count as old users for the
// marketing milestones, so a new install of this build must record a higher one. The update
// bonus table (assets/data/shell/VersionLevelRewardData.json) names it.
inline constexpr std::int32_t kShippedBuildVersion = 60;

}  // namespace Orvyn::CoreGame
