#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvyn::TessaraSdk {

// An event of the SDK bridge whose listeners may be added and removed from any thread: the
// new list is built aside and swapped in with a compare-and-exchange, retried while another
// thread changed it in between. Raising walks the list it finds, so a listener removed
// meanwhile may still hear that one raise. Starts empty, so raising never fails.
template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Listener listener) {
        const Token token = _nextToken.fetch_add(1) + 1;
        auto current = _listeners.load();
        while (true) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->emplace_back(token, listener);
            if (_listeners.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return token;
        }
    }

    void Remove(Token token) {
        auto current = _listeners.load();
        while (true) {
            auto next = std::make_shared<List>(current ? *current : List{});
            std::erase_if(*next, [token](const auto& entry) { return entry.first == token; });
            if (_listeners.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners.load();
        if (!listeners) return;
        for (const auto& entry : *listeners) entry.second(args...);
    }

    size_t Count() const {
        const auto listeners = _listeners.load();
        return listeners ? listeners->size() : 0;
    }

private:
    using List = std::vector<std::pair<Token, Listener>>;
    std::atomic<std::shared_ptr<const List>> _listeners;
    std::atomic<Token> _nextToken{0};
};

}  // namespace Orvyn::TessaraSdk
