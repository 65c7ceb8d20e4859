#pragma once

#include <string>

namespace Engine {
class Sprite;
}

namespace Orvyn::UI {

// What reward flights need of the item sprite table (built with the board's items): the
// sprite of an item or reward id. Without one in the library the flights fall back to the
// sprite registry's sprite of the same id.
struct ISpriteHandler {
    virtual ~ISpriteHandler() = default;
    virtual Engine::Sprite* GetItemSprite(const std::string& id) = 0;
};

}  // namespace Orvyn::UI
