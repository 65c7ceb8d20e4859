#include "engine/core/object.h"

#include <limits>

#include "engine/core/instance_ids.h"

namespace Engine {

namespace {
int32_t gNewestInstanceId = 0;

int32_t NextInstanceId() {
    // Wraps past the 32-bit range only after two billion objects; skip 0, the "none" id.
    if (gNewestInstanceId == std::numeric_limits<int32_t>::max()) gNewestInstanceId = 0;
    return ++gNewestInstanceId;
}
}  // namespace

int32_t detail::NewestInstanceId() { return gNewestInstanceId; }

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
