#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

// What a tween is known by for Tweens::Kill, Complete, IsTweening and friends: a number, a
// text, or an object or other address. An engine object matches only while it is alive,
// so an object made later at the same address never answers for a dead one's tweens.
// Also what those calls take as "target or id": an object matches tweens with that target
// as well as tweens with that id.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    // Any integer or enumeration (bool excepted).
    template <class N>
        requires(std::is_integral_v<N> && !std::is_same_v<N, bool>) || std::is_enum_v<N>
    TweenId(N number) : kind_(Kind::Number), number_(static_cast<int64_t>(number)) {}
    TweenId(const char* text) : kind_(text ? Kind::Text : Kind::None), text_(text ? text : "") {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(const Object* object) : kind_(object ? Kind::Address : Kind::None), address_(object), object_(object) {
        isObject_ = object != nullptr;
    }
    TweenId(const void* address) : kind_(address ? Kind::Address : Kind::None), address_(address) {}
    template <class T>
    TweenId(const Ref<T>& ref) : TweenId(ref.get()) {}

    bool empty() const { return kind_ == Kind::None; }
    // The address form (an object or a pointer), nullptr otherwise.
    const void* address() const { return kind_ == Kind::Address ? address_ : nullptr; }
    // False for an object that has been destroyed since.
    bool live() const { return !isObject_ || static_cast<bool>(object_); }

    bool Matches(const TweenId& other) const {
        if (kind_ != other.kind_ || kind_ == Kind::None) return false;
        switch (kind_) {
            case Kind::Number: return number_ == other.number_;
            case Kind::Text: return text_ == other.text_;
            default: return address_ == other.address_ && live() && other.live();
        }
    }

private:
    enum class Kind : uint8_t { None, Number, Text, Address };
    Kind kind_ = Kind::None;
    bool isObject_ = false;
    int64_t number_ = 0;
    std::string text_;
    const void* address_ = nullptr;
    Ref<const Object> object_;
};

}  // namespace Engine
