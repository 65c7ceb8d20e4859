#include "platform/sdk/native_methods.h"

#include <algorithm>

#include "engine/culture/culture.h"

namespace Platform::Sdk {

namespace {
const char* Descriptor(NativeKind kind) {
    switch (kind) {
        case NativeKind::Void: return "V";
        case NativeKind::String: return "Ljava/lang/String;";
        case NativeKind::Int: return "I";
        case NativeKind::Long: return "J";
        case NativeKind::Double: return "D";
        case NativeKind::Bool: return "Z";
        case NativeKind::Object: return "Ljava/lang/Object;";
    }
    return "?";
}
}  // namespace

NativeKind KindOf(const NativeValue& value) {
    switch (value.index()) {
        case 1: return NativeKind::String;
        case 2: return NativeKind::Int;
        case 3: return NativeKind::Long;
        case 4: return NativeKind::Double;
        case 5: return NativeKind::Bool;
        case 6: return NativeKind::Object;
        default: return NativeKind::Void;
    }
}

const char* NativeKindName(NativeKind kind) {
    switch (kind) {
        case NativeKind::Void: return "void";
        case NativeKind::String: return "string";
        case NativeKind::Int: return "int";
        case NativeKind::Long: return "long";
        case NativeKind::Double: return "double";
        case NativeKind::Bool: return "boolean";
        case NativeKind::Object: return "object";
    }
    return "?";
}

std::string SignatureText(const std::vector<NativeKind>& params, NativeKind result) {
    std::string text = "(";
    for (NativeKind kind : params) text += Descriptor(kind);
    return text + ")" + Descriptor(result);
}

std::string DescribeValue(const NativeValue& value) {
    using Engine::Culture;
    switch (KindOf(value)) {
        case NativeKind::String: return std::get<std::string>(value);
        case NativeKind::Int: return Culture::FormatInteger(std::get<int32_t>(value));
        case NativeKind::Long: return Culture::FormatInteger(std::get<int64_t>(value));
        case NativeKind::Double: return Culture::FormatDouble(std::get<double>(value));
        case NativeKind::Bool: return std::get<bool>(value) ? "true" : "false";
        case NativeKind::Object: {
            const auto& object = std::get<NativeObjectRef>(value);
            return object ? "<" + object->ClassName() + ">" : "null";
        }
        case NativeKind::Void: break;
    }
    return "null";
}

NativeMethods& NativeMethods::Add(std::string name, std::vector<NativeParam> params, NativeKind result, Body body) {
    methods_[std::move(name)].push_back({std::move(params), result, std::move(body)});
    return *this;
}

bool NativeMethods::Has(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool NativeMethods::Matches(const Overload& overload, const NativeArgs& args, NativeKind result) {
    if (overload.result != result || overload.params.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const NativeParam& param = overload.params[i];
        const NativeKind kind = KindOf(args[i]);
        if (param.kind == NativeKind::Object) {
            // The null object fits every object parameter, as it does on the other side.
            if (kind == NativeKind::Void) continue;
            if (kind != NativeKind::Object) return false;
            const auto& object = std::get<NativeObjectRef>(args[i]);
            if (!param.objectClass.empty() && object && !object->IsInstanceOf(param.objectClass)) return false;
            continue;
        }
        if (param.kind != kind) return false;
    }
    return true;
}

NativeValue NativeMethods::Invoke(std::string_view owner, std::string_view method, const NativeArgs& args,
                                  NativeKind result) const {
    auto it = methods_.find(method);
    if (it != methods_.end()) {
        for (const Overload& overload : it->second)
            if (Matches(overload, args, result)) return overload.body(args);
    }
    std::vector<NativeKind> kinds;
    kinds.reserve(args.size());
    for (const auto& arg : args) kinds.push_back(KindOf(arg) == NativeKind::Void ? NativeKind::Object : KindOf(arg));
    throw NativeException("java.lang.NoSuchMethodError", "no method with name='" + std::string(method) +
                                                             "' signature='" + SignatureText(kinds, result) +
                                                             "' in class " + std::string(owner));
}

bool TableObject::IsInstanceOf(std::string_view classOrInterface) const {
    return className_ == classOrInterface ||
           std::find(interfaces_.begin(), interfaces_.end(), classOrInterface) != interfaces_.end();
}

NativeValue TableObject::Invoke(std::string_view method, const NativeArgs& args, NativeKind result) {
    return methods_.Invoke(className_, method, args, result);
}

void NativeProxy::On(std::string name, std::vector<NativeParam> params, std::function<void(const NativeArgs&)> body) {
    methods_.Add(std::move(name), std::move(params), NativeKind::Void, [body = std::move(body)](const NativeArgs& args) {
        body(args);
        return NativeValue{};
    });
}

}  // namespace Platform::Sdk
