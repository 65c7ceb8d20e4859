/*
 * Places game objects in the tree and moves them within it. Each object there is held by a single
 * unique_ptr, in its parent's child list or its scene's root list; AddToScene puts it there and
 * Detach takes it out. The parent, scene and active fields repeat that position as plain values,
 * so a change to the tree must update them too.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/loop/runtime.h"
#include "engine/scene/behaviour_access.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children before components, so no child outlives the transform it hangs under.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(std::move(name), parent); }

void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    transform->SetOwnName(name());
    transform_ = transform.get();
    // Goes in at the front so that index 0 is the transform.
    components_.insert(components_.begin(), std::move(transform));
}

// Takes ownership of this object, so the caller must not delete it. A null or destroyed parent
// makes it a root of the target scene.
void GameObject::AddToScene(Transform* parent) {
    std::unique_ptr<GameObject> self(this);
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject && parentObject->IsAlive()) {
        parent_ = parentObject;
        scene_ = parentObject->scene_;
        activeInHierarchy_ = activeSelf_ && parentObject->activeInHierarchy_;
        parentObject->children_.push_back(std::move(self));
    } else {
        scene_ = detail::TargetScene();
        activeInHierarchy_ = activeSelf_;
        scene_->roots_.push_back(std::move(self));
    }
}

void GameObject::SetActive(bool value) {
    if (!IsAlive() || activeSelf_ == value) return;
    activeSelf_ = value;
    detail::RefreshHierarchyActive(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object's layer must be between 0 and 31, got " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void GameObject::SetName(std::string name) {
    // SetOwnName, because Component::SetName calls back into this method and would recurse without
    // end.
    for (auto& c : components_) c->SetOwnName(name);
    SetOwnName(std::move(name));
}

void GameObject::ForEachInSubtree(const std::function<void(GameObject&)>& visit) {
    // Collected as handles before the first visit, so visit may destroy objects further on: those
    // are skipped.
    std::vector<Ref<GameObject>> order;
    detail::CollectSubtree(*this, order);
    for (const auto& o : order)
        if (GameObject* p = o.get()) visit(*p);
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
    else SetOwnName(std::move(name));
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

std::vector<std::unique_ptr<GameObject>>& GameObjectAccess::Container(GameObject& o) {
    return o.parent_ ? o.parent_->children_ : o.scene_->roots_;
}

std::unique_ptr<GameObject> GameObjectAccess::Detach(GameObject& o) {
    auto& container = Container(o);
    auto it = std::find_if(container.begin(), container.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == container.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    container.erase(it);
    // scene_ keeps its old value; SetSceneRecursive changes it for the whole subtree.
    o.parent_ = nullptr;
    return owned;
}

void GameObjectAccess::SetSceneRecursive(GameObject& o, Scene* scene) {
    o.scene_ = scene;
    for (auto& child : o.children_) SetSceneRecursive(*child, scene);
}

}  // namespace Engine
