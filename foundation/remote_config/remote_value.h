#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvyn::Foundation {

// The range a remote number that sets a price, an amount or a cap must lie in: below 1 a price
// would make a purchase free (or pay the player), an amount would grant nothing (or take), and
// a cap would leave nothing to fill. A feature with an upper limit narrows the top.
struct RemoteValueRange {
    std::int32_t minimum = 1;
    std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
};

// An amount a configuration grants in one go (energy, gems, coins of a pack or a day): at
// least 1 and at most 100,000, far above any shipped pack, so a slip of a few zeros in a
// remote value cannot hand out the economy.
inline constexpr RemoteValueRange kGrantedAmountRange{1, 100000};

// The value when it lies in the range; otherwise one warning naming the configuration and the
// field (with the value refused and the one used) and the fallback, the component's default
// for that value alone, so the rest of the configuration still applies.
std::int32_t CheckedRemoteValue(std::string_view config, std::string_view field, std::int32_t value,
                                std::int32_t fallback, RemoteValueRange range = {});

// A value that has no default of its own (a reward a mail or a tier adds): in range it is
// kept; outside, one warning as above and none, so the entry is left out.
std::optional<std::int32_t> CheckedRemoteEntry(std::string_view config, std::string_view field, std::int32_t value,
                                               RemoteValueRange range = {});

// A list of such values (prices by tier, amounts by level), each checked as above under the
// name field[i]: entry i falls back to fallbacks[i], past their end to the last of them, and
// with no fallbacks at all to the range's minimum.
std::vector<std::int32_t> CheckedRemoteValues(std::string_view config, std::string_view field,
                                              std::vector<std::int32_t> values,
                                              const std::vector<std::int32_t>& fallbacks, RemoteValueRange range = {});

}  // namespace Orvyn::Foundation
