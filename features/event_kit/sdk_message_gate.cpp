#include "features/event_kit/sdk_message_gate.h"

#include <algorithm>

namespace Orvyn::MetaGame::EventKit {

void SdkMessageGate::Post(const std::string& kind, Apply apply) {
    if (!apply) return;
    if (waiting_.empty() && !pumping_ && Ready()) {
        apply();
        return;
    }
    auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.kind == kind; });
    if (same != waiting_.end()) same->apply = std::move(apply);
    else waiting_.push_back({kind, std::move(apply)});
}

bool SdkMessageGate::Pump() {
    if (pumping_ || !Ready()) return false;
    pumping_ = true;
    // An applied message may post another: it waits for the next pass of this loop, so that the
    // order of arrival holds.
    while (!waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        next.apply();
    }
    pumping_ = false;
    return true;
}

bool SdkMessageGate::IsWaiting(const std::string& kind) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.kind == kind; });
}

}  // namespace Orvyn::MetaGame::EventKit
