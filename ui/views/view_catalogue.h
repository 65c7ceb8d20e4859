#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "ui/views/base_view.h"

namespace Orvyn::UI {

// Every view the game builds, by address: how it is built and which of its fields the
// builder must have wired. Builder files add their views as they register their templates,
// at load time, so a view is listed the moment its builder is written; the scene tests walk
// the list (each view built, shown, tapped, hidden, closed by the back key) and refuse a
// view in a shipped scene that is not on it.
class ViewCatalogue {
public:
    // A view's build: the view, and every object the build made (the view's template root and
    // whatever the builder placed beside it).
    struct Built {
        BaseView* view = nullptr;
        std::vector<Engine::GameObject*> made;

        // The object is part of what was built.
        bool Owns(const Engine::Transform* transform) const;
    };

    // One field the builder wires, with the test that it is live on a built view: set, alive
    // and (for scene objects) part of what the build made, never an object of another view.
    struct Field {
        std::string name;
        std::function<bool(const BaseView&, const Built&)> live;

        Field(std::string fieldName, std::function<bool(const BaseView&, const Built&)> check)
            : name(std::move(fieldName)), live(std::move(check)) {}
        // A public field of the view (or of one of its bases).
        template <class TView, class TMember>
        Field(std::string fieldName, TMember TView::*member)
            : Field(std::move(fieldName), [member](const BaseView& view, const Built& built) {
                  const auto* own = dynamic_cast<const TView*>(&view);
                  return own && Live(own->*member, built);
              }) {}
        // A private field, through the view's accessor.
        template <class TView, class TResult>
        Field(std::string fieldName, TResult (TView::*getter)() const)
            : Field(std::move(fieldName), [getter](const BaseView& view, const Built& built) {
                  const auto* own = dynamic_cast<const TView*>(&view);
                  return own && Live((own->*getter)(), built);
              }) {}
    };

    // What the back key does to the shown view.
    enum class BackKey {
        Closes,
        // The view stays (a gate the player must answer, the curtain).
        Ignored,
    };

    struct Entry {
        std::string address;
        std::type_index type;
        std::function<BaseView*(Engine::Transform* parent)> build;
        std::vector<Field> fields;
        BackKey back = BackKey::Closes;
    };

    // Adds the view the builder returns (nullptr: the build failed) under the address,
    // replacing an earlier entry of the address. Always true, so that a builder file can add
    // its views in the initialiser of a constant.
    template <class TBuild>
    static bool Add(std::string address, TBuild build, std::vector<Field> fields, BackKey back = BackKey::Closes) {
        using TView = std::remove_pointer_t<std::invoke_result_t<TBuild&, Engine::Transform*>>;
        static_assert(std::is_base_of_v<BaseView, TView>, "a catalogued builder returns a view");
        return AddEntry(Entry{std::move(address), std::type_index(typeid(TView)),
                              [build](Engine::Transform* parent) -> BaseView* { return build(parent); },
                              std::move(fields), back});
    }

    // The entries in the order of their addresses.
    static std::vector<const Entry*> Entries();
    // nullptr when nothing is listed at the address.
    static const Entry* Find(std::string_view address);

    // Runs the entry's builder under the parent. A builder that throws or returns no view
    // leaves nothing behind and gives a built view of nullptr (logged).
    static Built Build(const Entry& entry, Engine::Transform* parent);

    // A builder for one view of a template built as a group (several views under one root,
    // sharing what the root holds): the whole group is built, as the scene builds it, and the
    // view of the class inside it is the one listed.
    template <class TView, auto BuildGroup>
    static TView* InGroup(Engine::Transform* parent) {
        Engine::GameObject* root = BuildGroup(parent);
        return root ? root->GetComponentInChildren<TView>(true) : nullptr;
    }

private:
    static bool AddEntry(Entry entry);

    static bool Owned(const Engine::Transform* transform, const Built& built) {
        return transform && built.Owns(transform);
    }
    template <class T>
    static bool Live(T* pointer, const Built& built) {
        if (!pointer) return false;
        // The object's own liveness: a component may hide IsAlive with one of its own (a
        // particle system's is whether its effect still plays).
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            return pointer->Engine::Object::IsAlive() && Owned(pointer->transform(), built);
        } else if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
            return pointer->Engine::Object::IsAlive() && Owned(pointer->transform(), built);
        } else if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return pointer->Engine::Object::IsAlive();
        } else {
            // An interface of a component: the component behind it.
            return Live(dynamic_cast<Engine::Component*>(pointer), built);
        }
    }
    template <class T>
    static bool Live(const Engine::Ref<T>& ref, const Built& built) {
        return Live(ref.get(), built);
    }
    static bool Live(const Engine::Prefab& prefab, const Built&) { return static_cast<bool>(prefab); }
    template <class T>
    static bool Live(const std::vector<T>& items, const Built& built) {
        if (items.empty()) return false;
        for (const T& item : items)
            if (!Live(item, built)) return false;
        return true;
    }
    template <class T, std::size_t N>
    static bool Live(const std::array<T, N>& items, const Built& built) {
        for (const T& item : items)
            if (!Live(item, built)) return false;
        return N > 0;
    }
};

}  // namespace Orvyn::UI
