#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/sdk/native_methods.h"

namespace Platform::Sdk {

// The other side of the bridge: classes by fully qualified name, each with its static
// methods and, where it can be made with `new`, a constructor. The embedded SDK defines its
// classes here; the runtime itself brings the JSON object ("org.json.JSONObject") and the
// player class that gives the current activity. Safe from any thread.
class NativeRuntime {
public:
    static constexpr const char* kJsonObjectClass = "org.json.JSONObject";
    static constexpr const char* kPlayerClass = "org.orvyn.engine.GamePlayer";
    static constexpr const char* kActivityClass = "android.app.Activity";

    using Constructor = std::function<NativeObjectRef(const NativeArgs&)>;

    NativeRuntime();
    virtual ~NativeRuntime() = default;
    NativeRuntime(const NativeRuntime&) = delete;
    NativeRuntime& operator=(const NativeRuntime&) = delete;

    // Replaces a class of that name.
    void DefineClass(std::string name, NativeMethods statics, Constructor constructor = {});
    void RemoveClass(std::string_view name);
    bool HasClass(std::string_view name) const;

    // Throw NativeException ("java.lang.ClassNotFoundException") for an unknown class.
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args,
                           NativeKind result) const;
    NativeObjectRef New(std::string_view className, const NativeArgs& args) const;

    // The application's activity, as the player class hands it out.
    NativeObjectRef CurrentActivity() const { return activity_; }

private:
    struct ClassDef {
        NativeMethods statics;
        Constructor constructor;
    };
    std::shared_ptr<const ClassDef> Find(std::string_view name) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const ClassDef>, std::less<>> classes_;
    NativeObjectRef activity_;
};

// The JSON object the bridge builds with "put": its members, in the order they were put.
// The SDK's code reads them back through these.
class NativeJsonObject final : public TableObject {
public:
    NativeJsonObject();
    const std::vector<std::pair<std::string, NativeValue>>& Members() const { return members_; }
    const NativeValue* Find(std::string_view key) const;

private:
    std::vector<std::pair<std::string, NativeValue>> members_;
};

// The game's handle to a class on the other side, by fully qualified name. Making one never
// fails; each call finds the class in the current runtime (Services::Sdk()) and throws
// NativeException when it is not there.
class NativeClass {
public:
    explicit NativeClass(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    template <class R = void>
    R CallStatic(std::string_view method, NativeArgs args = {}) const {
        return Unbox<R>(CallStaticValue(method, args, KindFor<R>()));
    }
    NativeValue CallStaticValue(std::string_view method, const NativeArgs& args, NativeKind result) const;
    // `new` of the class with these constructor arguments.
    NativeObjectRef New(NativeArgs args = {}) const;

private:
    std::string name_;
};

}  // namespace Platform::Sdk
