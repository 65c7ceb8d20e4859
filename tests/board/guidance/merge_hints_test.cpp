#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/animation/item_blink_animation.h"
#include "board/animation/two_item_merge_indicat_animation.h"
#include "board/guidance/item_merge_hint_manager.h"
#include "board/guidance/merge_hint_prefabs.h"
#include "board/guidance/single_item_finder.h"
#include "board/guidance/two_mergable_item_finder.h"
#include "board/input/drop_rules_fixture.h"
#include "board/items/kinds/simple_item.h"
#include "engine/input/input_injector.h"
#include "engine/scene/construction_scope.h"
#include "ui/guards/i_tutorial_manager.h"

namespace {

using Orvyn::CoreGame::BaseItem;
using Orvyn::CoreGame::ItemMergeHintManager;
using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::SingleItemFinder;
using Orvyn::CoreGame::TwoMergableItemFinder;
using Orvyn::KestrunFramework::CustomBehaviour;

struct TutorialActivity : CustomBehaviour, Orvyn::UI::ITutorialManager {
    bool active = false;
    bool IsAnyTutorialActive() const override { return active; }
};

// The drop rules' board with the hint manager as the board root builds it. The pizzas are a
// generator chain; "Honey" 1 to 3 is a plain chain; "1_Chest" is a chest.
class MergeHintsTest : public drop_rules_test::DropRulesFixture {
protected:
    ItemMergeHintManager* hintManager = nullptr;
    TutorialActivity* tutorial = nullptr;
    Orvyn::CoreGame::ItemBlinkAnimation* blink = nullptr;

    void SetUp() override {
        DropRulesFixture::SetUp();
        for (int level = 1; level <= 3; ++level) {
            const std::string id = std::to_string(level) + "_Honey";
            const std::string next = level < 3 ? std::to_string(level + 1) + "_Honey" : "None";
            Write("board/honey/" + id, R"({"$type":"SimpleItemDataSO","categoryId":"Honey","itemId":")" + id +
                                           R"(","itemType":1,"nextItemId":")" + next + R"(","level":)" +
                                           std::to_string(level) + "}");
        }
        Write("board/honey_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Honey","categoryName":"Honey","baseItemDatas":)"
              R"(["board/honey/1_Honey","board/honey/2_Honey","board/honey/3_Honey"]})");
        Write("board/chest/1_Chest",
              R"({"$type":"SpecialItemDataSO","categoryId":"Chest","itemId":"1_Chest","itemType":5,"nextItemId":"None",)"
              R"("level":1,"specialItemData":[{"items":[{"itemId":"1_Honey","quantity":2}]}]})");
        Write("board/chest_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Chest","categoryName":"Chest","baseItemDatas":["board/chest/1_Chest"]})");
        for (int level = 1; level <= 2; ++level) {
            const std::string id = std::to_string(level) + "_Coin";
            Write("board/coin/" + id, R"({"$type":"CollectableItemDataSO","categoryId":"Coin","itemId":")" + id +
                                          R"(","itemType":6,"nextItemId":")" + (level == 1 ? "2_Coin" : "None") +
                                          R"(","level":)" + std::to_string(level) + R"(,"quantity":1})");
        }
        Write("board/coin_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Coin","categoryName":"Coin","baseItemDatas":)"
              R"(["board/coin/1_Coin","board/coin/2_Coin"]})");
        Write("board/catalogue",
              R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain",)"
              R"("board/honey_chain","board/chest_chain","board/coin_chain"],"servableChainCatagoryList":["Pizza","Honey"],)"
              R"("sourceChainCatagoryList":["Pizza"]})");
    }
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }
    void HintScene() {
        Scene();
        Engine::ConstructionScope scope;
        Engine::GameObject* services = Engine::GameObject::Create("Hint services");
        blink = Add<Orvyn::CoreGame::ItemBlinkAnimation>(services);
        Add<Orvyn::CoreGame::TwoItemMergeIndicatAnimation>(services);
        tutorial = Add<TutorialActivity>(services);
        hintManager = Orvyn::CoreGame::MergeHintPrefabs::Build(nullptr);
        board->CacheReference(hintManager, true);
    }
    static void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Engine::Step(0.05);
    }
    TwoMergableItemFinder* Pairs() const { return hintManager->gameObject()->GetComponent<TwoMergableItemFinder>(); }
    SingleItemFinder* Single() const { return hintManager->gameObject()->GetComponent<SingleItemFinder>(); }
    // What the shown hint points at: "id(type)" per item, in the finder's order.
    std::string Hint() const {
        if (!hintManager->IsItemHintRunning()) return "none";
        std::string shown;
        auto name = [](Engine::Transform* transform) {
            auto* item = transform ? transform->gameObject()->GetComponent<BaseItem>() : nullptr;
            return item ? item->ItemId() + "(" + std::to_string(static_cast<int>(item->ItemType())) + ")" : "?";
        };
        if (hintManager->CurrentItemFinder() == Single()) return "blink " + name(Single()->FoundItem());
        for (const auto& transform : Pairs()->FoundItems()) shown += (shown.empty() ? "" : " + ") + name(transform.get());
        return shown;
    }
};

struct Placed {
    std::string id;
    ItemType type = ItemType::None;
};
struct PriorityCase {
    const char* name;
    std::vector<Placed> items;
    std::string hint;
};

