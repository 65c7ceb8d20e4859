#pragma once

namespace Orvyn::CoreGame {

// The main board's shipped catalogue of chains, by its data address.
inline constexpr const char* kCoreBoardItemsDataAddress = "board/board_items_data";

// Makes the board's data asset classes known by their type tags, so that files naming them
// load; call before the catalogue is read. Registering again is harmless.
void RegisterBoardItemDataAssets();

}  // namespace Orvyn::CoreGame
