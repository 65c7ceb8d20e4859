#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform::Sdk {

class NativeObject;
using NativeObjectRef = std::shared_ptr<NativeObject>;

// The kinds a value may have when it crosses to the SDK's classes: the argument kinds of
// the SDK's methods, and their results.
enum class NativeKind { Void, String, Int, Long, Double, Bool, Object };

// One argument or result. Strings as they are, numbers boxed by their width, objects (the
// activity, a callback proxy, a JSON object, an SDK singleton) by handle; an empty handle is
// the null object.
using NativeValue = std::variant<std::monostate, std::string, int32_t, int64_t, double, bool, NativeObjectRef>;
using NativeArgs = std::vector<NativeValue>;

NativeKind KindOf(const NativeValue& value);
const char* NativeKindName(NativeKind kind);
// "(Ljava/lang/String;I)Z"-style text of a method's kinds, for error messages.
std::string SignatureText(const std::vector<NativeKind>& params, NativeKind result);
// The argument as a log would show it: strings as they are, "true"/"false", numbers in
// invariant form, objects by class name, "null".
std::string DescribeValue(const NativeValue& value);

// An error raised on the SDK's side of the bridge (an unknown class or method, a signature
// that matches no method, an exception thrown by the SDK's code). The game's wrappers catch
// it apart from every other exception, and write a separate line for it.
class NativeException : public std::runtime_error {
public:
    // `javaClass` is the SDK side's exception class ("java.lang.NoSuchMethodError").
    NativeException(std::string javaClass, const std::string& detail)
        : std::runtime_error(javaClass + ": " + detail), javaClass_(std::move(javaClass)) {}
    const std::string& JavaClass() const { return javaClass_; }

private:
    std::string javaClass_;
};

template <class R>
constexpr NativeKind KindFor() {
    if constexpr (std::is_void_v<R>) return NativeKind::Void;
    else if constexpr (std::is_same_v<R, std::string>) return NativeKind::String;
    else if constexpr (std::is_same_v<R, int32_t>) return NativeKind::Int;
    else if constexpr (std::is_same_v<R, int64_t>) return NativeKind::Long;
    else if constexpr (std::is_same_v<R, double>) return NativeKind::Double;
    else if constexpr (std::is_same_v<R, bool>) return NativeKind::Bool;
    else if constexpr (std::is_same_v<R, NativeObjectRef>) return NativeKind::Object;
    else static_assert(sizeof(R) == 0, "not a kind the bridge carries");
}

// Unboxes a result whose kind the callee has already matched to R.
template <class R>
R Unbox(NativeValue value) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, NativeObjectRef>) {
        if (auto* object = std::get_if<NativeObjectRef>(&value)) return std::move(*object);
        return nullptr;
    } else {
        if (auto* held = std::get_if<R>(&value)) return std::move(*held);
        throw NativeException("java.lang.ClassCastException", std::string("the result is not of kind ") +
                                                                  NativeKindName(KindFor<R>()));
    }
}

// An object on the SDK's side of the bridge, or a game object handed to it (a proxy). Its
// methods are called by name; the result kind the caller asks for is part of the method's
// signature, as on the other side.
class NativeObject : public std::enable_shared_from_this<NativeObject> {
public:
    virtual ~NativeObject() = default;

    virtual const std::string& ClassName() const = 0;
    // Its class, or an interface it implements.
    virtual bool IsInstanceOf(std::string_view classOrInterface) const { return ClassName() == classOrInterface; }

    // Throws NativeException for a method it does not have with these kinds.
    virtual NativeValue Invoke(std::string_view method, const NativeArgs& args, NativeKind result) = 0;

    template <class R = void>
    R Call(std::string_view method, NativeArgs args = {}) {
        return Unbox<R>(Invoke(method, args, KindFor<R>()));
    }
};

}  // namespace Platform::Sdk
