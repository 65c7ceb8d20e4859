#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace Orvyn::Feature::AdPass {

// The listeners of one of the pass's one-second timers, each bound to its owner and filed under
// its key. A tick walks them in place, with no copy of the list: the timers tick on the map's
// idle frames, which allocate nothing. A listener added during a tick hears the next one; one
// removed during a tick is not called after its removal.
class AdPassTickListeners {
public:
    using Tick = std::function<void(double)>;

    void Add(const Engine::Object* owner, Tick tick, Engine::SignalKey key) {
        if (!owner || !tick) return;
        entries_.push_back({Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(owner)), key, std::move(tick)});
    }
    // Every listener filed under the key.
    void Remove(Engine::SignalKey key) {
        for (Entry& entry : entries_)
            if (entry.key == key) entry.tick = nullptr;
        Prune();
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.tick && e.owner; });
    }
    void Invoke(double remainingSeconds) {
        ++walking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].tick || !entries_[i].owner) continue;
            // Called from a copy: the listener may add one, which can move the list.
            const Tick tick = entries_[i].tick;
            tick(remainingSeconds);
        }
        --walking_;
        Prune();
    }

private:
    struct Entry {
        Engine::Ref<Engine::Object> owner;
        Engine::SignalKey key;
        Tick tick;
    };
    void Prune() {
        if (walking_ > 0) return;
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.tick || !e.owner; }),
            entries_.end());
    }

    std::vector<Entry> entries_;
    int walking_ = 0;
};

}  // namespace Orvyn::Feature::AdPass
