#pragma once

namespace Orvyn::CoreGame {

// Makes the board's data asset classes known by their type tags, so that files naming them
// load; call before the catalogue is read. Registering again is harmless.
void RegisterBoardItemDataAssets();

}  // namespace Orvyn::CoreGame