// The first hit of the priority wins: generator-chain merges opening a wrapped item, then other
// generator-chain merges, wrapped items, plain pairs, collectables, and the chest last. Two
// wrapped items never pair, nor does a pair at the top of its chain.
TEST_F(MergeHintsTest, HintsFollowTheFindersPriority) {
    const std::vector<PriorityCase> cases = {
        {"WrappedInSourceChainFirst",
         {{"1_Chest"}, {"2_Honey"}, {"2_Honey"}, {"3_Pizza"}, {"3_Pizza"}, {"2_Pizza", ItemType::Wrapped}, {"2_Pizza"}},
         "2_Pizza(3) + 2_Pizza(1)"},
        {"SourceChainPairBeforeWrappedHoney",
         {{"1_Honey", ItemType::Wrapped}, {"1_Honey"}, {"3_Pizza"}, {"3_Pizza"}},
         "3_Pizza(1) + 3_Pizza(1)"},
        {"WrappedBeforePlainPair", {{"2_Honey"}, {"2_Honey"}, {"1_Honey", ItemType::Wrapped}, {"1_Honey"}},
         "1_Honey(3) + 1_Honey(1)"},
        {"PlainPairBeforeCollectables", {{"1_Coin"}, {"1_Coin"}, {"2_Honey"}, {"2_Honey"}}, "2_Honey(1) + 2_Honey(1)"},
        {"CollectablesBeforeTheChest", {{"1_Coin"}, {"1_Chest"}, {"1_Coin"}}, "1_Coin(6) + 1_Coin(6)"},
        {"CollectablesAtTheirTopNeverPair", {{"1_XP"}, {"1_XP"}}, "none"},
        {"ChestWhenNothingMerges", {{"1_Honey"}, {"2_Honey"}, {"1_Chest"}}, "blink 1_Chest(5)"},
        {"TwoWrappedNeverPair", {{"2_Honey", ItemType::Wrapped}, {"2_Honey", ItemType::Wrapped}}, "none"},
        {"TopOfTheChainNeverHinted", {{"3_Honey"}, {"3_Honey"}, {"7_Pizza"}, {"7_Pizza"}}, "none"},
    };
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        HintScene();
        std::int32_t place = 0;
        for (const Placed& item : c.items) {
            Put(item.id, place / 7, place % 7, item.type);
            ++place;
        }
        hintManager->BlinkItems();
        EXPECT_EQ(Hint(), c.hint);
        NextCase();
    }
}

// Items an order waits for are kept: two marked ones never pair, while a marked candidate
// still pairs with an unmarked partner. A chest that has left the board is not blinked.
TEST_F(MergeHintsTest, ReadyItemsAndItemsOffTheBoard) {
    HintScene();
    auto* first = dynamic_cast<Orvyn::CoreGame::SimpleItem*>(Put("2_Honey", 0, 0));
    auto* second = dynamic_cast<Orvyn::CoreGame::SimpleItem*>(Put("2_Honey", 0, 1));
    first->OnItemReadyToServe(true);
    second->OnItemReadyToServe(true);
    EXPECT_FALSE(Pairs()->IsMergeableItemAvailable());
    second->OnItemReadyToServe(false);
    ASSERT_TRUE(Pairs()->IsMergeableItemAvailable());
    EXPECT_EQ(Pairs()->FoundItems()[0].get(), first->transform());
    EXPECT_EQ(Pairs()->FoundItems()[1].get(), second->transform());

    BaseItem* chest = Put("1_Chest", 2, 2);
    EXPECT_TRUE(Single()->IsMergeableItemAvailable());
    registry->RemoveItem(chest);
    EXPECT_FALSE(Single()->IsMergeableItemAvailable());
}

// The idle clock: a hint shows once the board is left alone for the delay, a touch removes it
// and holding a finger keeps the clock at zero; no hint starts while a tutorial runs, and a
// search that found nothing is tried again a whole delay later.
TEST_F(MergeHintsTest, IdleClockTouchesAndTutorials) {
    HintScene();
    hintManager->_delayHint = 2.0f;
    hintManager->Init();
    Put("2_Honey", 0, 0);
    Seconds(1.9);
    EXPECT_EQ(Hint(), "none");
    Seconds(0.2);
    EXPECT_EQ(Hint(), "none");  // one item alone: nothing to show
    Put("2_Honey", 0, 1);
    Seconds(1.5);
    EXPECT_EQ(Hint(), "none");
    Seconds(0.6);
    EXPECT_EQ(Hint(), "2_Honey(1) + 2_Honey(1)");

    Engine::InputInjector::PointerDown({10, 10});
    Seconds(3);
    EXPECT_EQ(Hint(), "none");
    Engine::InputInjector::PointerUp({10, 10});
    tutorial->active = true;
    Seconds(5);
    EXPECT_EQ(Hint(), "none");
    tutorial->active = false;
    Seconds(2.1);
    EXPECT_EQ(Hint(), "2_Honey(1) + 2_Honey(1)");

    // A merge ends the hint: the manager listens to the board's merges.
    Drop(At(0, 0)->BaseItem(), 0, 1);
    EXPECT_EQ(Hint(), "none");
}

}  // namespace
