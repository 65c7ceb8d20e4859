#pragma once

#include <map>
#include <typeindex>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseItemMover;

// Keeps the live item movers, one for each concrete mover class, so that the game flow, the
// tutorial and the screens that cover the board can reach them.
class ItemMoverHandler : public KestrunFramework::CustomBehaviour {
public:
    // A second mover of a class takes the first one's place.
    void AddMover(BaseItemMover* mover);
    // Nothing when another mover of the class has taken its place meanwhile.
    void RemoveMover(BaseItemMover* mover);

    // The mover registered under exactly T, or none.
    template <class T>
    T* GetMover() const {
        auto it = baseItemMovers.find(std::type_index(typeid(T)));
        return it == baseItemMovers.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Every held item goes back where it came from; used when a screen covers the board in the
    // middle of a drag.
    virtual void ForceDropOnStartPosition();

    std::size_t MoverCount() const { return baseItemMovers.size(); }

private:
    std::map<std::type_index, Engine::Ref<BaseItemMover>> baseItemMovers;
};

}  // namespace Orvyn::CoreGame
