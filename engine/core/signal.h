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
//
// Invoke walks the list in place: it neither copies the list nor allocates, so a signal raised
// on every frame costs nothing but its calls. A listener may add or remove listeners (itself
// included), raise the signal again, destroy an owner or the signal itself while the signal
// is raised, and the raise behaves as a walk over the list as it stood when the raise began:
// - a listener added during a raise is first called by the next raise (a raise inside a raise
//   is a next raise, and calls it);
// - a listener removed during a raise, or whose owner dies, is not called after that;
// - once the signal is destroyed or cleared, no further listener of that raise is called.
// While any raise walks the list, removed listeners are only marked, and dropped when the
// outermost raise ends; a listener that throws ends the raise the same way.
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
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return !e.removed && e.key == key; });
        if (it == entries.end()) return false;
        core_->Erase(it);
        return true;
    }

    bool Contains(SignalKey key) const {
        if (!core_) return false;
        core_->Prune();
        return std::any_of(core_->entries.begin(), core_->entries.end(),
                           [&](const Entry& e) { return e.Live() && e.key == key; });
    }

    void Clear() {
        if (core_) core_->Clear();
    }
    // Listeners whose owners are gone do not count.
    size_t Count() const {
        if (!core_) return 0;
        core_->Prune();
        return static_cast<size_t>(
            std::count_if(core_->entries.begin(), core_->entries.end(), [](const Entry& e) { return e.Live(); }));
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!core_ || core_->entries.empty()) return;
        // Held here, so the walk survives a listener that destroys the signal.
        const std::shared_ptr<Core> core = core_;
        core->Prune();
        // Tokens rise in list order: those above the last one given out so far were added
        // during this raise.
        const Token last = core->lastToken;
        const Walk walk(*core);
        for (size_t i = 0; i < core->entries.size(); ++i) {
            const Entry& e = core->entries[i];
            if (e.token > last) break;
            if (!e.Live()) continue;
            // The handler lives on the heap and is not destroyed while a raise walks, so it
            // stays put when a listener added during the call moves the list.
            const Handler& handler = *e.handler;
            handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        SignalKey key;
        std::shared_ptr<Handler> handler;
        Ref<const Object> owner;
        bool bound = false;
        // Removed during a raise; dropped when the last raise ends.
        bool removed = false;

        bool Live() const { return !removed && (!bound || owner); }
    };

    struct Core final : detail::SignalCore {
        std::vector<Entry> entries;
        Token lastToken = 0;
        // Bound listeners; while none, nothing is checked for dead owners.
        size_t owned = 0;
        // Raises walking the list now (a raise inside a raise counts twice).
        int walking = 0;
        // Listeners marked removed during a raise, to drop when it ends.
        bool marked = false;

        Core() = default;
        // A copy (of a signal being raised, too) holds the live listeners, walked by no raise.
        Core(const Core& other) : lastToken(other.lastToken) {
            for (const Entry& e : other.entries) {
                if (!e.Live()) continue;
                entries.push_back(e);
                if (e.bound) ++owned;
            }
        }
        Core& operator=(const Core&) = delete;

        bool Remove(Token token) override {
            auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == token; });
            if (it == entries.end() || it->removed) return false;
            Erase(it);
            return true;
        }
        bool Has(Token token) const override {
            return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == token && !e.removed; });
        }
        void Erase(typename std::vector<Entry>::iterator it) {
            if (walking > 0) {
                it->removed = true;
                marked = true;
                return;
            }
            if (it->bound) --owned;
            entries.erase(it);
        }
        void Clear() {
            if (walking > 0) {
                for (Entry& e : entries) e.removed = true;
                marked = !entries.empty();
                return;
            }
            entries.clear();
            owned = 0;
        }
        void Prune() {
            if (walking > 0 || (owned == 0 && !marked)) return;
            std::erase_if(entries, [](const Entry& e) { return !e.Live(); });
            owned = static_cast<size_t>(
                std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.bound; }));
            marked = false;
        }
    };

    // Counts a raise for its whole walk, ended by a return or a throw alike.
    class Walk {
    public:
        explicit Walk(Core& core) : core_(core) { ++core_.walking; }
        ~Walk() {
            if (--core_.walking == 0 && core_.marked) core_.Prune();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Core& core_;
    };

    Token Insert(Handler handler, SignalKey key, const Object* owner) {
        if (!core_) core_ = std::make_shared<Core>();
        core_->Prune();
        const Token token = ++core_->lastToken;
        core_->entries.push_back({token, key, std::make_shared<Handler>(std::move(handler)), Ref<const Object>(owner),
                                  owner != nullptr, false});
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
