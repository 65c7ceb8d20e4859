#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvyn::CoreGame {

// Where the open merge board's cells stand on the screen, for whoever drives the game from
// outside (a window test moving a real mouse): screen points from the bottom-left corner, as
// input takes them.
struct BoardScreenReport {
    struct CellOnScreen {
        std::int32_t row = 0;
        std::int32_t column = 0;
        float x = 0.0f;
        float y = 0.0f;
        // What the player sees there: the item's id; kBox for a closed box (whose item is
        // hidden), kWrapped and the id for a wrapped item; empty for an empty cell.
        std::string shown;
    };

    static constexpr const char* kBox = "Box";
    static constexpr const char* kWrapped = "Wrapped ";

    // Nothing while no board is open.
    static std::vector<CellOnScreen> Cells();
};

}  // namespace Orvyn::CoreGame
