#include "platform/sdk/native_bridge.h"

#include "platform/services.h"

namespace Platform::Sdk {

namespace {
NativeException ClassNotFound(std::string_view name) {
    return NativeException("java.lang.ClassNotFoundException", std::string(name));
}
}  // namespace

NativeJsonObject::NativeJsonObject() : TableObject(NativeRuntime::kJsonObjectClass) {
    // put returns the object itself on the other side; callers here ignore it, so every
    // kind is offered with an object result and without one.
    for (NativeKind kind : {NativeKind::String, NativeKind::Int, NativeKind::Long, NativeKind::Double, NativeKind::Bool,
                            NativeKind::Object}) {
        auto put = [this](const NativeArgs& args) {
            const std::string& key = std::get<std::string>(args[0]);
            for (auto& member : members_) {
                if (member.first == key) {
                    member.second = args[1];
                    return;
                }
            }
            members_.emplace_back(key, args[1]);
        };
        Methods().Add("put", {NativeKind::String, kind}, NativeKind::Void, [put](const NativeArgs& args) {
            put(args);
            return NativeValue{};
        });
        Methods().Add("put", {NativeKind::String, kind}, NativeKind::Object, [this, put](const NativeArgs& args) {
            put(args);
            return NativeValue{shared_from_this()};
        });
    }
}

const NativeValue* NativeJsonObject::Find(std::string_view key) const {
    for (const auto& member : members_)
        if (member.first == key) return &member.second;
    return nullptr;
}

NativeRuntime::NativeRuntime() : activity_(std::make_shared<TableObject>(kActivityClass)) {
    DefineClass(kJsonObjectClass, {}, [](const NativeArgs& args) -> NativeObjectRef {
        if (!args.empty())
            throw NativeException("java.lang.NoSuchMethodError", "only the empty constructor of org.json.JSONObject is offered");
        return std::make_shared<NativeJsonObject>();
    });
    NativeMethods player;
    player.Add("currentActivity", {}, NativeKind::Object, [activity = activity_](const NativeArgs&) { return NativeValue{activity}; });
    DefineClass(kPlayerClass, std::move(player));
}

void NativeRuntime::DefineClass(std::string name, NativeMethods statics, Constructor constructor) {
    auto def = std::make_shared<ClassDef>(ClassDef{std::move(statics), std::move(constructor)});
    std::lock_guard lock(mutex_);
    classes_.insert_or_assign(std::move(name), std::move(def));
}

void NativeRuntime::RemoveClass(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = classes_.find(name); it != classes_.end()) classes_.erase(it);
}

bool NativeRuntime::HasClass(std::string_view name) const { return Find(name) != nullptr; }

std::shared_ptr<const NativeRuntime::ClassDef> NativeRuntime::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

NativeValue NativeRuntime::CallStatic(std::string_view className, std::string_view method, const NativeArgs& args,
                                      NativeKind result) const {
    auto def = Find(className);
    if (!def) throw ClassNotFound(className);
    // Outside the lock: a static method may call back into the runtime.
    return def->statics.Invoke(className, method, args, result);
}

NativeObjectRef NativeRuntime::New(std::string_view className, const NativeArgs& args) const {
    auto def = Find(className);
    if (!def) throw ClassNotFound(className);
    if (!def->constructor)
        throw NativeException("java.lang.InstantiationException", std::string(className) + " cannot be made with new");
    return def->constructor(args);
}

NativeValue NativeClass::CallStaticValue(std::string_view method, const NativeArgs& args, NativeKind result) const {
    return Services::Sdk()->CallStatic(name_, method, args, result);
}

NativeObjectRef NativeClass::New(NativeArgs args) const { return Services::Sdk()->New(name_, args); }

}  // namespace Platform::Sdk
