#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Orvyn::Persistence {

// One connectivity query. The checker answers it once: IsDone and IsConnectionAvailable are
// set, then the callback runs, but only while the object that asked is still alive (a query
// from a destroyed or never-named source is answered silently). Queries are shared objects
// compared by identity, so the same query queued twice is answered once.
class InternetCheckHandle {
public:
    using Callback = std::function<void(InternetCheckHandle&)>;

    InternetCheckHandle(Engine::Ref<Engine::Object> sourceObject, Callback onCheckDone, bool showPopup)
        : sourceObject_(std::move(sourceObject)), onCheckDone_(std::move(onCheckDone)), showPopup_(showPopup) {}

    static std::shared_ptr<InternetCheckHandle> Make(Engine::Ref<Engine::Object> sourceObject, Callback onCheckDone,
                                                     bool showPopup) {
        return std::make_shared<InternetCheckHandle>(std::move(sourceObject), std::move(onCheckDone), showPopup);
    }

    bool IsConnectionAvailable() const { return isConnectionAvailable_; }
    const Engine::Ref<Engine::Object>& SourceObject() const { return sourceObject_; }
    const Callback& OnCheckDone() const { return onCheckDone_; }
    // Whether a failed check answered to this query shows the network error popup.
    bool ShowPopup() const { return showPopup_; }
    bool IsDone() const { return isDone_; }

    void SetConnectionStatus(bool status) {
        isConnectionAvailable_ = status;
        isDone_ = true;
    }

    bool Equals(const InternetCheckHandle& other) const { return this == &other; }

private:
    Engine::Ref<Engine::Object> sourceObject_;
    Callback onCheckDone_;
    bool showPopup_ = false;
    bool isConnectionAvailable_ = false;
    bool isDone_ = false;
};

using InternetCheckHandlePtr = std::shared_ptr<InternetCheckHandle>;

}  // namespace Orvyn::Persistence
