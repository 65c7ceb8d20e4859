#pragma once

#include <functional>
#include <utility>

namespace Orvyn::Foundation::detail {

// Lives in an asset routine's frame. A routine stops without finishing when its component
// is destroyed or its object deactivated, or the engine is reset; the guard then ends the
// handle as failed, so a caller polling it is not left waiting for ever. The action checks
// whether the handle is still open; on a normal end it finds it done and does nothing.
class StoppedOperationGuard {
public:
    explicit StoppedOperationGuard(std::function<void()> onStopped) : onStopped_(std::move(onStopped)) {}
    ~StoppedOperationGuard() {
        if (!onStopped_) return;
        try {
            onStopped_();
        } catch (...) {
            // A destructor must not throw; the handle has been marked before anything that can.
        }
    }
    StoppedOperationGuard(const StoppedOperationGuard&) = delete;
    StoppedOperationGuard& operator=(const StoppedOperationGuard&) = delete;

private:
    std::function<void()> onStopped_;
};

}  // namespace Orvyn::Foundation::detail
