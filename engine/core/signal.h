#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies a listener for "remove the first equal listener" and duplicate checks: the
// object that listens and a tag for which of its methods it is.
struct SignalKey {
    const void* owner = nullptr;
    uintptr_t tag = 0;
    bool operator==(const SignalKey&) const = default;
    explicit operator bool() const { return owner != nullptr || tag != 0; }
};

// A multicast delegate. Add returns a token for removal. Invoke walks a snapshot, so a
// listener may add or remove listeners (itself included) while the signal is raised;
// a listener removed during the walk is not called afterwards.
template <class... Args>
class Signal {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Token Add(Handler handler, SignalKey key = {}) {
        Token token = ++lastToken_;
        entries_.push_back({token, key, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    bool Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes the first listener added with this key.
    bool RemoveFirst(SignalKey key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->key == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool Contains(SignalKey key) const {
        for (const auto& e : entries_)
            if (e.key == key) return true;
        return false;
    }

    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        std::vector<Entry> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!StillListening(e.token)) continue;
            (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        Token token;
        SignalKey key;
        std::shared_ptr<Handler> handler;
    };

    bool StillListening(Token token) const {
        for (const auto& e : entries_)
            if (e.token == token) return true;
        return false;
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace Engine
