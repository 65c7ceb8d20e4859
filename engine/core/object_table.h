#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Object;

namespace detail {

// Every engine object owns one slot for as long as its memory lives. A handle keeps the
// slot and the generation it saw; destruction bumps the generation, so every handle to the
// object tests false from then on, and a reused slot never revives an old handle.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

class ObjectTable {
public:
    ObjectTable() {
        // Slot 0 is the null handle: its generation never matches a default handle's 0.
        slots_.push_back({nullptr, 0xFFFFFFFFu});
    }

    uint32_t Acquire(Object* object, uint32_t& generation) {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        slots_[slot].object = object;
        generation = slots_[slot].generation;
        return slot;
    }

    void Invalidate(uint32_t slot) {
        ++slots_[slot].generation;
        if (slots_[slot].generation == 0xFFFFFFFFu || slots_[slot].generation == 0) slots_[slot].generation = 1;
    }

    void Release(uint32_t slot) {
        slots_[slot].object = nullptr;
        free_.push_back(slot);
    }

    bool Alive(uint32_t slot, uint32_t generation) const { return slots_[slot].generation == generation; }
    const ObjectSlot* data() const { return slots_.data(); }
    size_t LiveCount() const { return slots_.size() - 1 - free_.size(); }

private:
    std::vector<ObjectSlot> slots_;
    std::vector<uint32_t> free_;
};

// Never destroyed: objects left in the runtime's scenes at exit are destroyed by the runtime's
// own static, which may be destroyed after this table whichever was made first.
inline ObjectTable& Objects() {
    static ObjectTable& table = *new ObjectTable();
    return table;
}

}  // namespace detail
}  // namespace Engine
