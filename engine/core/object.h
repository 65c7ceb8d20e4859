#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object_table.h"

namespace Engine {

class GameObject;

// Base of everything the engine owns: scene objects, components, data assets. Holds the
// process-unique instance id and the slot that handles (Ref) check for liveness.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // False once the object was destroyed, even while its memory waits for the end of the frame.
    bool IsAlive() const { return !destroyed_; }

    uint32_t RefSlot() const { return slot_; }
    uint32_t RefGeneration() const { return generation_; }

protected:
    void SetOwnName(std::string name) { name_ = std::move(name); }
    // Makes every handle to this object test false. Idempotent.
    void InvalidateHandles();

private:
    friend class GameObject;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int32_t instanceId_ = 0;
    bool destroyed_ = false;
    std::string name_;
};

}  // namespace Engine
