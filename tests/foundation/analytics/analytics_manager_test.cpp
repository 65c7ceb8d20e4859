/*
 * Runs an AnalyticsManager inside a small scene and compares what arrives at its sinks with
 * expected JSON lines and call lists. The manager reaches its adapters through pointers set by
 * hand, but it finds the build settings and the SDK handler through the scanned scene library, so
 * tests remove those two with DeCacheReference. Design, resource, progression and business events
 * share the Design stream, which makes its line order a record of call order. Key-value events
 * have a stream of their own, and attribution tokens go only to the scripted bridge. The streams
 * and framework state are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_detail.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_service_adapter.h"
#include "foundation/analytics/attribution_adapter.h"
#include "foundation/analytics/idfa_manager.h"
#include "foundation/analytics/social_event_adapter.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "platform/analytics/analytics_log.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

using namespace Orvyn::Foundation;
using Engine::LogLevel;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::KestrunFramework::FrameworkState;
using Orvyn::KestrunFramework::RootLibrary;
using Orvyn::KestrunFramework::StandardBehaviourLibrary;
using Platform::AnalyticsLog;
using Platform::AnalyticsStream;
using Json = Engine::JsonDetail::Json;

namespace {

// The scene scan makes this component available to the manager as the build settings. The flag
// starts false, so tests see the development log lines unless they switch it on.
struct DevSettings : CustomBehaviour, IDevelopmentManager {
    bool production = false;
    bool IsProductionBuild() const override { return production; }
};

// Notes each call with how many design events the service had heard by then.
struct SdkHandler : CustomBehaviour, ITessaraSdkAnalyticsHandler {
    // One text per call, such as "start 12 after 4": the call, its arguments, then the number of
    // Design lines already written.
    std::vector<std::string> calls;
    void OnLevelStart(int levelNo) override { Note("start " + std::to_string(levelNo)); }
    void OnLevelComplete(int levelNo, int timeToClearLevel, int score) override {
        Note("complete " + std::to_string(levelNo) + " " + std::to_string(timeToClearLevel) + " " + std::to_string(score));
    }
    // Reads the stream at the moment of the call, so the stored number proves order. "after 4" for
    // a level start means the line for that same start had not been written yet.
    void Note(const std::string& call) {
        calls.push_back(call + " after " + std::to_string(AnalyticsLog::Read(AnalyticsStream::Design).size()));
    }
};

// Keeps a null pair list apart from an empty one: null is noted as "without", an empty list as
// "with 0".
struct ScriptedKeyValueAdapter : CustomBehaviour, IKeyValueAnalyticsAdapter {
    std::vector<std::string> events;
    void Log_Event(std::string_view eventName, const KeyValuePairs* pairs) override {
        events.push_back(std::string(eventName) + (pairs ? " with " + std::to_string(pairs->size()) : " without"));
    }
};

// Copies each token into a string of its own, because a string_view may not outlive the call.
struct ScriptedAttribution : ITsSdkAttribution {
    std::vector<std::string> tokens;
    void TriggerCustomEvent(std::string_view token) override { tokens.emplace_back(token); }
};

// This record and the next have the same field names but different id types, a ComponentId here
// and plain text there. The resource events must accept both shapes.
struct EditorReward {
    ComponentId rewardId;
    int quantity = 0;
};
struct SavedReward {
    std::string rewardId;
    int quantity = 0;
};

// The two tokens differ, so the list of sent tokens shows which call produced which entry, and a
// search of the log can find either one.
const char* const kTutorialToken = "k3v9qx";
const char* const kPurchaseToken = "p7m2zt";

// The component pointers are borrowed from the game objects made in SetUp. They are not to be used
// after the scene has been torn down.
struct AnalyticsManagerTest : EngineTest {
    Engine::ScopedTempDataPath dataPath;
    AnalyticsManager* manager = nullptr;
    AttributionAdapter* attribution = nullptr;
    AnalyticsServiceAdapter* service = nullptr;
    DevSettings* settings = nullptr;
    SdkHandler* sdk = nullptr;
    // Ownership is shared with the adapter. The fixture's own share keeps the list of tokens
    // readable after a test has taken the bridge away from the adapter.
    std::shared_ptr<ScriptedAttribution> bridge = std::make_shared<ScriptedAttribution>();

    void SetUp() override {
        EngineTest::SetUp();
        FrameworkState::Reset();
        Platform::Services::Reset();
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        Engine::GameObject* analytics = Engine::GameObject::Create("Analytics");
        manager = analytics->AddComponent<AnalyticsManager>();
        attribution = analytics->AddComponent<AttributionAdapter>();
        service = analytics->AddComponent<AnalyticsServiceAdapter>();
        auto* social = analytics->AddComponent<SocialEventAdapter>();
        settings = Engine::GameObject::Create("Development")->AddComponent<DevSettings>();
        sdk = Engine::GameObject::Create("SDK")->AddComponent<SdkHandler>();
        // TrackIapTotalEvent takes no argument; this field is where its token comes from.
        attribution->_iapRevenue = kPurchaseToken;
        attribution->SetSdkAttribution(bridge);
        // Three adapters are wired here and keyValueAnalyticsAdapter is left unset. Key-value
        // events then land in the KeyValue stream, until a test wires an adapter of its own.
        manager->attributionAdapter = attribution;
        manager->analyticsServiceAdapter = service;
        manager->socialEventAdapter = social;
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes last, when the settings and the SDK handler already exist in the scene. A
        // component added after it would not be part of what this scan found.
        library->ScanScene();
    }
    // The scene goes first, while the services and the framework state its components may use are
    // still in place. The registry is cleared too, so the "Main" scene of one test does not carry
    // over into the next.
    void TearDown() override {
        EngineTest::TearDown();
        Platform::Services::Reset();
        FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    // Drops the "time" field, which differs from run to run, so that whole lines can be compared
    // for equality.
    static std::vector<Json> Lines(AnalyticsStream stream) {
        std::vector<Json> lines = AnalyticsLog::Read(stream);
        for (Json& line : lines) line.erase("time");
        return lines;
    }
    static size_t InfoLines(const Engine::LogCapture& log) { return log.Count(LogLevel::Info); }
};

}  // namespace

TEST_F(AnalyticsManagerTest, EventsReachTheirSinksWithTheirParameters) {
    // The call without a value must give a line with no "value" field at all, not one holding
    // zero.
    manager->NodeBaseEvent("TutorialStep_Start:FTUE:1");
    manager->NodeBaseEvent("Booster_Used", 2.5f);
    // Amounts such as 2.5, 40 and 0.5 are exact in binary, so the floats equal the JSON doubles
    // without a tolerance.
    manager->ResourceEvent_Source("Coin", 40.0f, "Feature", "XP System");
    manager->ResourceEvent_Sink("Gem", 0.5f, "Shop", "Energy");
    manager->ProgressionEvent_LevelStart(12);
    // The arguments part ways here: the service gets 340 as its score and never sees the 3, while
    // the SDK handler gets both numbers.
    manager->ProgressionEvent_LevelComplete(12, 340, 3);

    // The level number travels as text, "12", in progression01, whereas the score stays a number.
    const std::vector<Json> design = {
        {{"type", "design"}, {"eventId", "TutorialStep_Start:FTUE:1"}},
        {{"type", "design"}, {"eventId", "Booster_Used"}, {"value", 2.5}},
        {{"type", "resource"}, {"flow", "Source"}, {"currency", "Coin"}, {"amount", 40.0}, {"itemType", "Feature"}, {"itemId", "XP System"}},
        {{"type", "resource"}, {"flow", "Sink"}, {"currency", "Gem"}, {"amount", 0.5}, {"itemType", "Shop"}, {"itemId", "Energy"}},
        {{"type", "progression"}, {"status", "Start"}, {"progression01", "12"}},
        {{"type", "progression"}, {"status", "Complete"}, {"progression01", "12"}, {"score", 340}},
    };
    EXPECT_EQ(Lines(AnalyticsStream::Design), design);
    // The SDK handler hears each level event before the analytics service.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"start 12 after 4", "complete 12 340 3 after 5"}));

    manager->KeyPairValueEvent("RateUs_Show", {{"Level_No", "7"}, {"Category", "FTUE"}});
    // A null list and an empty list are different events: null leaves "parameters" out of the
    // line, while an empty list writes an empty array.
    manager->KeyPairValueEvent("Game_Paused", nullptr);
    manager->KeyPairValueEvent("No_Params", KeyValuePairs{});
    const std::vector<Json> keyValue = {
        {{"type", "event"}, {"name", "RateUs_Show"}, {"parameters", Json::array({
            {{"name", "Level_No"}, {"type", "string"}, {"value", "7"}},
            {{"name", "Category"}, {"type", "string"}, {"value", "FTUE"}}})}},
        {{"type", "event"}, {"name", "Game_Paused"}},
        {{"type", "event"}, {"name", "No_Params"}, {"parameters", Json::array()}},
    };
    EXPECT_EQ(Lines(AnalyticsStream::KeyValue), keyValue);

    // Social and advert-revenue events reach no service at all.
    manager->SocialEvent("Level_Up");
    manager->TrackAdRevenueEvent(0.0125, "Mediation", "unit-1", "Shop");
    EXPECT_TRUE(Lines(AnalyticsStream::Social).empty());
    EXPECT_TRUE(Lines(AnalyticsStream::CrashReporter).empty());
    // Unchanged sizes show that the two calls above did not slip into one of the other streams
    // either.
    EXPECT_EQ(Lines(AnalyticsStream::Design).size(), design.size());
    EXPECT_EQ(Lines(AnalyticsStream::KeyValue).size(), keyValue.size());
}

TEST_F(AnalyticsManagerTest, ResourceEventsDropAmountsOfZeroOrLess) {
    struct Case {
        float amount;
        bool sent;
    };
    // NaN compares false with everything, so a test written as "amount <= 0" would let it through.
    // Only "amount > 0" rejects all three of the first cases. The 0.5 case shows that fractions
    // are not cut down to zero before the check.
    const Case cases[] = {{0.0f, false}, {-5.0f, false}, {std::nanf(""), false}, {0.5f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Each amount starts from an empty stream, so a sent amount gives exactly two lines, one
        // from the sink and one from the source.
        AnalyticsLog::Clear(AnalyticsStream::Design);
        Engine::LogCapture log;
        manager->ResourceEvent_Sink("Coin", c.amount, "Shop", "Booster");
        manager->ResourceEvent_Source("Coin", c.amount, "Shop", "Booster");
        EXPECT_EQ(Lines(AnalyticsStream::Design).size(), c.sent ? 2u : 0u);
        // A dropped amount leaves no development line either, so the check has to come before the
        // logging.
        EXPECT_EQ(InfoLines(log), c.sent ? 2u : 0u);
    }

    // From reward records: the id text and the quantity.
    AnalyticsLog::Clear(AnalyticsStream::Design);
    // The integer quantity 3 arrives as the amount 3.0. The last of the three records has quantity
    // 0 and is dropped like a plain zero, which is why two lines remain.
    manager->ResourceEvent_Source(EditorReward{ComponentId("Gem"), 3}, "Feature", "Mail");
    manager->ResourceEvent_Source(SavedReward{"Energy", 20}, "Feature", "Welcome Back");
    manager->ResourceEvent_Sink(EditorReward{ComponentId("Coin"), 0}, "Shop", "Nothing");
    std::vector<Json> lines = Lines(AnalyticsStream::Design);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["currency"], "Gem");
    EXPECT_EQ(lines[0]["amount"], 3.0);
    EXPECT_EQ(lines[1]["currency"], "Energy");
    EXPECT_EQ(lines[1]["itemId"], "Welcome Back");
}

TEST_F(AnalyticsManagerTest, DebugLinesOnlyOutsideProductionAndTheForwardingIsTheSame) {
    // Seven calls covering each kind of event the manager logs a line for. The same set runs three
    // times, so any difference between the runs comes from the settings alone.
    auto everything = [this] {
        manager->NodeBaseEvent("Design_Id", 1.5f);
        manager->KeyPairValueEvent("Named", {{"a", "1"}});
        manager->SocialEvent("Level_Up");
        manager->TrackAdRevenueEvent(0.25, "Mediation", "unit-1", "Shop");
        manager->ResourceEvent_Sink("Coin", 0.5f, "Shop", "Booster");
        manager->ProgressionEvent_LevelStart(7);
        manager->ProgressionEvent_LevelComplete(12, 340, 3);
    };
    {
        // This capture lives only in this block, so its seven lines are not mixed with those of
        // the later runs.
        Engine::LogCapture log;
        everything();
        // The texts are compared with their exact spacing, including the double spaces. Social and
        // advert-revenue events have a line here although they reach no service.
        for (const char* line : {"-- Design_EVENT : Design_Id value 1.5", R"(-- KeyValue_EVENT : Named {"a":"1"})",
                                 "-- Social_EVENT : Level_Up", "-- AdRevenue_EVENT : 0.25 Mediation unit-1 Shop",
                                 "-- Resource_EVENT :  + Sink  Coin 0.5 Shop  Booster", "-- Progression_EVENT :  + 7",
                                 "-- Progression_EVENT :  + 12  levelCompleteTime 340 score 3"})
            EXPECT_TRUE(log.Contains(line, LogLevel::Info)) << line;
        // Seven calls and seven lines: each call logs once and nothing else writes at this level.
        EXPECT_EQ(InfoLines(log), 7u);
    }
    // What the development run forwarded is the reference for the other two runs, which must
    // produce the same lines in the same order.
    const std::vector<Json> design = Lines(AnalyticsStream::Design);
    const std::vector<Json> keyValue = Lines(AnalyticsStream::KeyValue);

    // The order of the two passes matters. The first still has the settings in the library; the
    // second removes them, and they are not put back.
    for (bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings ? "production build" : "no developer settings");
        AnalyticsLog::Clear(AnalyticsStream::Design);
        AnalyticsLog::Clear(AnalyticsStream::KeyValue);
        settings->production = true;
        // With no settings to ask, the manager must behave as in a production build and write no
        // development lines.
        if (!withSettings) manager->DeCacheReference(settings, false);
        Engine::LogCapture log;
        everything();
        EXPECT_EQ(InfoLines(log), 0u);
        EXPECT_EQ(Lines(AnalyticsStream::Design), design);
        EXPECT_EQ(Lines(AnalyticsStream::KeyValue), keyValue);
    }
}

TEST_F(AnalyticsManagerTest, AttributionTokensReachTheSdkButNeverALog) {
    // One capture spans the whole test, so the search for tokens further down covers the
    // successful sends as well as the failed ones.
    Engine::LogCapture log;
    manager->AttributionEvent(kTutorialToken);
    manager->TrackIapTotalEvent();
    attribution->TrackIapTotalEvent();  // the purchase flow also calls the adapter directly
    // The first entry is the tutorial token, the second comes through the manager and the third
    // from the direct call. The adapter does not merge the two equal purchase tokens.
    EXPECT_EQ(bridge->tokens, (std::vector<std::string>{kTutorialToken, kPurchaseToken, kPurchaseToken}));

    // Every way an attribution event can fail to go out is logged, without the token.
    attribution->TrackEvent("");
    // Each failure is reached by taking away one more piece: first an empty token with the bridge
    // still there, then no bridge, then no adapter on the manager.
    attribution->SetSdkAttribution(nullptr);
    manager->AttributionEvent(kTutorialToken);
    manager->attributionAdapter = nullptr;
    manager->AttributionEvent(kTutorialToken);
    manager->TrackIapTotalEvent();
    // Still the three tokens from before: none of the failing calls reached the bridge.
    EXPECT_EQ(bridge->tokens.size(), 3u);
    EXPECT_TRUE(log.Contains("[AttributionAdapter] The custom event has no token; nothing was sent", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[AttributionAdapter] No SDK attribution bridge; the custom event was dropped", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[AnalyticsManager] No attribution adapter; the attribution event was dropped", LogLevel::Warning));
    // Without this check the search below could pass simply because nothing had been logged.
    EXPECT_GE(InfoLines(log), 3u);  // the development lines were written

    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(kTutorialToken), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(kPurchaseToken), std::string::npos) << entry.message;
    }
    // Attribution events must leave no line in the analytics streams either, since a token there
    // would be on record just as in the log.
    for (AnalyticsStream stream : {AnalyticsStream::Design, AnalyticsStream::KeyValue, AnalyticsStream::CrashReporter,
                                   AnalyticsStream::Social})
        EXPECT_TRUE(Lines(stream).empty());

    // Both fields must be readable from the adapter afterwards, exactly as they were given.
    AttributionRemoteConfigData config{true, "https://s2s.example.invalid"};
    attribution->SetConfigData(config);
    EXPECT_TRUE(attribution->remoteConfigData.iss2sOn);
    EXPECT_EQ(attribution->remoteConfigData.s2sURL, "https://s2s.example.invalid");
}

TEST_F(AnalyticsManagerTest, AWiredKeyValueAdapterCarriesTheEvents) {
    auto* adapter = Engine::GameObject::Create("KeyValue")->AddComponent<ScriptedKeyValueAdapter>();
    // Once an adapter is set it replaces the default path: the events go to it and the KeyValue
    // stream stays empty. The null pair list is handed on as null.
    manager->keyValueAnalyticsAdapter = adapter;
    manager->KeyPairValueEvent("RateUs_Close", {{"Level_No", "3"}});
    manager->KeyPairValueEvent("Game_Paused", nullptr);
    EXPECT_EQ(adapter->events, (std::vector<std::string>{"RateUs_Close with 1", "Game_Paused without"}));
    EXPECT_TRUE(Lines(AnalyticsStream::KeyValue).empty());
}

TEST_F(AnalyticsManagerTest, WithoutTheSdkHandlerLevelEventsStillReachTheService) {
    // Only the library's reference is removed; the component itself lives on, so its empty call
    // list can still be checked at the end.
    manager->DeCacheReference(sdk, false);
    Engine::LogCapture log;
    manager->ProgressionEvent_LevelStart(4);
    manager->ProgressionEvent_LevelComplete(4, 90, 1);
    EXPECT_EQ(Lines(AnalyticsStream::Design).size(), 2u);
    EXPECT_TRUE(sdk->calls.empty());
    // The missing handler is reported as a warning and does not stop the event on its way to the
    // service.
    EXPECT_TRUE(log.Contains("No SDK analytics handler in the library", LogLevel::Warning));
}

TEST_F(AnalyticsManagerTest, TheServiceAdapterPassesStraightThrough) {
    service->Init();
    // The custom field is given as a 64-bit integer and must come out as the number 5, next to the
    // merge flag.
    service->Log_DesignEvent("Id", 3.0f, {{"level", int64_t{5}}}, true);
    service->Log_ProgressionEvent(Platform::ProgressionStatus::Fail, "World1", "Level2", "Stage3", 15);
    // The parts left out of this call must be absent from the line, not written as empty text or a
    // zero score.
    service->Log_ProgressionEvent(Platform::ProgressionStatus::Start, "World1", "Level2");
    service->Log_BusinessEvent_Android("USD", 199, "Pack", "gem_pack_1", "Shop");
    service->Log_ResourceEvent(Platform::ResourceFlow::Source, "Coin", 10.0f, "Order", "Serve");
    // Even the initialisation writes a line to the Design stream, so five calls after Init make
    // six lines in call order.
    const std::vector<Json> expected = {
        {{"type", "initialize"}},
        {{"type", "design"}, {"eventId", "Id"}, {"value", 3.0}, {"fields", {{"level", 5}}}, {"mergeFields", true}},
        {{"type", "progression"}, {"status", "Fail"}, {"progression01", "World1"}, {"progression02", "Level2"},
         {"progression03", "Stage3"}, {"score", 15}},
        {{"type", "progression"}, {"status", "Start"}, {"progression01", "World1"}, {"progression02", "Level2"}},
        {{"type", "business"}, {"currency", "USD"}, {"amount", 199}, {"itemType", "Pack"}, {"itemId", "gem_pack_1"},
         {"cartType", "Shop"}},
        {{"type", "resource"}, {"flow", "Source"}, {"currency", "Coin"}, {"amount", 10.0}, {"itemType", "Order"},
         {"itemId", "Serve"}},
    };
    EXPECT_EQ(Lines(AnalyticsStream::Design), expected);
}

TEST_F(AnalyticsManagerTest, TheTrackingConsentStepContinuesAtOnce) {
    auto* idfa = Engine::GameObject::Create("IDFA")->AddComponent<IDFAManager>();
    std::vector<std::string> calls;
    // No engine step runs anywhere in this test, so a callback that waited for a frame would leave
    // the list empty here.
    idfa->ShowIDFA([&calls] { calls.push_back("allowed"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"allowed"}));  // inside the call, no frame needed
    idfa->Init([&calls] { calls.push_back("loading done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"allowed", "loading done"}));
    // A null continuation is accepted by both calls and simply ends there; the list keeps its two
    // entries.
    idfa->ShowIDFA(nullptr);  // nothing to continue with
    idfa->Init(nullptr);
    EXPECT_EQ(calls.size(), 2u);
}
