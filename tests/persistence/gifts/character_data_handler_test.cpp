/*
 * Runs the character's gift queue inside a built scene, with the reward manager granting gifts and
 * scripted doubles standing in for the board catalogue and the gift box view. Grants go through
 * the manager, loads go straight into the handler, and the results are read from the queue, the
 * view's call list and the saved reward file. The fixture builds the scene and then starts the
 * store, so tests begin with the two default gifts queued. The last test uses a plain scene and
 * has the builder create the handler from its registered class name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/gifts/i_board_item_data_handler.h"
#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/gifts/i_items_factory.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/gameplay/persistence_scene_fixture.h"

using namespace Orvyn::Persistence;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;

namespace {

// The board's catalogue and item factory in one: a few items of two merge chains. The
// factory answers unknown ids with "1_Gem", as the real one does.
class ScriptedCatalogue : public CustomBehaviour, public IBoardItemDataHandler, public IItemsFactory {
public:
    // Public so that a test can erase "1_Gem" and see what happens without a default item. The
    // item types matter as well: in the Toolbox chain "Toolbox_1" is a Source and "Toolbox_2" is
    // not, which the category test relies on.
    std::map<std::string, BoardItemInfo> items = {
        {"1_Gem", {"Gem", ItemType::Collectable, 1}},
        {"Toolbox_1", {"Toolbox", ItemType::Source, 1}},
        {"Toolbox_2", {"Toolbox", ItemType::Simple, 2}},
        {"Chest_1", {"Chest", ItemType::Special, 1}},
        {"Dog Rescue_1", {"Dog Rescue", ItemType::DogRescueCollectable, 1}},
    };
    std::optional<BoardItemInfo> GetItemInfo(const std::string& itemId) const override {
        auto it = items.find(itemId);
        return it == items.end() ? std::nullopt : std::optional<BoardItemInfo>(it->second);
    }
    // An unknown id such as "Unknown_9" gives the Gem entry. Once "1_Gem" has been erased, the
    // fallback lookup finds nothing either and the result is nullopt.
    std::optional<BoardItemInfo> GetItemInfoOrDefault(const std::string& itemId) const override {
        auto item = GetItemInfo(itemId);
        return item ? item : GetItemInfo("1_Gem");
    }
};

class ScriptedGiftView : public CustomBehaviour, public ICharacterGiftView {
public:
    // Calls in the order they arrived, with the reward id appended after a space where there is
    // one, so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    void DisableGiftBox() override { calls.push_back("DisableGiftBox"); }
    void SetView() override { calls.push_back("SetView"); }
    void SetLatestGiftReward(const std::string& rewardId) override { calls.push_back("SetLatestGiftReward " + rewardId); }
};

class CharacterDataHandlerTest : public PersistenceSceneTest::RewardSceneFixture {
protected:
    // Both pointers are set while SetUp builds the scene, so they are usable from the start of a
    // test body.
    ScriptedCatalogue* catalogue = nullptr;
    ScriptedGiftView* view = nullptr;

    void SetUp() override {
        RewardSceneFixture::SetUp();
        BuildScene([&] {
            AddRewardStore();
            // The queue of a new player, in this order; the first test reads it back unchanged
            // before granting anything.
            store.gifts->_defaultGiftData = {ComponentId("Chest_1"), ComponentId("Toolbox_1")};
            // "OldBox_1" is listed twice on purpose, to show which entry is used, and "Gone_1"
            // leads to "Gone_2", an id that is not in the catalogue either.
            store.gifts->_itemIdReplaceDataSO = Asset<ItemIdReplaceDataSO>(
                "gifts/replacements", R"({"itemIdReplaceDatas":[{"itemId":"OldBox_1","replaceItemId":"Toolbox_1"},
                                                                 {"itemId":"OldBox_1","replaceItemId":"Chest_1"},
                                                                 {"itemId":"Gone_1","replaceItemId":"Gone_2"}]})");
            catalogue = Add<ScriptedCatalogue>("BoardItemDataHandler");
            view = Add<ScriptedGiftView>("CharacterGiftView");
        });
        // Comes after the scene is built, when the default gifts, the replacement table and both
        // doubles are in place.
        StartRewardStore();
    }

    CharacterDataHandler& gifts() { return *store.gifts; }
    std::string RewardFile() { return FileText("RewardDataManager.json"); }
    // The list is pasted in as raw JSON, so callers pass a complete array with its brackets.
    void Load(const std::string& list) { gifts().SetData(R"({"giftRewardList":)" + list + "}"); }
};

}  // namespace

TEST_F(CharacterDataHandlerTest, GrantsQueueCopiesAndTheLastQueuedComesFirst) {
    EXPECT_EQ(gifts().GetGiftRewardList(), (std::vector<std::string>{"Chest_1", "Toolbox_1"}));  // a new player's queue

    // Two default gifts plus three copies make five entries, and the chest that was already queued
    // brings the count for "Chest_1" to four.
    store.manager->AddRewardValue("Chest_1", 3, false);
    EXPECT_EQ(gifts().GetGiftListCount(), 5);
    EXPECT_EQ(gifts().GetItemCount("Chest_1"), 4);
    // Appended behind the chests, so it becomes the gift handed out next, although an older
    // "Toolbox_1" sits further forward.
    store.manager->AddRewardValue("Toolbox_1", 1, false);
    EXPECT_EQ(gifts().GetGiftRewardId(), "Toolbox_1");
    EXPECT_EQ(store.manager->GetRewardValue("Chest_1"), 0);  // gift ids have no value of their own

    // The queue is the handler's data in the reward record, inlined.
    EXPECT_NE(RewardFile().find(
                  R"("CharacterGift":{"giftRewardList":["Chest_1","Toolbox_1","Chest_1","Chest_1","Chest_1","Toolbox_1"]})"),
              std::string::npos)
        << RewardFile();

    // Takes the entry at the back, the "Toolbox_1" granted last, which leaves a chest as the next
    // gift.
    gifts().RemoveGiftReward();
    EXPECT_EQ(gifts().GetGiftRewardId(), "Chest_1");
    // Neither the grants nor a removal that leaves gifts in the queue called the view.
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(CharacterDataHandlerTest, StoredIdsLoadInTheirValidForm) {
    Engine::LogCapture log;
    Load(R"(["OldBox_1","Toolbox_1","Unknown_9","Gone_1",""])");
    // The first replacement wins; ids the catalogue does not know, even after replacement, and
    // the empty id become the default item.
    EXPECT_EQ(gifts().GetGiftRewardList(),
              (std::vector<std::string>{"Toolbox_1", "Toolbox_1", "1_Gem", "1_Gem", "1_Gem"}));
    EXPECT_TRUE(log.Contains(CharacterDataHandler::MissingItemMessage("Unknown_9"), Engine::LogLevel::Warning));
    // The warning names the id as it was stored, not "Gone_2", which it had been replaced with.
    EXPECT_TRUE(log.Contains(CharacterDataHandler::MissingItemMessage("Gone_1"), Engine::LogLevel::Warning));

    // Without the default item in the catalogue the id is kept as it is (replaced).
    catalogue->items.erase("1_Gem");
    log.Clear();
    Load(R"(["Unknown_9","Gone_1"])");
    // Replacement still applies when there is no default item: "Gone_1" becomes "Gone_2", while
    // "Unknown_9" has no entry in the table and stays.
    EXPECT_EQ(gifts().GetGiftRewardList(), (std::vector<std::string>{"Unknown_9", "Gone_2"}));
    EXPECT_TRUE(log.Contains(CharacterDataHandler::MissingDefaultItemMessage, Engine::LogLevel::Error));

    // Nothing readable: an empty queue.
    for (const char* text : {"", "   ", "not json", "null", "[1,2]"}) {
        // The queue still holds two gifts from the load above when the first text arrives, so
        // unreadable data has to clear the old entries and not merely add none.
        gifts().SetData(text);
        EXPECT_FALSE(gifts().IsGiftAvailable()) << text;
    }
}

TEST_F(CharacterDataHandlerTest, RemovalsSaveAndRefreshTheGiftBoxOnlyWhenSomethingWent) {
    Load(R"(["Toolbox_1","Toolbox_2","Chest_1","Toolbox_1"])");
    // With the file deleted, finding it again later proves that a removal saved the record.
    std::filesystem::remove(Root() / "RewardDataManager.json");

    // Neither the id nor the category occurs in the queue, so these two calls must leave both the
    // disk and the view alone.
    gifts().RemoveItemId("Chest_9");
    gifts().RemoveCategoryId("Gem");
    EXPECT_FALSE(FileExists("RewardDataManager.json"));  // not saved
    EXPECT_TRUE(view->calls.empty());

    // Removes both copies, the first and the last entry, and keeps the order of the rest.
    gifts().RemoveItemId("Toolbox_1");
    EXPECT_EQ(gifts().GetGiftRewardList(), (std::vector<std::string>{"Toolbox_2", "Chest_1"}));
    EXPECT_TRUE(FileExists("RewardDataManager.json"));
    // Matches by the category in the catalogue: "Toolbox_2" belongs to "Toolbox" and goes, while
    // "Chest_1" stays.
    gifts().RemoveCategoryId("Toolbox");
    EXPECT_EQ(gifts().GetGiftRewardList(), std::vector<std::string>{"Chest_1"});
    // One refresh for each removal that found something, even though the first took out two
    // entries.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"SetView", "SetView"}));

    // Taking the last gift closes the box.
    gifts().RemoveGiftReward();
    EXPECT_EQ(view->calls.back(), "DisableGiftBox");
    // The emptied queue was saved too; otherwise the chest would come back on the next load.
    EXPECT_EQ(RewardFile().find("Chest_1"), std::string::npos);
    gifts().RemoveGiftReward();  // an empty queue: nothing happens
    EXPECT_EQ(view->calls.size(), 3u);
}

TEST_F(CharacterDataHandlerTest, DogRescueItemsTurnIntoTheReplacementWhenTheEventEnds) {
    // Empties the queue, default gifts included, so the event end below has nothing to replace.
    gifts().ResetCharacterData();
    gifts().OnDogRescueEventEnd("Chest_1");
    EXPECT_TRUE(view->calls.empty());  // empty queue

    Load(R"(["Dog Rescue_1","Toolbox_1","Dog Rescue_1"])");
    gifts().OnDogRescueEventEnd("Chest_1");
    // Replacements keep their positions, and the toolbox between them is untouched.
    EXPECT_EQ(gifts().GetGiftRewardList(), (std::vector<std::string>{"Chest_1", "Toolbox_1", "Chest_1"}));
    // Two entries changed, but the view is told once, with the id that is now at the back of the
    // queue.
    EXPECT_EQ(view->calls, std::vector<std::string>{"SetLatestGiftReward Chest_1"});
}

TEST_F(CharacterDataHandlerTest, SourceItemOfACategoryIsFoundOnlyAmongGenerators) {
    Load(R"(["Toolbox_2","Chest_1"])");
    // "Toolbox_2" has the right category but is a Simple item, so the category alone is not
    // enough.
    EXPECT_FALSE(gifts().IsAnySourceItemAvailableForCategory("Toolbox"));
    EXPECT_FALSE(gifts().IsAnySourceItemAvailableForCategory("Chest"));  // a special item, not a generator
    // Adds the one Source item of the chain, which turns the same question to true.
    store.manager->AddRewardValue("Toolbox_1", 1, false);
    EXPECT_TRUE(gifts().IsAnySourceItemAvailableForCategory("Toolbox"));
}

namespace {
using CharacterDataHandlerSetupTest = PersistenceSceneTest::SceneFixture;
}

TEST_F(CharacterDataHandlerSetupTest, StoreSetUpCanNameTheGiftQueue) {
    // Has to come before the build, which creates the handler by its class name. The path is that
    // of the replacement asset made in the next statement.
    CharacterDataHandler::RegisterHandlerClass("gifts/replacements");
    Asset<ItemIdReplaceDataSO>("gifts/replacements",
                               R"({"itemIdReplaceDatas":[{"itemId":"OldBox_1","replaceItemId":"Toolbox_1"}]})");
    Asset<RewardIdsSO>("ids/gifts", R"({"rewardIds":["Toolbox_1"],"defaultValue":[0]})");
    RewardHandlerSetupSO setup;
    // The first string is the class registered above, and the last is the path of the id list that
    // makes "Toolbox_1" a gift.
    setup.handlers.push_back({"CharacterDataHandler", "CharacterGift", "None", true, "ids/gifts"});

    RewardDataManager* manager = nullptr;
    BuildScene([&] { manager = RewardDataManagerBuilder::Build(setup); });
    manager->Init();
    manager->SetSaveData(std::string());
    auto* gifts = manager->HandlerOfType<CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    EXPECT_TRUE(manager->IsIdManagedByCharacter("Toolbox_1"));
    ASSERT_TRUE(gifts->_itemIdReplaceDataSO);
    // Shows that the path given at registration reached the handler the builder made.
    EXPECT_EQ(gifts->_itemIdReplaceDataSO->GetReplaceItemId("OldBox_1"), "Toolbox_1");
    // Listing "Toolbox_1" as a gift id queues no copy of it.
    EXPECT_FALSE(gifts->IsGiftAvailable());
}
