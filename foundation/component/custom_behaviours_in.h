#pragma once

#include <vector>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Orvyn::KestrunFramework {

class CustomBehaviour;

// The component as a CustomBehaviour, or nullptr. Each class's answer is kept: a cast that
// fails compares the class's bases by name, and filing or forgetting a board passes hundreds
// of the engine's own components (the classes are of the one executable). Main thread only.
CustomBehaviour* AsCustomBehaviour(Engine::Component* component);

// The CustomBehaviours of an object's subtree as GetComponentsInChildren<CustomBehaviour>
// lists them: the object's own, then each child's depth-first in sibling order; below an
// inactive object only when asked; destroyed ones left out.
std::vector<CustomBehaviour*> CustomBehavioursIn(const Engine::GameObject& root, bool includeInactive);

}  // namespace Orvyn::KestrunFramework
