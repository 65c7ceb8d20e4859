#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "persistence/gameplay/welcome_back_order_save_data.h"

namespace Orvyn::CoreGame::OrderSystem::WelcomeBackItemChoice {

// Up to `count` entries drawn uniformly and taken out of the candidates, so a board item shared
// by the orders of one generation is asked for once.
std::vector<std::string> PickUnique(std::int32_t count, std::vector<std::string>& candidates,
                                    Engine::RandomSource& random);

// The items of one order of `itemCount`: an instant-serve order takes them all from the board's
// candidates; an easy-serve order takes half (rounded up) from the board and fills the rest
// with easy items, drawn with repetition. Empty when nothing could be picked.
std::vector<std::string> PickOrderItems(Persistence::OrderServeType type, std::int32_t itemCount,
                                        std::vector<std::string>& candidates, const std::vector<std::string>& easyItems,
                                        Engine::RandomSource& random);

}  // namespace Orvyn::CoreGame::OrderSystem::WelcomeBackItemChoice
