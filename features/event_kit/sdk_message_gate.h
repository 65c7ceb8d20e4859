#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/managers_initialized.h"

namespace Orvyn::MetaGame::EventKit {

// The readiness the gate's owners ask, under the name the event kit first gave it.
using IAllManagersInitialized = CoreGame::IAllManagersInitialized;

// The SDK-driven features' messages wait here until every manager is initialised: the SDK
// talks from its first moment, long before the features' managers and views can act on what
// it says. Of each kind only the latest waits (a newer status replaces the one not applied
// yet); once the game is ready they are applied in the order their kinds first arrived, and
// later messages go through at once. The owner pumps it once a frame; its probe usually asks
// CoreGame::IAllManagersInitialized (contracts/neighbours/managers_initialized.h).
class SdkMessageGate {
public:
    using Probe = std::function<bool()>;
    using Apply = std::function<void()>;

    explicit SdkMessageGate(Probe ready) : ready_(std::move(ready)) {}

    // At once when the game is ready and nothing waits; otherwise kept, replacing a waiting
    // message of the same kind.
    void Post(const std::string& kind, Apply apply);
    // Applies what waits when the game is ready; false while it is not.
    bool Pump();
    bool HasWaiting() const { return !waiting_.empty(); }
    bool IsWaiting(const std::string& kind) const;
    void Clear() { waiting_.clear(); }

private:
    struct Waiting {
        std::string kind;
        Apply apply;
    };
    bool Ready() const { return ready_ && ready_(); }

    Probe ready_;
    std::vector<Waiting> waiting_;
    bool pumping_ = false;
};

}  // namespace Orvyn::MetaGame::EventKit
