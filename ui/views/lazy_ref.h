#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::UI {

// A holder's pointer to a view that the scene may make late (in a UI::LazyView slot): a manager
// that shows or queues a popup keeps one of these where it kept the view, and the view is made
// the first time the pointer is followed (`get()`), not with the scene. A view handed over
// made (a test's, or a scene that builds it at once) is held as a plain reference.
template <class T>
class LazyRef {
public:
    LazyRef() = default;
    LazyRef(T* view) : made_(view) {}  // NOLINT: a made view stands where the pointer did
    LazyRef(Engine::Ref<T> view) : made_(std::move(view)) {}  // NOLINT

    // The view that the slot's recipe makes, made when first followed.
    static LazyRef InSlot(LazyView* slot) {
        LazyRef ref;
        ref.slot_ = Engine::Ref<LazyView>(slot);
        return ref;
    }

    // The view, made now if it is not yet; nullptr when there is none (or it went).
    T* get() const {
        if (T* view = made_.get()) return view;
        if (LazyView* slot = slot_.get()) made_ = Engine::Ref<T>(slot->template Get<T>());
        return made_.get();
    }
    T* operator->() const { return get(); }
    // The view only if it is made: what a start asks of a view it does not draw.
    T* Made() const {
        if (T* view = made_.get()) return view;
        LazyView* slot = slot_.get();
        return slot && slot->IsBuilt() ? get() : nullptr;
    }
    // The slot the view waits in, while it waits (nullptr once made, or for a view handed over
    // made): what a holder removes to remove a view not made yet.
    LazyView* Slot() const { return made_.get() ? nullptr : slot_.get(); }
    // Holds a view, made or still in its slot.
    explicit operator bool() const { return made_.get() != nullptr || slot_.get() != nullptr; }

private:
    mutable Engine::Ref<T> made_;
    Engine::Ref<LazyView> slot_;
};

}  // namespace Orvyn::UI
