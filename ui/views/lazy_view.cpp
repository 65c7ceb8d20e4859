/*
 * Puts an inactive slot object in the scene and runs its recipe at the first request for the
 * views. Look-ups learn the slot's classes from LazyClasses, and every request ends in Make. Make
 * files the new behaviours in the library, then runs the actions queued by WhenMade, all inside
 * one construction scope. The recipe runs at most once, so after a failure callers keep getting
 * nullptr.
 */
#include "ui/views/lazy_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/construction_scope.h"
#include "foundation/component/custom_behaviours_in.h"
#include "ui/views/base_view.h"

namespace Orvyn::UI {

LazyView* LazyView::Place(Engine::Transform* parent, const std::string& name, Recipe recipe,
                          std::vector<const std::type_info*> classes) {
    Engine::GameObject* place = Engine::GameObject::Create(name + " (not made yet)", parent);
    // Never drawn and never woken: it only keeps the views' place among the parent's children.
    place->SetActive(false);
    auto* slot = place->AddComponent<LazyView>();
    slot->name_ = name;
    slot->recipe_ = std::move(recipe);
    slot->classes_ = std::move(classes);
    if (parent) slot->parent_ = Engine::Ref<Engine::GameObject>(parent->gameObject());
    return slot;
}

void LazyView::WhenMade(std::function<void(Engine::GameObject& made)> action) {
    if (!action) return;
    if (Engine::GameObject* root = made_.get()) {
        action(*root);
        return;
    }
    // After a failed recipe the action stays queued and unrun, since nothing starts the recipe
    // again.
    whenMade_.push_back(std::move(action));
}

void LazyView::LazyClasses(std::vector<const std::type_info*>& made, std::vector<const std::type_info*>& shared) const {
    // Once the recipe has been started, the slot offers no classes: finished views are found
    // through their own filing.
    if (tried_) return;
    made = classes_;
    shared = {&typeid(BaseView)};
}

// New objects move one by one to the slot's current index, which rises with each move. With
// children A, slot, B and new X, Y at the end, X takes index 1 and pushes the slot to 2, then Y
// takes 2: A, X, Y, slot, B.
Engine::GameObject* LazyView::Make() {
    if (Engine::GameObject* root = made_.get()) return root;
    if (tried_ || !recipe_) return nullptr;
    // Set before the recipe runs, so a look-up from inside it that reaches this slot gets nullptr
    // instead of starting the recipe again.
    tried_ = true;
    Engine::GameObject* parentObject = parent_.get();
    Engine::Transform* parent = parentObject ? parentObject->transform() : nullptr;
    {
        Engine::ConstructionScope scope;
        std::vector<Engine::GameObject*> before;
        if (parent)
            for (int i = 0; i < parent->childCount(); ++i) before.push_back(parent->GetChild(i)->gameObject());
        Engine::GameObject* root = recipe_(parent);
        if (!root) {
            Engine::Log::Error("LazyView: the recipe of " + name_ + " made nothing; it stays missing");
            return nullptr;
        }
        // What the recipe made: the root and whatever else it placed beside it on the parent.
        std::vector<Engine::GameObject*> made;
        if (parent)
            for (int i = 0; i < parent->childCount(); ++i)
                if (Engine::GameObject* child = parent->GetChild(i)->gameObject();
                    std::find(before.begin(), before.end(), child) == before.end())
                    made.push_back(child);
        // The root is missing from the list when there is no parent or the recipe placed it
        // elsewhere; it must still be filed.
        if (std::find(made.begin(), made.end(), root) == made.end()) made.insert(made.begin(), root);
        // Where the scene used to make them: just before the slot, in the order they were made.
        for (Engine::GameObject* object : made)
            if (parent && object->transform()->parent() == parent)
                object->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
        made_ = Engine::Ref<Engine::GameObject>(root);
        for (Engine::GameObject* object : made) {
            for (KestrunFramework::CustomBehaviour* b : KestrunFramework::CustomBehavioursIn(*object, true))
                CacheReference(b, false);
            CheckTheClasses(*object);
        }
        Engine::Log::Info("LazyView: made " + name_);
        // Wired inside the scope, as the scene part wired them, before anything wakes.
        for (auto& action : std::exchange(whenMade_, {})) action(*root);
    }
    return made_.get();
}

void LazyView::CheckTheClasses(Engine::GameObject& root) const {
    for (KestrunFramework::CustomBehaviour* b : KestrunFramework::CustomBehavioursIn(root, true)) {
        if (!dynamic_cast<BaseView*>(b)) continue;
        const std::type_info& type = typeid(*b);
        // Exact types are compared: a view whose class merely derives from a listed one is
        // reported too.
        if (std::none_of(classes_.begin(), classes_.end(), [&](const std::type_info* c) { return *c == type; }))
            Engine::Log::Warning("LazyView: " + name_ + " made a " + Engine::DemangledName(type) +
                                 " it was not told of; a look-up of it before then found none");
    }
}

}  // namespace Orvyn::UI
