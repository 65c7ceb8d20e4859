#pragma once

#include <cstdint>
#include <functional>

namespace Orvyn::CoreGame {

// The managers of subsystems that have not landed yet are reached through small interfaces
// shaped by what the game flow asks of them. Beside each interface sits a placeholder that
// completes its step at once and does nothing else; the game manager uses it while no
// component of the scene library implements the interface. The issue that builds the
// subsystem implements the interface and deletes the placeholder.
using NeighbourAction = std::function<void()>;
using LevelAction = std::function<void(std::int32_t)>;

// The placeholder class of an interface, declared beside the interface.
template <class Interface>
struct PlaceholderOf;

inline void CompleteAtOnce(const NeighbourAction& action) {
    if (action) action();
}

}  // namespace Orvyn::CoreGame

#define MZ_PLACEHOLDER_OF(Interface, Placeholder) \
    template <>                                   \
    struct PlaceholderOf<Interface> {             \
        using type = Placeholder;                 \
    }
