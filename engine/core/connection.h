#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

namespace detail {
// The listener list of a signal, shared with its connections: a connection that outlives
// its signal finds the list gone (or emptied) instead of dangling.
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual bool Remove(uint64_t token) = 0;
    virtual bool Has(uint64_t token) const = 0;
};
}  // namespace detail

// A handle to one listener of a signal. Copyable; it does not keep the listener (or the
// signal) alive, and disconnecting after the signal died is a no-op.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, uint64_t token) : core_(std::move(core)), token_(token) {}

    // True when the listener was still there.
    bool Disconnect() {
        std::shared_ptr<detail::SignalCore> core = core_.lock();
        core_.reset();
        return core && core->Remove(token_);
    }
    bool Connected() const {
        std::shared_ptr<detail::SignalCore> core = core_.lock();
        return core && core->Has(token_);
    }
    uint64_t token() const { return token_; }

private:
    std::weak_ptr<detail::SignalCore> core_;
    uint64_t token_ = 0;
};

// Disconnects its listener when it goes out of scope, for a listener whose captures live
// exactly as long as the holder.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(other.Release()) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = other.Release();
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    bool Disconnect() { return connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }
    // Gives up the duty to disconnect.
    Connection Release() { return std::exchange(connection_, Connection()); }

private:
    Connection connection_;
};

}  // namespace Engine
