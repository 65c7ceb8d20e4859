#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/lazy_components.h"
#include "ui/views/late_view.h"

namespace Orvyn::UI {

// The place in the scene of views a player has not asked for yet (a popup, an event's screen, a
// shop): it holds their recipe and makes them the first time anything looks one of them up (a
// button, the popup queue, a tutorial, a walk or a test asking the library for a class they
// are), or when a walk asks for every view (ILateView). Made, they stand where the scene would
// have placed them (the slot's place among its parent's children) and are filed in the library
// as the scene's own components were; their creation callbacks wait until they are filed.
//
// The slot files itself under no class of its views: a look-up of one of them (and of every
// class they derive from, but those every view shares) makes them first, so the look-up finds
// them. A look-up that asks only for what every view is (a walk over all the views) passes an
// unmade one by, as it would pass a hidden one.
class LazyView final : public KestrunFramework::CustomBehaviour,
                       public ILateView,
                       public KestrunFramework::ILazyComponents {
public:
    // Makes the views under the parent and returns the root of what it made (nullptr when it
    // could not: the slot then answers as a missing view would).
    using Recipe = std::function<Engine::GameObject*(Engine::Transform* parent)>;

    // A slot under the parent, at the end of its children (where the recipe's views would have
    // been made), for views of the classes listed, which the recipe makes.
    template <class... Views>
    static LazyView* Add(Engine::Transform* parent, const std::string& name, Recipe recipe) {
        return Place(parent, name, std::move(recipe), {&typeid(Views)...});
    }
    // The same with the classes given by the views' builder (a feature's builder lists the views
    // its recipe makes, some of another folder that the scene part does not name).
    static LazyView* Add(Engine::Transform* parent, const std::string& name,
                         std::vector<const std::type_info*> classes, Recipe recipe) {
        return Place(parent, name, std::move(recipe), std::move(classes));
    }

    // What a recipe returns of the view a builder made: its object, or nullptr.
    template <class T>
    static Engine::GameObject* RootOf(T* view) {
        return view ? view->gameObject() : nullptr;
    }

    void BuildNow() override { Make(); }
    bool IsBuilt() const override { return made_.get() != nullptr; }
    // The root of what the recipe made, made now if it is not yet.
    Engine::GameObject* Made() { return Make(); }
    // The first component of that class in what the recipe made (made now if need be).
    template <class T>
    T* Get() {
        Engine::GameObject* root = Make();
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    // Runs once the views are made (at once when they are): what a scene part wires into them
    // or into a manager that holds them.
    void WhenMade(std::function<void(Engine::GameObject& made)> action);

    const std::string& ViewName() const { return name_; }

    void LazyClasses(std::vector<const std::type_info*>& made,
                     std::vector<const std::type_info*>& shared) const override;
    void MakeForLookUp() override { Make(); }

private:
    static LazyView* Place(Engine::Transform* parent, const std::string& name, Recipe recipe,
                           std::vector<const std::type_info*> classes);
    Engine::GameObject* Make();
    // One line for each class the recipe made that the slot was not told of: a look-up of it
    // before the views were made found none.
    void CheckTheClasses(Engine::GameObject& root) const;

    std::string name_;
    Recipe recipe_;
    std::vector<const std::type_info*> classes_;
    std::vector<std::function<void(Engine::GameObject&)>> whenMade_;
    Engine::Ref<Engine::GameObject> parent_;
    Engine::Ref<Engine::GameObject> made_;
    bool tried_ = false;
};

}  // namespace Orvyn::UI
