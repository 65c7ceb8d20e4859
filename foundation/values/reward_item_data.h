#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/signal.h"
#include "engine/json/json_record.h"

namespace Orvyn::Foundation {

// An observable integer: one currency, energy or ticket value. The owner sets value and then
// raises; listeners receive (old value, new value).
//
// Raising walks a snapshot of the listeners in registration order: a listener that removes
// itself (or adds another) during the pass does not make any other listener miss this change,
// a listener added during the pass hears the next change, and a listener removed during the
// pass is not called after its removal. A copy carries the listeners along; saved data holds
// only "value".
class RewardItemData {
public:
    using Listener = std::function<void(std::int32_t oldValue, std::int32_t newValue)>;
    using Token = Engine::Signal<std::int32_t, std::int32_t>::Token;

    std::int32_t value = 0;
    Engine::OwnedSignal<RewardItemData, std::int32_t, std::int32_t> actionList;

    RewardItemData() = default;
    explicit RewardItemData(std::int32_t startValue) : value(startValue) {}

    // Appends the owner's listener, never called once the owner is destroyed; the same one may
    // be added more than once (then it is called once per entry). The key names the listener
    // (owner and method) for RemoveDelegate. Nothing is added (token 0) for an owner gone.
    Token AddDelegate(const Engine::Object* owner, Listener onChange, Engine::SignalKey key = {}) {
        return actionList.Add(owner, std::move(onChange), key);
    }
    // Removes the first entry added with this key; false when there is none. An empty key
    // removes nothing (it would match every listener added without a key).
    bool RemoveDelegate(Engine::SignalKey key) { return key ? actionList.RemoveFirst(key) : false; }
    bool RemoveDelegate(Token token) { return actionList.Remove(token); }

    // Does not change value.
    void Raise(std::int32_t oldValue, std::int32_t newValue) const { actionList.Invoke(oldValue, newValue); }
};

MZ_JSON_RECORD(RewardItemData, value)

}  // namespace Orvyn::Foundation
