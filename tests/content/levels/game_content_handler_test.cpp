/*
 * Checks where level text and the source payload come from: the control text, the AB1 text, the
 * SDK or the levels saved from it. Each handler test builds a scene with fake components, scripts
 * them, then calls Init, which picks the variant; later reads go through the handler. The fakes
 * are read live, so a test can change their fields mid-run. SDK levels also pass through a store
 * in PlayerPrefs, which the last tests fill before anything loads it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "content/content_scene.h"
#include "content/levels/saved_sdk_level_store.h"
#include "content/levels/ts_sdk_content.h"
#include "contracts/popups/i_ab_test_handler.h"
#include "engine/json/json_engine_profile.h"

namespace content_test {
namespace {

using Engine::PlayerPrefs;
constexpr const char* kStoreKey = SavedSdkLevelStore::SavedSdkLevelDataPrefsKey;

// One component answers for both SDK interfaces, so a test scripts levels and the runtime payload
// in one place.
class ScriptedSdk : public Orvyn::KestrunFramework::CustomBehaviour, public ITsSdkMainContent, public ITsSdkRuntimes {
public:
    bool infraOn = true;
    std::map<int, std::string> levels;
    std::string runtimePayload;
    int asked = 0;

    bool IsMainContentInfraOnFromSDK() const override { return infraOn; }
    std::optional<TsSdkLevelData> GetLevelData(int levelNo, int) override {
        // Counted before the lookup, so a refused request counts too; a count of 0 means the SDK
        // was not asked for a level at all.
        ++asked;
        auto found = levels.find(levelNo);
        if (!infraOn || found == levels.end()) return std::nullopt;
        return TsSdkLevelData{found->second, {}, true};
    }
    // infraOn is not consulted here: switching it off silences the levels but leaves the payload
    // as scripted.
    std::string GetRuntimeData(const std::string& key) const override {
        return key == "game_content_source_var1" ? runtimePayload : "";
    }
};

// The ordinary variant answer is fixed at CONTROL, so AB1 can come about only through the forced
// value or through SDK content.
class ForcedVariant : public Orvyn::KestrunFramework::CustomBehaviour, public IABTestHandler {
public:
    std::string forced = "None";
    std::vector<ABTest> added;
    // Keeps duplicates, so a second registration would show up in the size of the list.
    void AddABTest(const ABTest& test) override { added.push_back(test); }
    std::string GetABTestType(const std::string&, ABTestConfigIDType) override { return "CONTROL"; }
    bool HasABTest(const std::string& id) const override {
        for (const auto& test : added)
            if (test.configId == id) return true;
        return false;
    }
    std::string GetABTestPlayerData(const std::string&) const override { return forced; }
};

class GameContentHandlerTest : public ContentSceneTest {
protected:
    // Stays null unless Build is called with withSdk, so only those tests may touch it.
    ScriptedSdk* sdk = nullptr;
    ForcedVariant* abTests = nullptr;

    void SetUp() override {
        ContentSceneTest::SetUp();
        // The CRLF ends and the trailing blank line must not count as levels or leak into the
        // strings: two levels are expected.
        Write("levels/control.txt", "1@9.1_1_1;1.1_1\r\n2@9.1_1_2;1.1_2\r\n\r\n");
        // A level is found by its line, not by the number the line starts with: this "5@" line is
        // served as level 1.
        Write("levels/ab1.txt", "5@9.11_1_1;1.1_5\n");
    }

    // Leaves Init to the test, because the SDK's levels and payload have to be scripted before the
    // variant is chosen.
    void Build(std::int32_t playerLevel, bool withSdk, const std::string& forced = "None") {
        BuildScene(playerLevel, [&](GameContentHandler& handler) {
            handler.controlLevelsJsonFile = "levels/control.txt";
            handler.ab1LevelsJsonFile = "levels/ab1.txt";
            // The outer spaces are there to be trimmed: Payload() is expected without them.
            handler.controlSourceContentData = "  removeOnLevel=5.3&25  ";
            handler.ab1SourceContentData = "removeOnLevel=5.6&30";
            if (withSdk) sdk = Engine::GameObject::Create("Sdk")->AddComponent<ScriptedSdk>();
            abTests = Engine::GameObject::Create("ABTests")->AddComponent<ForcedVariant>();
            abTests->forced = forced;
        });
    }
    std::string Payload() {
        std::string payload;
        // The marker keeps a refused payload apart from one that was granted but empty.
        return content->TryGetSourceContentPayload(payload) ? payload : "<none>";
    }
};

TEST_F(GameContentHandlerTest, WithoutTheSdkTheControlTextServesAndRegistersItsTest) {
    Build(1, false);
    content->Init();
    EXPECT_EQ(content->CurrentVariant(), "CONTROL");
    ASSERT_EQ(abTests->added.size(), 1u);
    EXPECT_EQ(abTests->added[0].configId, "game_content");
    ASSERT_EQ(abTests->added[0].variants.size(), 3u);
    EXPECT_EQ(abTests->added[0].variants[2].stringId, "AB1");
    EXPECT_EQ(content->GetLevelCount(), 2);
    EXPECT_EQ(content->GetLevelString(2), "2@9.1_1_2;1.1_2");
    EXPECT_EQ(content->GetLevelString(3), "");
    EXPECT_EQ(Payload(), "removeOnLevel=5.3&25");
    content->Init();
    EXPECT_EQ(abTests->added.size(), 1u) << "the test is registered once";
}

TEST_F(GameContentHandlerTest, AForcedAb1UsesTheShippedAb1ContentNeverTheSdk) {
    Build(1, true, "AB1");
    // The SDK offers both a level and a payload, so the shipped AB1 values below show that forcing
    // outranks it.
    sdk->levels[1] = "9@9.1_1_5;1.1_9";
    sdk->runtimePayload = "removeOnLevel=5.1&2";
    content->Init();
    EXPECT_TRUE(content->IsAb1VariantSelected());
    EXPECT_FALSE(content->IsDataFromSdk());
    EXPECT_EQ(content->GetLevelString(1), "5@9.11_1_1;1.1_5");
    EXPECT_EQ(Payload(), "removeOnLevel=5.6&30");
    EXPECT_EQ(sdk->asked, 0);
}

TEST_F(GameContentHandlerTest, RemoteContentWithoutALevelForTheCurrentLevelStaysControl) {
    Build(3, true);
    // The player is at level 3 and the SDK holds just level 4, so infrastructure being on is not
    // enough to leave CONTROL.
    sdk->levels[4] = "1@9.1_1_1;1.1_1";
    content->Init();
    EXPECT_EQ(content->CurrentVariant(), "CONTROL");
    EXPECT_TRUE(content->LastInfraOn);
    EXPECT_FALSE(content->LastLevelDataReturnedLevel);
    EXPECT_EQ(content->GetLevelString(1), "1@9.1_1_1;1.1_1");
}

TEST_F(GameContentHandlerTest, SdkLevelsAreSavedAndServeAfterTheSdkStopsServing) {
    Build(2, true);
    sdk->levels[2] = "  3@9.11_1_3;1.1_3  ";
    sdk->levels[3] = "4@9.11_1_4;1.1_4";
    sdk->runtimePayload = "SourceItemsGrantByLevel=5.6&1_1";
    content->Init();
    EXPECT_TRUE(content->IsAb1VariantSelected());
    EXPECT_TRUE(content->IsDataFromSdk());
    EXPECT_TRUE(content->LastLevelRestartNow);
    EXPECT_EQ(content->GetLevelString(2), "3@9.11_1_3;1.1_3");
    EXPECT_EQ(content->GetLevelString(3), "4@9.11_1_4;1.1_4");
    EXPECT_EQ(Payload(), "SourceItemsGrantByLevel=5.6&1_1");
    sdk->runtimePayload = "";
    EXPECT_EQ(Payload(), "removeOnLevel=5.6&30") << "an empty runtime value falls back to the shipped AB1 payload";

    // The SDK goes quiet: the saved levels still serve, the text beyond them.
    sdk->infraOn = false;
    // The SDK now returns nothing, and the AB1 text has one line, so level 3 can come only from
    // the store.
    EXPECT_EQ(content->GetLevelString(3), "4@9.11_1_4;1.1_4");
    EXPECT_EQ(content->GetLevelString(1), "5@9.11_1_1;1.1_5");

    // The level change from 2 to 3 forgets level 2.
    content->OnLevelComplete(3);
    const auto saved = SavedSdkLevelStore::Load();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->levels.size(), 1u);
    EXPECT_EQ(saved->levels[0].levelNo, 3);
}

TEST_F(GameContentHandlerTest, ASavedLevelForTheCurrentLevelChoosesAb1FromTheSdk) {
    // No level is scripted on the SDK in this test, so the saved entry for level 4 alone has to
    // bring about the AB1 choice.
    SavedSdkLevelStore::SaveLevel(4, "2@9.1_1_2;1.1_2");
    SavedSdkLevelStore::SaveLevel(2, "old");
    Build(4, true);
    content->Init();
    EXPECT_TRUE(content->IsDataFromSdk());
    EXPECT_EQ(content->GetLevelString(4), "2@9.1_1_2;1.1_2");
    EXPECT_FALSE(SavedSdkLevelStore::GetLevel(2)) << "levels below the current one are dropped at start";
}

// An empty expected means Load returns nothing; keyLeft tells whether the key survives that load.
struct StoreCase {
    const char* name;
    const char* stored;
    std::optional<std::vector<std::pair<int, std::string>>> expected;
    bool keyLeft;
};

TEST_F(GameContentHandlerTest, TheSavedStoreIsSanitisedWhenItLoads) {
    using Levels = std::vector<std::pair<int, std::string>>;
    // In the first row level 5 comes twice: "a" is dropped and " c " is trimmed and keeps its
    // later place, giving 6 then 5. In the third, level 0 and the blank text both go, nothing
    // remains and the key is removed.
    const StoreCase cases[] = {
        {"twice level 5 keeps the later", R"({"levels":[{"levelNo":5,"levelString":"a"},{"levelNo":6,"levelString":"b"},{"levelNo":5,"levelString":" c "}]})",
         Levels{{6, "b"}, {5, "c"}}, true},
        {"old single entry", R"({"levelNo":7,"levelString":"x","levels":[]})", Levels{{7, "x"}}, true},
        {"blank and low entries", R"({"levels":[{"levelNo":0,"levelString":"a"},{"levelNo":3,"levelString":"  "}]})",
         std::nullopt, false},
        {"not a record", "[1,2", std::nullopt, false},
        {"blank value", "   ", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written raw, past SaveLevel, so that malformed text reaches Load; each row overwrites
        // what the one before left.
        PlayerPrefs::SetString(kStoreKey, c.stored);
        const auto loaded = SavedSdkLevelStore::Load();
        EXPECT_EQ(PlayerPrefs::HasKey(kStoreKey), c.keyLeft);
        if (!c.expected) {
            EXPECT_FALSE(loaded);
            continue;
        }
        ASSERT_TRUE(loaded);
        Levels got;
        for (const auto& entry : loaded->levels) got.emplace_back(entry.levelNo, entry.levelString);
        EXPECT_EQ(got, *c.expected);
        // Written back at once in the sanitised, list-only form.
        const auto reread = Engine::EngineJson::FromJson<SavedSdkLevelData>(PlayerPrefs::GetString(kStoreKey));
        ASSERT_TRUE(reread);
        // For the old single entry, the 7 has moved into the list and the top-level number reads
        // -1.
        EXPECT_EQ(reread->levelNo, -1);
        EXPECT_EQ(reread->levels.size(), c.expected->size());
    }
}

}  // namespace
}  // namespace content_test
