#pragma once

#include <utility>

namespace Orvyn::TessaraSdk {

// Two values fixed at construction; the SDK caches keep (value, time of fetch) in one.
template <class TFirst, class TSecond>
class Pair {
public:
    Pair(TFirst first, TSecond second) : First(std::move(first)), Second(std::move(second)) {}

    const TFirst First;
    const TSecond Second;
};

}  // namespace Orvyn::TessaraSdk
