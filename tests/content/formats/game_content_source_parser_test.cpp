/*
 * Checks how a source payload string is split into rules, and how those rules then retire items,
 * grant owed pieces and decide package visibility in a built content scene. The first three tests
 * call the Payload functions on plain text; the fixture tests build a scene and initialise the
 * content before they ask the parser anything. Between runs the parser remembers a State of raw
 * rule strings kept in PlayerPrefs, and some tests seed that state to play the part of an earlier
 * run. Grants come from comparing the earlier state with the current payload, whereas removals
 * compare a level with the rule's level.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/content_scene.h"
#include "content/formats/content_source_payload.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/scene_level_item_checks.h"
#include "persistence/gifts/character_data_handler.h"

namespace content_test {
namespace {

using Payload = ContentSourcePayload;
using State = GameContentSourceParser::GameContentSourceParserState;
using Pieces = std::vector<std::pair<std::string, int>>;

// A colon separates the keys, '@' the entries of one key, '&' a source id from its value, and '^'
// the members of a list. A milestone such as 10_2 reads as level 10, tier 2.
constexpr const char* kExample =
    "removeOnLevel=5.3&25:SourceItemsGrantByLevel=5.3&1_1^10_2^20_3@5.6&5_1:RemoveItems=5.3&9.3^7.2";

// Keeps the order of the rewards, so a comparison also pins the sequence in which pieces are
// granted.
Pieces AsPieces(const std::vector<Orvyn::Foundation::RewardData>& rewards) {
    Pieces pieces;
    for (const auto& reward : rewards) pieces.emplace_back(reward.rewardId.stringId, reward.quantity);
    return pieces;
}

TEST(ContentSourcePayload, ReadsTheExamplePayload) {
    const auto payload = Payload::TryParse(kExample);
    ASSERT_TRUE(payload);
    EXPECT_EQ(Payload::ParseRemoveOnLevel(*payload->removeOnLevel), (Payload::Entries<int>{{"5.3", 25}}));
    const auto rules = Payload::ParseGrantRules(*payload->SourceItemsGrantByLevel);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(Payload::ParseMilestones(rules[0].second),
              (std::vector<Payload::SourceLevelTierData>{{1, 1}, {10, 2}, {20, 3}}));
    EXPECT_EQ(Payload::ParseRemoveItems(*payload->RemoveItems),
              (Payload::Entries<std::vector<std::string>>{{"5.3", {"9.3", "7.2"}}}));
}

TEST(ContentSourcePayload, SkipsMalformedPiecesWithoutFailing) {
    // A payload counts once a known key has a value; an empty value, an empty key or an unknown
    // key does not make one. Key names match without regard to case, and spaces or stray colons
    // around a pair are tolerated.
    const std::pair<const char*, bool> counts[] = {
        {":removeOnLevel=:", false},  {"", false},  {"   ", false},         {"=5.3&1", false},
        {"other=1", false},           {"REMOVEONLEVEL=5.3&2", true}, {"::removeOnLevel = 5.3&2 ::", true},
    };
    for (const auto& [raw, counted] : counts) EXPECT_EQ(Payload::TryParse(raw).has_value(), counted) << raw;
    EXPECT_FALSE(Payload::TryParse(std::string(Payload::MaxPayloadLength + 1, 'a')));

    // A later entry replaces the value and keeps the place; bad levels and blank ids drop out.
    EXPECT_EQ(Payload::ParseRemoveOnLevel("5.1&3@5.2&x@&4@5.3&@5.1&7@ 5.4 & -2 "),
              (Payload::Entries<int>{{"5.1", 7}, {"5.4", -2}}));
    // Unlike the other two lists, milestones keep a place for malformed pieces and fill it with
    // zeros: the empty piece becomes {0, 0}, x_1 becomes {0, 1} and a bare 4 becomes {4, 0}.
    // Whoever walks the result has to expect level 0.
    EXPECT_EQ(Payload::ParseMilestones("3_2^^x_1^4"),
              (std::vector<Payload::SourceLevelTierData>{{3, 2}, {0, 0}, {0, 1}, {4, 0}}));
    EXPECT_EQ(Payload::ParseRemoveItems("5.1& 9.1 ^^ 9.2 ^ "), (Payload::Entries<std::vector<std::string>>{{"5.1", {"9.1", "9.2"}}}));
}

TEST(ContentSourcePayload, TheExpectedTierIsTheLastReachedMilestone) {
    // Two milestones share level 10, and the later one wins, so 10 completed levels give tier 3
    // and not 2. The entry with level -1 stands last but must not count: 0 completed levels still
    // give tier 0, and 500 give tier 4, not 9.
    const auto milestones = Payload::ParseMilestones("1_1^10_2^10_3^20_4^-1_9");
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 3}, {19, 3}, {20, 4}, {500, 4}};
    for (const auto& [completed, tier] : cases) EXPECT_EQ(Payload::ExpectedTier(milestones, completed), tier) << completed;
}

class GameContentSourceParserTest : public ContentSceneTest {
protected:
    // The payload is set in the BuildScene callback so that it is already on the handler when
    // content->Init() runs.
    void Build(int playerLevel, const std::string& payload) {
        BuildScene(playerLevel, [&](GameContentHandler& handler) { handler.controlSourceContentData = payload; });
        content->Init();
    }
};

TEST_F(GameContentSourceParserTest, TheExamplePayloadRetiresTheCabinetChainsAtLevel25) {
    Orvyn::Persistence::CharacterDataHandler* gifts = nullptr;
    BuildScene(24, [&](GameContentHandler& handler) {
        handler.controlSourceContentData = kExample;
        gifts = Engine::GameObject::Create("Gifts")->AddComponent<Orvyn::Persistence::CharacterDataHandler>();
    });
    content->Init();
    // The items a level string keeps of an order for dessert and honey.
    const auto readItems = [](int levelNo) {
        const SceneLevelItemChecks checks;
        LevelDataSO read;
        read.levelNo = levelNo;
        LevelDataRuntimeValidationResult result;
        std::string error;
        std::vector<std::string> items;
        EXPECT_TRUE(LevelDataStringParser::TryParseIntoLevelDataSO(&read, "3@9.3_1_1#9.11_1_1@2.1_1;1.1_1", nullptr,
                                                                   result, error, {&checks, nullptr}))
            << error;
        for (const auto& order : read.orderDatas)
            for (const auto& id : order.itemIds) items.push_back(id.stringId);
        return items;
    };
    // Three of the four queued gifts fall under the payload: 2_Cabinet belongs to chain 5.3
    // itself, while 1_Dessert and 1_SweetPack come in through RemoveItems (9.3 and 7.2). Only
    // 1_Apiary should outlive the removal.
    gifts->SetData(R"({"giftRewardList":["1_Dessert","1_Apiary","2_Cabinet","1_SweetPack"]})");
    parser->ApplyPendingRemovals();
    EXPECT_TRUE(storage->removed.empty());
    EXPECT_EQ(gifts->GetGiftListCount(), 4);
    EXPECT_EQ(readItems(24), (std::vector<std::string>{"1_Dessert", "1_Honey"}));
    EXPECT_TRUE(parser->GetRemovedItemIdsForLevel(24).empty());

    // Raising the level in the same scene, with the payload untouched, shows that the level alone
    // triggers the removal. The limit is inclusive: 24 removes nothing, 25 removes everything
    // listed.
    level->level = 25;
    parser->ApplyPendingRemovals();
    // The order is part of the expectation: first the retired source's own chain from tier 1 up,
    // then the chains named under RemoveItems in the order the payload gives them.
    EXPECT_EQ(storage->removed,
              (std::vector<std::string>{"1_Cabinet", "2_Cabinet", "3_Cabinet", "1_Dessert", "2_Dessert", "1_SweetPack"}));
    EXPECT_EQ(gifts->GetGiftRewardList(), (std::vector<std::string>{"1_Apiary"}));
    // From level 25 the dessert is retired; the honey stays, its generator in the gift queue.
    EXPECT_EQ(readItems(25), (std::vector<std::string>{"1_Honey"}));

    const std::unordered_set<std::string> retired{"1_Cabinet", "2_Cabinet", "3_Cabinet", "1_Dessert", "2_Dessert", "1_SweetPack"};
    EXPECT_EQ(parser->GetRemovedItemIdsForLevel(25), retired);
    // Retirement does not end after its starting level, so level 90 returns the same set as level
    // 25.
    EXPECT_EQ(parser->GetRemovedItemIdsForLevel(90), retired);
    EXPECT_TRUE(parser->GetRemovedItemIdsForLevel(-5).empty());
}

TEST_F(GameContentSourceParserTest, RemovalsFallBackToTheLastPayloadActedOn) {
    Build(30, "");
    // The three strings are the last removal, grant and removed-item rules. With an empty payload
    // these saved ones still apply, and level 30 just reaches the limit in 5.6&30, so chain 5.6
    // goes together with the 9.11 items tied to it.
    GameContentSourceParser::SaveState({"5.6&30", "", "5.6&9.11"});
    parser->ApplyPendingRemovals();
    EXPECT_EQ(storage->removed, (std::vector<std::string>{"1_Apiary", "2_Apiary", "3_Apiary", "4_Apiary", "1_Honey",
                                                           "2_Honey", "3_Honey"}));
}

struct GrantCase {
    const char* name;
    State previous;
    const char* payload;
    // The player's current level. Milestones are measured against the completed level, one lower:
    // level 6 reaches a milestone at 5, but level 10 does not reach one at 10.
    int level;
    Pieces expected;
};

TEST_F(GameContentSourceParserTest, GrantsMakeUpTheMissingPiecesOfTheExpectedTier) {
    Build(1, "");
    // A piece is worth twice the tier below it, so tier n equals 2^(n-1) units of tier 1. Moving
    // from tier 2 to tier 4 owes 8 - 2 = 6 units, paid with the largest pieces first: a 3_Apiary
    // (4) and a 2_Apiary (2). A source that was retired under the earlier state counts as having
    // nothing, which is why an unchanged 1_2 rule pays a full 2_Apiary again.
    const GrantCase cases[] = {
        {"tier moves from 2 to 4: 8 units expected, 2 had", {"", "5.6&1_2", ""}, "SourceItemsGrantByLevel=5.6&1_2^5_4", 6,
         {{"3_Apiary", 1}, {"2_Apiary", 1}}},
        {"new source with tier 3", {"", "", ""}, "SourceItemsGrantByLevel=5.6&1_3", 2, {{"3_Apiary", 1}}},
        {"unchanged rule grants nothing", {"", "5.6&1_3", ""}, "SourceItemsGrantByLevel=5.6&1_3:removeOnLevel=5.3&4", 5, {}},
        {"retired before, not now: granted again", {"5.6&3", "5.6&1_2", ""},
         "SourceItemsGrantByLevel=5.6&1_2:removeOnLevel=5.6&40", 5, {{"2_Apiary", 1}}},
        {"retired now is never granted", {"", "", ""}, "SourceItemsGrantByLevel=5.6&1_3:removeOnLevel=5.6&5", 5, {}},
        {"first milestone above the completed level", {"", "", ""}, "SourceItemsGrantByLevel=5.6&10_2", 10, {}},
        {"lower expectation owes nothing", {"", "5.6&1_4", ""}, "SourceItemsGrantByLevel=5.6&1_2", 5, {}},
        {"a tier the chain lacks skips the source", {"", "", ""}, "SourceItemsGrantByLevel=5.6&1_5@5.3&1_2", 5,
         {{"2_Cabinet", 1}}},
        {"unknown chain skipped", {"", "", ""}, "SourceItemsGrantByLevel=5.99&1_2@5.6&1_1", 5, {{"1_Apiary", 1}}},
        {"a raised tier gives only the missing pieces", {"", "5.6&1_1", ""}, "SourceItemsGrantByLevel=5.6&1_2@5.3&1_1", 3,
         {{"1_Apiary", 1}, {"1_Cabinet", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto payload = Payload::TryParse(c.payload);
        ASSERT_TRUE(payload);
        // State, payload and level are passed in, so one scene built at level 1 serves cases for
        // several levels.
        EXPECT_EQ(AsPieces(parser->ComputeGrants(c.previous, *payload, c.level)), c.expected);
    }
}

TEST_F(GameContentSourceParserTest, AFirstControlRunFillsTheStateAndGrantsNothing) {
    // All three keys present: nothing counts as changed, so the state is not written.
    Build(8, "removeOnLevel=5.3&25:SourceItemsGrantByLevel=5.6&1_2:RemoveItems=5.3&9.3");
    parser->SyncFromRuntimeAndGrantAtInitManagers();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameContentSourceParser::StatePrefsKey));
}

TEST_F(GameContentSourceParserTest, AMissingKeyCountsAsAChangeAndTheStateIsWritten) {
    // Milestone 20 lies beyond level 8, so no piece is owed and the missing reward manager cannot
    // hold back the write. The two absent keys are what count as the change.
    Build(8, "SourceItemsGrantByLevel=5.6&20_2");
    parser->SyncFromRuntimeAndGrantAtInitManagers();
    const auto state = GameContentSourceParser::LoadState();
    EXPECT_EQ(state.lastSourceItemsGrantByLevelRaw, "5.6&20_2");
    EXPECT_EQ(state.lastRemoveOnLevelRaw, "");
}

TEST_F(GameContentSourceParserTest, AGrantThatCannotBePaidIsNotMarkedAsDone) {
    // The scene has no reward manager: the owed 1_Apiary must not be lost for good.
    GameContentSourceParser::SaveState({"", "5.6&1_1", ""});
    Build(8, "SourceItemsGrantByLevel=5.6&1_2");
    // Going from tier 1 to tier 2 owes 2 - 1 = 1 unit. Keeping the old rule in the state lets a
    // later run work out the same difference again; storing the new rule here would make the debt
    // vanish.
    parser->SyncFromRuntimeAndGrantAtInitManagers();
    EXPECT_EQ(GameContentSourceParser::LoadState().lastSourceItemsGrantByLevelRaw, "5.6&1_1");
}

TEST_F(GameContentSourceParserTest, AnUnreadableStateIsAFreshOne) {
    Engine::PlayerPrefs::SetString(GameContentSourceParser::StatePrefsKey, "{not json");
    const auto state = GameContentSourceParser::LoadState();
    EXPECT_EQ(state.lastRemoveOnLevelRaw, "");
    EXPECT_EQ(state.lastSourceItemsGrantByLevelRaw, "");
}

TEST_F(GameContentSourceParserTest, APackageShowsFromItsSourcesFirstMilestoneUntilTheSourceRetires) {
    // The blank first milestone must not be taken for an unlock at level 0; the first usable one,
    // 10_1, sets the unlock level. The package is tied to source 5.6 through 7.2 under
    // RemoveItems.
    Build(1, "removeOnLevel=5.6&40:SourceItemsGrantByLevel=5.6& ^10_1^20_2:RemoveItems=5.6&7.2");
    const std::pair<int, bool> cases[] = {{9, false}, {10, true}, {39, true}, {40, false}};
    for (const auto& [at, visible] : cases) {
        // Starts as the opposite of the expected answer, so the check fails if the call leaves the
        // output untouched.
        bool isVisible = !visible;
        int unlockLevel = 0;
        EXPECT_TRUE(parser->TryGetPackageUnlockState("Sweet Pack", at, isVisible, unlockLevel));
        EXPECT_EQ(isVisible, visible) << at;
        EXPECT_EQ(unlockLevel, 10);
    }
    bool isVisible = true;
    int unlockLevel = 3;
    // No rule names this package, so the call returns false and still overwrites both outputs,
    // with false and 0.
    EXPECT_FALSE(parser->TryGetPackageUnlockState("Honey Pack", 12, isVisible, unlockLevel));
    EXPECT_FALSE(isVisible);
    EXPECT_EQ(unlockLevel, 0);
}

}  // namespace
}  // namespace content_test
