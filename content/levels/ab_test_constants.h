#pragma once

namespace Orvyn::CoreGame {

// The names of the content variants. Only CONTROL and AB1 ship content.
struct AbTestConstants {
    static constexpr const char* CONTROL = "CONTROL";
    static constexpr const char* AB1 = "AB1";
    static constexpr const char* AB2 = "AB2";
    static constexpr const char* AB3 = "AB3";
};

}  // namespace Orvyn::CoreGame
