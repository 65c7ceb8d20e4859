#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::KestrunFramework {

// The component as a CustomBehaviour, or nullptr. Each class's answer is kept: a cast that
// fails compares the class's bases by name, and filing or forgetting a board passes hundreds
// of the engine's own components (the classes are of the one executable). Main thread only.
CustomBehaviour* AsCustomBehaviour(Engine::Component* component);

// The CustomBehaviours of an object's subtree as GetComponentsInChildren<CustomBehaviour>
// lists them: the object's own, then each child's depth-first in sibling order; below an
// inactive object only when asked; destroyed ones left out.
std::vector<CustomBehaviour*> CustomBehavioursIn(const Engine::GameObject& root, bool includeInactive);

// The same for the components of one kind of CustomBehaviour (a configuration's base), each
// class's answer kept as above.
template <class T>
    requires std::is_base_of_v<CustomBehaviour, T>
std::vector<T*> ComponentsIn(const Engine::GameObject& root, bool includeInactive) {
    static std::unordered_map<const std::type_info*, bool> isT;
    std::vector<T*> out;
    for (CustomBehaviour* b : CustomBehavioursIn(root, includeInactive)) {
        const auto [known, added] = isT.try_emplace(&typeid(*b), false);
        if (added) known->second = dynamic_cast<T*>(b) != nullptr;
        if (known->second) out.push_back(static_cast<T*>(b));
    }
    return out;
}

}  // namespace Orvyn::KestrunFramework
