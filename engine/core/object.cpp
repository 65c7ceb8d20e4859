#include "engine/core/object.h"

#include <limits>

namespace Engine {

namespace {
int32_t NextInstanceId() {
    static int32_t next = 0;
    // Wraps past the 32-bit range only after two billion objects; skip 0, the "none" id.
    if (next == std::numeric_limits<int32_t>::max()) next = 0;
    return ++next;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {
    slot_ = detail::Objects().Acquire(this, generation_);
}

Object::~Object() {
    InvalidateHandles();
    detail::Objects().Release(slot_);
}

void Object::InvalidateHandles() {
    if (destroyed_) return;
    destroyed_ = true;
    detail::Objects().Invalidate(slot_);
}

}  // namespace Engine
