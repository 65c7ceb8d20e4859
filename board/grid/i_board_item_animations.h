#pragma once

#include <cstdint>
#include <functional>

#include "board/items/base_item.h"
#include "engine/math/vector3.h"

namespace Orvyn::CoreGame {

class Cell;

// The board's item animations and effects as the board manager plays them. Every end action
// is called at most once: when the animation is over (the pop-in's as it starts), and never
// for an item destroyed on the way. The board finds an implementer in the scene library and
// uses the placeholder while there is none.
class IBoardItemAnimations {
public:
    using EndAction = std::function<void()>;

    virtual ~IBoardItemAnimations() = default;
    // Moves the item from `from` to `to` (world positions).
    virtual void PlayItemIn(BaseItem* item, const Engine::Vector3& from, const Engine::Vector3& to,
                            EndAction onEnd) = 0;
    // The pop of a new item in its cell.
    virtual void PlaySpawn(BaseItem* item, EndAction onEnd) = 0;
    // The burst on the cell where two items merged into one of `level`.
    virtual void PlayMergingEffect(Cell* cell, std::int32_t level) = 0;
    // The sparkle where a generated item landed.
    virtual void PlaySpawnEffect(const Engine::Vector3& position) = 0;
};

// No animation: the item stands at its end at once and the end action runs.
class PlaceholderBoardItemAnimations final : public IBoardItemAnimations {
public:
    void PlayItemIn(BaseItem* item, const Engine::Vector3&, const Engine::Vector3& to, EndAction onEnd) override {
        if (item) item->transform()->SetPosition(to);
        if (onEnd) onEnd();
    }
    void PlaySpawn(BaseItem* item, EndAction onEnd) override {
        if (item) item->SetPosition();
        if (onEnd) onEnd();
    }
    void PlayMergingEffect(Cell*, std::int32_t) override {}
    void PlaySpawnEffect(const Engine::Vector3&) override {}
};

}  // namespace Orvyn::CoreGame
