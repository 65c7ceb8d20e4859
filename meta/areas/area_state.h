#pragma once

#include <cstdint>

namespace Orvyn::MetaGame {

// Where an area stands in the chain the map restores; the values are the saved ones.
enum class AreaState : std::int32_t {
    None = 0,     // locked
    Running = 1,  // the current area
    Complete = 2,
};

}  // namespace Orvyn::MetaGame
