#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace Engine {

// The event a widget raises (a click, a new value): listeners are called in the order they
// were added, over a snapshot, so a listener may add or remove listeners, or destroy the
// widget, while it runs.
//
// Every listener is added with an owner, the component it captures: it is skipped once the
// owner is destroyed and can be removed with the owner (RemoveListeners(owner)), so nothing
// it captured is touched after its death. A listener
// that throws is logged and the others still run. Only the Owner (the widget) raises it.
template <class Owner, class... Args>
class UIEvent {
public:
    using Token = typename Signal<Args...>::Token;
    using Handler = std::function<void(Args...)>;

    // Tied to an object: skipped once the object is gone.
    Token AddListener(const Object* owner, Handler handler) {
        if (!owner || !owner->IsAlive()) {
            Log::Warning("A widget listener was added for an object that is gone; it is ignored");
            return 0;
        }
        return signal_.Add(owner, Guard(std::move(handler)), OwnerKey(owner));
    }

    bool RemoveListener(Token token) { return signal_.Remove(token); }
    // Every listener of this owner still held (those of a dead owner go at the next raise);
    // how many there were.
    size_t RemoveListeners(const Object* owner) {
        size_t removed = 0;
        while (signal_.RemoveFirst(OwnerKey(owner))) ++removed;
        return removed;
    }
    void RemoveAllListeners() { signal_.Clear(); }

    size_t listenerCount() const { return signal_.Count(); }

private:
    friend Owner;

    void Invoke(Args... args) const { signal_.Invoke(args...); }

    // Owners are keyed apart from caller keys by a tag no method pointer has.
    static SignalKey OwnerKey(const Object* owner) { return {owner, ~uintptr_t{0}}; }

    static Handler Guard(Handler handler) {
        return [inner = std::move(handler)](Args... args) {
            if (!inner) return;
            try {
                inner(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("A widget listener failed: ") + e.what());
            } catch (...) {
                Log::Error("A widget listener failed: unknown exception");
            }
        };
    }

    Signal<Args...> signal_;
};

}  // namespace Engine
