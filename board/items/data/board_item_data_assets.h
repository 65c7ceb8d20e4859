#pragma once

namespace Orvyn::CoreGame {

// The main board's shipped catalogue of chains, by its data address.
inline constexpr const char* kCoreBoardItemsDataAddress = "board/board_items_data";
// The sprite catalogue of the shipped chains, currencies and rewards.
inline constexpr const char* kCoreSpriteDataAddress = "board/all_sprite_data";

// Makes the board's data asset classes known by their type tags, so that files naming them
// load; call before the catalogue is read. Registering again is harmless.
void RegisterBoardItemDataAssets();

}  // namespace Orvyn::CoreGame
