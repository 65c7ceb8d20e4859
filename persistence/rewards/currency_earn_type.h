#pragma once

#include <cstdint>

namespace Orvyn::Persistence {

// How a grant was earned; passed through to the analytics of currency earnings. The numbers
// are what analytics receives: never renumber.
enum class CurrencyEarnType : std::int32_t {
    Test = 0,
    FreeEarn = 1,
    PaidEarn = 2,
    IapEarn = 3,
};

}  // namespace Orvyn::Persistence
