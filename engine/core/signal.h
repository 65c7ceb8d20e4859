#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

// Identifies a listener for "remove the first equal listener" and duplicate checks: the
// object that listens and a tag for which of its methods it is.
struct SignalKey {
    const void* owner = nullptr;
    uintptr_t tag = 0;
    bool operator==(const SignalKey&) const = default;
    explicit operator bool() const { return owner != nullptr || tag != 0; }
};

// A multicast delegate. Add(owner, ...) returns a token for removal; Connect(owner, ...) a
// handle, and Connect(handler) with no owner the ScopedConnection that holds the listener.
// Invoke walks a snapshot, so a listener may
// add or remove listeners (itself included), destroy an owner or the signal itself while the
// signal is raised; a listener removed during the walk is not called afterwards.
//
// A listener added with an owner is never called once the owner is destroyed, and is dropped
// at the next raise or add. Signals that are public members of a class are OwnedSignals, so
// only that class raises them.
template <class... Args>
class Signal {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : core_(other.core_ ? std::make_shared<Core>(*other.core_) : nullptr) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) Reset(other.core_ ? std::make_shared<Core>(*other.core_) : nullptr);
        return *this;
    }
    Signal(Signal&& other) noexcept = default;
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) Reset(std::move(other.core_));
        return *this;
    }
    // Listeners still to come in a raise that outlives the signal are not called.
    ~Signal() { Reset(nullptr); }

    // Bound to the owner: skipped and dropped once it is destroyed. Nothing is added (token 0)
    // for an owner that is already gone.
    Token Add(const Object* owner, Handler handler, SignalKey key = {}) {
        if (!owner || !owner->IsAlive()) {
            Log::Warning("A listener was added for an object that is gone; it is ignored");
            return 0;
        }
        return Insert(std::move(handler), key, owner);
    }
    // For a listener that is no engine object, or must stop before its owner dies: it lasts
    // exactly as long as the returned handle, so dropping the handle cannot compile.
    [[nodiscard]] ScopedConnection Connect(Handler handler) { return Handle(Insert(std::move(handler), {}, nullptr)); }
    Connection Connect(const Object* owner, Handler handler) { return Handle(Add(owner, std::move(handler))); }

    bool Remove(Token token) { return core_ && core_->Remove(token); }

    // Removes the first listener added with this key.
    bool RemoveFirst(SignalKey key) {
        if (!core_) return false;
        auto& entries = core_->entries;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
        if (it == entries.end()) return false;
        core_->Erase(it);
        return true;
    }

    bool Contains(SignalKey key) const {
        if (!core_) return false;
        core_->Prune();
        return std::any_of(core_->entries.begin(), core_->entries.end(), [&](const Entry& e) { return e.key == key; });
    }

    void Clear() {
        if (!core_) return;
        core_->entries.clear();
        core_->owned = 0;
    }
    // Listeners whose owners are gone do not count.
    size_t Count() const {
        if (!core_) return 0;
        core_->Prune();
        return core_->entries.size();
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!core_ || core_->entries.empty()) return;
        // Held here, so the walk survives a listener that destroys the signal.
        const std::shared_ptr<Core> core = core_;
        core->Prune();
        const std::vector<Entry> snapshot = core->entries;
        for (const auto& e : snapshot) {
            if (!core->Has(e.token)) continue;
            if (e.bound && !e.owner) continue;
            (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        Token token;
        SignalKey key;
        std::shared_ptr<Handler> handler;
        Ref<const Object> owner;
        bool bound = false;
    };

    struct Core final : detail::SignalCore {
        std::vector<Entry> entries;
        Token lastToken = 0;
        // Bound listeners; while none, nothing is checked for dead owners.
        size_t owned = 0;

        bool Remove(Token token) override {
            auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == token; });
            if (it == entries.end()) return false;
            Erase(it);
            return true;
        }
        bool Has(Token token) const override {
            return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == token; });
        }
        void Erase(typename std::vector<Entry>::iterator it) {
            if (it->bound) --owned;
            entries.erase(it);
        }
        void Prune() {
            if (owned == 0) return;
            std::erase_if(entries, [](const Entry& e) { return e.bound && !e.owner; });
            owned = static_cast<size_t>(
                std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.bound; }));
        }
    };

    Token Insert(Handler handler, SignalKey key, const Object* owner) {
        if (!core_) core_ = std::make_shared<Core>();
        core_->Prune();
        const Token token = ++core_->lastToken;
        core_->entries.push_back(
            {token, key, std::make_shared<Handler>(std::move(handler)), Ref<const Object>(owner), owner != nullptr});
        if (owner) ++core_->owned;
        return token;
    }

    Connection Handle(Token token) const { return token ? Connection(core_, token) : Connection(); }

    void Reset(std::shared_ptr<Core> core) {
        if (core_) Clear();
        core_ = std::move(core);
    }

    mutable std::shared_ptr<Core> core_;
};

// A signal only its Owner raises; everyone else may listen and manage listeners.
template <class Owner, class... Args>
class OwnedSignal : private Signal<Args...> {
    using Base = Signal<Args...>;

public:
    using Base::Add;
    using Base::Clear;
    using Base::Connect;
    using Base::Contains;
    using Base::Count;
    using Base::Empty;
    using Base::Remove;
    using Base::RemoveFirst;
    using typename Base::Handler;
    using typename Base::Token;

private:
    friend Owner;
    using Base::Invoke;
};

}  // namespace Engine
