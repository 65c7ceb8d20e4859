#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/native_value.h"

namespace Platform::Sdk {

// One parameter of a method: its kind and, for objects, the class or interface the
// argument must be an instance of (empty: any object, or null).
struct NativeParam {
    NativeKind kind = NativeKind::String;
    std::string objectClass;

    NativeParam(NativeKind k) : kind(k) {}  // NOLINT(google-explicit-constructor)
    NativeParam(NativeKind k, std::string cls) : kind(k), objectClass(std::move(cls)) {}
};

// The methods of a class or object by name, overloads told apart by their kinds, as the
// other side resolves them: a call whose argument kinds or result kind match no overload
// is a NoSuchMethodError, never a conversion.
class NativeMethods {
public:
    using Body = std::function<NativeValue(const NativeArgs&)>;

    NativeMethods& Add(std::string name, std::vector<NativeParam> params, NativeKind result, Body body);

    bool Has(std::string_view name) const;
    // `owner` names the class in the error texts.
    NativeValue Invoke(std::string_view owner, std::string_view method, const NativeArgs& args,
                       NativeKind result) const;

private:
    struct Overload {
        std::vector<NativeParam> params;
        NativeKind result;
        Body body;
    };
    static bool Matches(const Overload& overload, const NativeArgs& args, NativeKind result);

    std::map<std::string, std::vector<Overload>, std::less<>> methods_;
};

// An object whose methods are a table: the SDK's singletons, the JSON object, the activity.
class TableObject : public NativeObject {
public:
    TableObject(std::string className, std::vector<std::string> interfaces = {})
        : className_(std::move(className)), interfaces_(std::move(interfaces)) {}

    const std::string& ClassName() const override { return className_; }
    bool IsInstanceOf(std::string_view classOrInterface) const override;
    NativeValue Invoke(std::string_view method, const NativeArgs& args, NativeKind result) override;

    NativeMethods& Methods() { return methods_; }

private:
    std::string className_;
    std::vector<std::string> interfaces_;
    NativeMethods methods_;
};

// A game object that implements one of the SDK's callback interfaces. The SDK calls its
// methods by name on its own threads; the game's subclass lists them with On() in its
// constructor. A name or kinds it does not list throw back to the caller, as an unknown
// method of a proxy does on the other side.
class NativeProxy : public NativeObject {
public:
    explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

    const std::string& ClassName() const override { return interfaceName_; }
    NativeValue Invoke(std::string_view method, const NativeArgs& args, NativeKind result) override {
        return methods_.Invoke(interfaceName_, method, args, result);
    }

protected:
    // A callback without result.
    void On(std::string name, std::vector<NativeParam> params, std::function<void(const NativeArgs&)> body);

private:
    std::string interfaceName_;
    NativeMethods methods_;
};

// Reads argument i of a call whose kinds the method table has already checked.
template <class T>
T Arg(const NativeArgs& args, size_t i) {
    return Unbox<T>(args.at(i));
}

}  // namespace Platform::Sdk
