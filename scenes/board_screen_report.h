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
        // Empty for an empty cell.
        std::string itemId;
    };

    // Nothing while no board is open.
    static std::vector<CellOnScreen> Cells();
};

}  // namespace Orvyn::CoreGame
