/*
 * Computes the frame's height over its width, so a sprite 12 high and 8 wide gives 1.5, and logs
 * when it has to fall back.
 */
#include "board/grid/board_base.h"

#include "engine/core/log.h"

namespace Orvyn::MergeGame {

float BoardBase::GetGridRatio() const {
    const Engine::Sprite* sprite = boardBase ? boardBase->sprite() : nullptr;
    if (!sprite || sprite->rect().width <= 0.0f) {
        Engine::Log::Warning("[BoardBase] The frame has no sprite with a width; its ratio is taken as 1.");
        return 1.0f;
    }
    return sprite->rect().height / sprite->rect().width;
}

}  // namespace Orvyn::MergeGame
