#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace Orvyn::Feature::IAPOffer {

// The listeners of one offer's timer event, each bound to its owner and filed under its key, in
// the order they were added (the same listener twice is called twice). A raise walks them in
// place, with no copy of the list: the window timers tick once a second on the map's idle
// frames, which allocate nothing. A listener added during a raise is first heard at the next
// one; one removed during a raise is not called after its removal.
template <class... Args>
class IAPOfferListeners {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Engine::Object* owner, Handler handler, Engine::SignalKey key) {
        if (!owner || !handler) return;
        entries_.push_back({Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(owner)), key, std::move(handler)});
    }
    // The first live listener filed under the key.
    void RemoveFirst(Engine::SignalKey key) {
        for (Entry& entry : entries_) {
            if (entry.handler && entry.key == key) {
                entry.handler = nullptr;
                break;
            }
        }
        Prune();
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handler && e.owner; }));
    }
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) {
        ++walking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].handler || !entries_[i].owner) continue;
            // Called from a copy: the listener may add one, which can move the list.
            const Handler handler = entries_[i].handler;
            handler(args...);
        }
        --walking_;
        Prune();
    }

private:
    struct Entry {
        Engine::Ref<Engine::Object> owner;
        Engine::SignalKey key;
        Handler handler;
    };
    void Prune() {
        if (walking_ > 0) return;
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handler || !e.owner; }),
            entries_.end());
    }

    std::vector<Entry> entries_;
    int walking_ = 0;
};

}  // namespace Orvyn::Feature::IAPOffer
