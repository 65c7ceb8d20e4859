/*
 * Gives the three board layer numbers their names, pairing each with its constant.
 */
#include "board/input/board_layers.h"

namespace Orvyn::CoreGame {

void BoardLayers::Register() {
    Engine::LayerMask::SetLayerName(kItem, kItemName);
    Engine::LayerMask::SetLayerName(kCell, kCellName);
    Engine::LayerMask::SetLayerName(kBoardInput, kBoardInputName);
}

}  // namespace Orvyn::CoreGame
