#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace Engine {

// Raised when a dead or null handle is dereferenced; the frame loop catches and logs it.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(const std::type_info& type, bool wasNull);
}

// A weak handle to an engine object (or to an interface of one). It tests false once the
// object is destroyed, exactly as a destroyed engine object compares equal to none, and
// can never dangle: dereferencing a dead handle raises DeadReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Bind(pointer); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : pointer_(other.pointer_), slot_(other.slot_), generation_(other.generation_) {}

    // The object, or nullptr when the handle is null or the object was destroyed.
    T* get() const noexcept {
        return detail::Objects().data()[slot_].generation == generation_ ? pointer_ : nullptr;
    }
    explicit operator bool() const noexcept { return get() != nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Equal when both name the same object, or both test false.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        const void* a = get();
        const void* b = other.get();
        if (!a || !b) return !a && !b;
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }
    bool operator==(const T* other) const noexcept { return get() == other; }

    void reset() { *this = Ref(); }

    // The slot and generation the handle names: the identity of its object, which outlives
    // the object itself (a dead handle still tells which object it named).
    uint32_t slot() const noexcept { return slot_; }
    uint32_t generation() const noexcept { return generation_; }
    bool Names(const Object* object) const noexcept {
        return object && slot_ == object->RefSlot() && generation_ == object->RefGeneration();
    }
    // A handle to an object that is already gone, keeping its identity: it tests false.
    static Ref Dead(uint32_t slot, uint32_t generation) {
        Ref r;
        r.slot_ = slot;
        r.generation_ = generation;
        return r;
    }

    // Exact-or-derived conversion; a null handle when the object is not a U.
    template <class U>
    Ref<U> As() const {
        T* p = get();
        if constexpr (std::is_base_of_v<U, T>) {
            return Ref<U>(p);
        } else {
            return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
        }
    }

private:
    template <class U>
    friend class Ref;

    void Bind(T* pointer) {
        if (!pointer) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = pointer;
        } else {
            object = dynamic_cast<const Object*>(pointer);
            if (!object) return;
        }
        if (!object->IsAlive()) return;
        pointer_ = pointer;
        slot_ = object->RefSlot();
        generation_ = object->RefGeneration();
    }

    T* Checked() const {
        if (T* p = get()) return p;
        detail::ThrowDeadReference(typeid(T), slot_ == 0);
    }

    T* pointer_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace Engine
