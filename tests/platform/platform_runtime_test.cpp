#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "platform/cloud/cloud_service.h"
#include "platform/http/http_client.h"
#include "platform/http/local_backend.h"
#include "platform/platform_runtime.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/native_bridge.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

using namespace Platform;

TEST_F(EngineTest, PlatformRuntimeStartsTheBackendAndReadsServiceSwitches) {
    Engine::ScopedTempDataPath data;
    ASSERT_TRUE(Engine::Files::WriteAllText(data.Path() / "platform.json", R"({"cloud": {"unavailable": true, "latencyFrames": "x"},
                                                                            "sdk": {"runtimes": {"r": "from settings"}}})"));
    PlatformRuntime::Options options;
    options.dataDir = data.Path();
    {
        PlatformRuntime runtime(options);
        ASSERT_NE(runtime.backend(), nullptr);
        ASSERT_NE(Services::Http(), nullptr);
        ASSERT_NE(Services::RemoteConfig(), nullptr);

        // The connectivity check goes to the loopback backend.
        auto op = Services::Http()->Head(runtime.backend()->ConnectivityUrl(), 5);
        for (int i = 0; i < 500 && !op->IsDone(); ++i) {
            Engine::Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(op->IsDone());
        EXPECT_TRUE(op->Response().headers.Get("Date").has_value());

        // "unavailable" from the settings: every cloud call fails as with the network down.
        bool failed = false;
        LoginWithCustomIdRequest request;
        request.customId = "device-1";
        request.createAccount = true;
        Services::Cloud()->LoginWithCustomId(
            request, [](const LoginResult&) {}, [&](const CloudError& e) { failed = e.kind == CloudErrorKind::ConnectionError; });
        Engine::StepFrames(3);
        EXPECT_TRUE(failed);

        // The in-house SDK's stand-in answers with the values of its section.
        auto runtimes = Sdk::NativeClass(Sdk::SdkClasses::kRuntimes).CallStatic<Sdk::NativeObjectRef>("getInstance");
        EXPECT_EQ(runtimes->Call<std::string>("getRuntimeDataForGame", {std::string("r")}), "from settings");
        // and, as the shipped game's, keeps no record of the calls it was made.
        auto sdk = std::dynamic_pointer_cast<Sdk::EmbeddedSdk>(Services::Sdk());
        ASSERT_NE(sdk, nullptr);
        EXPECT_TRUE(sdk->Calls().empty());
    }
    EXPECT_EQ(Services::Http(), nullptr);  // torn down with the runtime
}
