#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/lazy_components.h"

namespace Orvyn::Persistence {

// A popup handed to the automatic popup queue whose view a stand-in (a slot of views made when
// first looked up) has not made yet: what the queue reads of a view before the view's turn (the
// name its lines give, its priority, its open conditions) is said here, and the view is found,
// and so made, only when the queue opens it. A start that queues a popup no longer makes it: a
// queue held by the first popup opens the others later, or never in that session.
//
// When no stand-in waits for the class (the view is made, or the scene made it with the rest)
// the view is found at once and queued as it is.
struct LatePopupEntry {
    // The stand-in that makes the view; none when the view is found at once.
    Engine::Ref<Engine::Behaviour> standIn;
    // The view, when it was found at once.
    Engine::Ref<Engine::Behaviour> view;
    // Finds the view, as the caller found it before it was queued (the stand-in makes it then).
    std::function<Engine::Behaviour*()> find;
    // The view's object name, for the queue's lines before it is made.
    std::string name;
    // The view's priorityToShow.
    std::int32_t priorityToShow = 0;
    // The view's open conditions until it is made; none: they hold.
    std::function<bool()> canShow;

    // There is a view to queue, made or not.
    bool Any() const { return standIn || view; }
    // The view, made now if need be.
    Engine::Behaviour* MakeView() const {
        if (Engine::Behaviour* made = view.get()) return made;
        return find ? find() : nullptr;
    }

    // The popup that `from.FindOne<T>()` finds; `pick` gives its view (T may be an interface
    // of it).
    template <class T, class Pick>
    static LatePopupEntry Of(const KestrunFramework::CustomBehaviour& from, std::string name, Pick pick,
                        std::int32_t priority = 0) {
        LatePopupEntry popup;
        popup.name = std::move(name);
        popup.priorityToShow = priority;
        Engine::Ref<KestrunFramework::CustomBehaviour> owner(const_cast<KestrunFramework::CustomBehaviour*>(&from));
        popup.find = [owner, pick]() -> Engine::Behaviour* {
            const KestrunFramework::CustomBehaviour* holder = owner.get();
            T* found = holder ? holder->template FindOne<T>() : nullptr;
            return found ? pick(*found) : nullptr;
        };
        popup.standIn = Engine::Ref<Engine::Behaviour>(KestrunFramework::StandInWaitingFor(typeid(T)));
        if (!popup.standIn) popup.view = Engine::Ref<Engine::Behaviour>(popup.find());
        return popup;
    }
    template <class T>
    static LatePopupEntry Of(const KestrunFramework::CustomBehaviour& from, std::string name, std::int32_t priority = 0) {
        return Of<T>(from, std::move(name), [](T& view) -> Engine::Behaviour* { return &view; }, priority);
    }
    // The same for an interface of a popup that gives its view as AsBaseView().
    template <class T>
    static LatePopupEntry OfInterface(const KestrunFramework::CustomBehaviour& from, std::string name,
                                 std::int32_t priority = 0) {
        return Of<T>(from, std::move(name), [](T& popup) -> Engine::Behaviour* { return popup.AsBaseView(); }, priority);
    }
};

}  // namespace Orvyn::Persistence
