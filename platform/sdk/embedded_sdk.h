#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/embedded_sdk_options.h"
#include "platform/sdk/native_bridge.h"

namespace Platform::Sdk {

class EmbeddedLeaderboard;

// The in-house SDK's side of the bridge, written here in place of its classes: each class
// has a static "getInstance" giving one long-lived object whose methods the game calls by
// name. Calls are answered synchronously, also before the manager's initialisation (with
// what the SDK knows then); everything the SDK reports back (its init record, tracking
// fractions, advert events and revenue) reaches the game's callback objects later, on the
// SDK's own thread. What it sends, how adverts behave and which calls fail come from the
// options ("sdk" in platform.json).
class EmbeddedSdk final : public NativeRuntime {
public:
    EmbeddedSdk();
    explicit EmbeddedSdk(EmbeddedSdkOptions options);
    ~EmbeddedSdk() override;

    // The calls that reached an SDK object, oldest first, as "Class.method(arg, arg)" with the
    // class's last name segment and the arguments as DescribeValue gives them: the last
    // kKeptCalls of them, as a long walk runs with this SDK for as long as it plays. None when
    // the options keep no calls (the shipped game's).
    static constexpr size_t kKeptCalls = 1000;
    std::vector<std::string> Calls() const;
    void ClearCalls();
    // Waits until the SDK thread has nothing queued (tests).
    bool WaitIdle(double timeoutSeconds = 5.0) const;
    // Waits until the SDK thread has run its due work (tests stepping frames); false only when
    // the generous limit passed, which the caller fails on.
    bool WaitUntilIdle(double limitSeconds = 60.0) const;

    // What the SDK learns while the game runs.
    void SetExperimentVariant(const std::string& name, int variant);
    void SetRuntimeData(const std::string& name, const std::string& value);
    void SetFailure(const std::string& key, std::optional<FailureKind> kind);

    // Calls a method of the game's callback object (the one handed to "initialiseManager",
    // or to "initialiseMediationSDK") on the SDK thread after the callback latency; dropped
    // when none was handed over yet. For SDK features that report on their own schedule.
    void SendGameCallback(std::string method, NativeArgs args);
    void SendMediationCallback(std::string method, NativeArgs args);

    // The leaderboard module (tests and the developer tools drive its states).
    EmbeddedLeaderboard& Leaderboard() const;

    // Shared by the SDK's objects; outlives none of them on purpose (they hold it weakly).
    struct Core;

private:
    void DefineSdkClasses();
    void DefineSdkClass(const char* name, const std::shared_ptr<TableObject>& instance);
    std::shared_ptr<TableObject> MakeManager();
    std::shared_ptr<TableObject> MakeMediation();
    std::shared_ptr<TableObject> MakeRecorder(const char* className);

    std::shared_ptr<Core> core_;
    std::shared_ptr<EmbeddedLeaderboard> leaderboard_;
};

}  // namespace Platform::Sdk
