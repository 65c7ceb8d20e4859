#include <gtest/gtest.h>

#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/native_bridge.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"
#include "recording_proxy.h"

namespace {

using namespace Platform::Sdk;

class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Services::SetSdk(std::make_shared<EmbeddedSdk>()); }
    void TearDown() override { Platform::Services::Reset(); }
};

// The kind of error each call meets: the wrappers log the two kinds apart.
TEST_F(NativeBridgeTest, UnknownClassesMethodsAndSignaturesThrowFromTheSdkSide) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* javaClass;
    };
    auto experiments = NativeClass(SdkClasses::kExperimentManager).CallStatic<NativeObjectRef>("getInstance");
    ASSERT_TRUE(experiments);
    // The kinds of the arguments and of the result are part of the lookup. getChosenVariantForGame
    // exists, but with an int32_t as its second argument, or with a string asked for as its
    // result, it fails with the same NoSuchMethodError as a name that does not exist.
    const Case cases[] = {
        {"unknown class", [] { NativeClass("com.ads.sdk.Nothing").CallStatic<NativeObjectRef>("getInstance"); },
         "java.lang.ClassNotFoundException"},
        {"unknown static", [] { NativeClass(SdkClasses::kSdkManager).CallStatic<int32_t>("getVersion"); },
         "java.lang.NoSuchMethodError"},
        {"unknown method", [&] { experiments->Call<int32_t>("getVariant", {std::string("x")}); }, "java.lang.NoSuchMethodError"},
        {"argument kinds", [&] { experiments->Call<int32_t>("getChosenVariantForGame", {std::string("x"), int32_t{1}}); },
         "java.lang.NoSuchMethodError"},
        {"result kind", [&] { experiments->Call<std::string>("getChosenVariantForGame", {std::string("x"), std::string()}); },
         "java.lang.NoSuchMethodError"},
        {"new without constructor", [] { NativeClass(SdkClasses::kSdkManager).New(); }, "java.lang.InstantiationException"},
    };
    // ADD_FAILURE does not throw, so a case that fails is reported by name and the loop goes on to
    // the next.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const NativeException& e) {
            EXPECT_EQ(e.JavaClass(), c.javaClass) << c.what;
        }
    }
}

// Both proxies are the same C++ type and differ only in the interface name they report, so it is
// ClassName that decides whether the object is accepted. The refused call leaves the manager able
// to take the right one.
TEST_F(NativeBridgeTest, ObjectParametersMustBeOfTheInterfaceTheMethodTakes) {
    auto manager = NativeClass(SdkClasses::kSdkManager).CallStatic<NativeObjectRef>("getInstance");
    auto activity = NativeClass(NativeRuntime::kPlayerClass).CallStatic<NativeObjectRef>("currentActivity");
    ASSERT_TRUE(activity);
    auto wrongCallbacks = std::make_shared<RecordingProxy>(SdkClasses::kMediationCallbacks);
    EXPECT_THROW(manager->Call("initialiseManager", {activity, wrongCallbacks, std::string("1.50.12"), std::string()}),
                 NativeException);
    auto callbacks = std::make_shared<RecordingProxy>(SdkClasses::kGameCallbacks);
    EXPECT_NO_THROW(manager->Call("initialiseManager", {activity, callbacks, std::string("1.50.12"), std::string()}));
}

TEST_F(NativeBridgeTest, JsonObjectKeepsPutMembersInOrderWithTheirKinds) {
    auto json = NativeClass(NativeRuntime::kJsonObjectClass).New();
    // The key is put twice, first as 0 and then as 42: the second replaces the value in place, so
    // there are two members, not three, and installTimestamp stays ahead of test_mode.
    json->Call("put", {std::string("installTimestamp"), int64_t{0}});
    json->Call("put", {std::string("test_mode"), false});
    json->Call<NativeObjectRef>("put", {std::string("installTimestamp"), int64_t{42}});
    auto* object = dynamic_cast<NativeJsonObject*>(json.get());
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->Members().size(), 2u);
    EXPECT_EQ(object->Members()[0].first, "installTimestamp");
    EXPECT_EQ(std::get<int64_t>(object->Members()[0].second), 42);
    EXPECT_EQ(KindOf(*object->Find("test_mode")), NativeKind::Bool);
}

}  // namespace
