/*
 * Tests the finders that tell a tutorial step which object to highlight and what a tap on it does.
 * Scripted versions of the order strip, orders, board items, task view and info popup answer the
 * finders' questions and write the clicks they get into one shared journal. A test adds a finder
 * to the overlay, binds a Receiver to its two events and calls one of its methods. It then
 * compares the names of the reported targets, and runs the received actions to see in the journal
 * which object they reach.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "gameflow/tutorial_visuals/tutorial_target_finders.h"
#include "tutorial_visuals_scene.h"

using namespace TutorialVisualsScene;
using Orvyn::Persistence::ItemType;

namespace {

// Clicks are journaled with the object's own name, so "serve Order1" or "info Order2 0" tells
// which of the three orders was reached and with which item index.
class ScriptedOrderView : public Orvyn::KestrunFramework::CustomBehaviour, public IBaseOrderView {
public:
    bool complete = false;
    // Must point at a journal before the first click, as the handlers use it unchecked; the
    // fixture's Add sets it.
    std::vector<std::string>* calls = nullptr;
    Engine::Ref<Engine::Transform> button;
    std::vector<Engine::Transform*> items;
    bool IsOrderComplete() const override { return complete; }
    Engine::Canvas* canvas() const override { return nullptr; }
    Engine::Transform* CompleteButtonTransform() const override { return button.get(); }
    void OnCompleteClicked() override { calls->push_back("serve " + name()); }
    std::vector<Engine::Transform*> orderItems() const override { return items; }
    void OnTutorialItemClick(int index) override { calls->push_back("info " + name() + " " + std::to_string(index)); }
};

class ScriptedOrderStrip : public Orvyn::KestrunFramework::CustomBehaviour, public IGameOrderStrip {
public:
    std::vector<IBaseOrderView*> views;
    // Set apart from the list of views, so a test can make any order the tutorial's one, whatever
    // its place in the strip.
    IBaseOrderView* tutorialOrder = nullptr;
    std::vector<std::string>* calls = nullptr;
    std::vector<IBaseOrderView*> orderViews() const override { return views; }
    void SetInteractable(bool) override {}
    void FocusOnOrder(Engine::Transform* order) override { calls->push_back("focus " + order->gameObject()->name()); }
    IBaseOrderView* GetTutorialOrderView() const override { return tutorialOrder; }
};

class ScriptedItem : public Orvyn::KestrunFramework::CustomBehaviour, public IBaseItem {
public:
    Orvyn::Persistence::ItemType type = Orvyn::Persistence::ItemType::Simple;
    bool timer = false;
    Orvyn::Persistence::ItemType ItemType() const override { return type; }
    int level() const override { return 1; }
    // The cell is the item's parent, so a finder that reports the cell gives a name such as
    // "Cell1" and not "Item", which all the items share.
    Engine::Transform* cellTransform() const override { return transform()->parent(); }
    bool IsTimerItem() const override { return timer; }
};

class ScriptedItems : public Orvyn::KestrunFramework::CustomBehaviour, public IBoardItemHandler {
public:
    std::vector<ScriptedItem*> items;
    // Keeps the order of the list, so among several items of one type the first one added comes
    // first.
    std::vector<IBaseItem*> GetBoardItemListByType(Orvyn::Persistence::ItemType type) const override {
        std::vector<IBaseItem*> out;
        for (ScriptedItem* item : items)
            if (item->type == type) out.push_back(item);
        return out;
    }
};

class ScriptedTaskView : public Orvyn::KestrunFramework::CustomBehaviour, public ITaskView {
public:
    std::vector<std::string>* calls = nullptr;
    Engine::Transform* taskButton() const override { return transform(); }
    void OnTaskStartClick() override { calls->push_back("task"); }
};

class ScriptedRow : public Orvyn::KestrunFramework::CustomBehaviour, public IInfoHolder {
public:
    std::vector<std::string>* calls = nullptr;
    Engine::Transform* rowTransform() const override { return transform(); }
    void OnInfoButtonClick() override { calls->push_back("row " + name()); }
};

class ScriptedInfoPopup : public Orvyn::KestrunFramework::CustomBehaviour, public IInfoPopup {
public:
    std::vector<ScriptedRow*> rows;
    // An index outside the list gives null instead of reading past the end: with three rows, 0 to
    // 2 are valid and 3 gives null.
    IInfoHolder* GetObtainInfoHolderByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
    }
};

// A finder's receivers as a step and a highlighter would bind them.
struct Receiver {
    std::vector<std::string> targets;
    std::vector<TutorialAction> actions;
    // The handlers hold a pointer to this receiver, so a finder must not raise its events once the
    // receiver is gone. One receiver may be bound to several finders; its lists then hold their
    // results in the order of the calls.
    void Bind(TutorialTargetFinder& finder) {
        finder.onAssignTransform.Add(&finder,
                                     [this](Engine::Transform* t) { targets.push_back(t->gameObject()->name()); });
        finder.onAssignButtonClickActionAction.Add(&finder,
                                                   [this](TutorialAction a) { actions.push_back(std::move(a)); });
    }
};

class TargetFinderTest : public TutorialVisualsTest {
protected:
    std::vector<std::string> calls;
    ScriptedOrderStrip* strip = nullptr;
    ScriptedOrderView* orders[3] = {};
    ScriptedItems* items = nullptr;
    ScriptedInfoPopup* info = nullptr;

    template <class T>
    T* Add(const std::string& name, Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* component = object->AddComponent<T>();
        // Wires the journal only into types that have a calls member. ScriptedItem, ScriptedItems
        // and ScriptedInfoPopup have none, and can still be made with this helper.
        if constexpr (requires { component->calls; }) component->calls = &calls;
        return component;
    }

    void SetUp() override {
        TutorialVisualsTest::SetUp();
        BuildTutorialScene([&] {
            strip = Add<ScriptedOrderStrip>("Strip");
            for (int i = 0; i < 3; ++i) {
                orders[i] = Add<ScriptedOrderView>("Order" + std::to_string(i), strip->transform());
                orders[i]->button = Engine::GameObject::CreateWith<Engine::RectTransform>(
                                        "Serve" + std::to_string(i), orders[i]->transform())->transform();
                // The first digit is the order and the second the item within it: "Item20" is the
                // first item of Order2.
                for (int k = 0; k < 2; ++k)
                    orders[i]->items.push_back(Engine::GameObject::CreateWith<Engine::RectTransform>(
                        "Item" + std::to_string(i) + std::to_string(k), orders[i]->transform())->transform());
                strip->views.push_back(orders[i]);
            }
            items = Add<ScriptedItems>("Items");
            // One cell for each entry, Cell0 to Cell3. Special is there twice, the plain one
            // before the one with a timer, so that the two searches of the item finder must give
            // different cells. Bubble is left out to serve as the type that is not found.
            const std::pair<ItemType, bool> board[] = {
                {ItemType::Simple, false}, {ItemType::Special, false}, {ItemType::Special, true}, {ItemType::Source, false}};
            int n = 0;
            for (const auto& [type, timer] : board) {
                auto* cell = Engine::GameObject::CreateWith<Engine::RectTransform>("Cell" + std::to_string(n++), canvas->transform());
                auto* item = Add<ScriptedItem>("Item", cell->transform());
                item->type = type;
                item->timer = timer;
                items->items.push_back(item);
            }
            Add<ScriptedTaskView>("TaskButton");
            info = Add<ScriptedInfoPopup>("InfoPopup");
            for (int i = 0; i < 3; ++i) info->rows.push_back(Add<ScriptedRow>("Row" + std::to_string(i), info->transform()));
        });
    }
};

}  // namespace

TEST_F(TargetFinderTest, TheGoButtonIsTheServeButtonOfTheFirstCompletedOrder) {
    auto* finder = overlay->AddComponent<TutorialOrderCompleteButtonFinder>();
    Receiver receiver;
    receiver.Bind(*finder);

    Engine::LogCapture log;
    // No order is complete yet: the finder assigns no target and logs a warning.
    finder->SetGoButton();
    EXPECT_TRUE(receiver.targets.empty());
    EXPECT_TRUE(log.Contains("no completed order", Engine::LogLevel::Warning));

    // Two orders are complete at once, so "Serve1" shows that the first in the strip's order is
    // chosen and not the last.
    orders[1]->complete = orders[2]->complete = true;
    finder->SetGoButton();
    EXPECT_EQ(receiver.targets, std::vector<std::string>{"Serve1"});
    // An assertion that ends the test on failure, because the next line reads the first action.
    ASSERT_EQ(receiver.actions.size(), 1u);
    receiver.actions[0]();
    EXPECT_EQ(calls, std::vector<std::string>{"serve Order1"});

    // The order served and gone: the bound action does nothing.
    Engine::Destroy(orders[1]->gameObject());
    receiver.actions[0]();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TargetFinderTest, TheTutorialOrderGivesItsFirstItemAndForHelpCardsItsInfoAction) {
    // No order is complete here; the item comes from the order that the strip names as the
    // tutorial's, the last of the three.
    strip->tutorialOrder = orders[2];
    for (auto [type, withAction] : {std::pair{TutorialOrderType::Crockeries, true}, std::pair{TutorialOrderType::KitchenEquipment, true},
                                    std::pair{TutorialOrderType::LongOrder, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The journal belongs to the fixture and would otherwise carry the previous round's calls
        // into this one.
        calls.clear();
        auto* finder = overlay->AddComponent<TutorialOrderCompleteButtonFinder>();
        finder->tutorialOrderType = type;
        Receiver receiver;
        receiver.Bind(*finder);
        finder->SetOrderItemButton();
        EXPECT_EQ(receiver.targets, std::vector<std::string>{"Item20"});
        ASSERT_EQ(receiver.actions.size(), withAction ? 1u : 0u);
        if (withAction) receiver.actions[0]();
        // The long order gets no action, yet the strip was still focused on it, so that focus
        // comes from SetOrderItemButton itself. For the other two types, running the action adds
        // the info click on item 0.
        EXPECT_EQ(calls, withAction ? (std::vector<std::string>{"focus Order2", "info Order2 0"})
                                    : std::vector<std::string>{"focus Order2"});
    }
}

TEST_F(TargetFinderTest, BoardItemsAreFoundByTypeAndTimerSpecialsOnlyWhenTheyExist) {
    auto* finder = overlay->AddComponent<ItemTransformFindByItemType>();
    Receiver receiver;
    receiver.Bind(*finder);
    finder->itemType = ItemType::Special;
    finder->AssignTargetTransform();
    finder->AssignTargetTransformForTimerSpecialItem();
    // The plain search takes the first Special item, in Cell1, though it has no timer; the timer
    // search passes over it and takes Cell2.
    EXPECT_EQ(receiver.targets, (std::vector<std::string>{"Cell1", "Cell2"}));

    // A Simple item is on the board, in Cell0, but it has no timer, so this search adds no target.
    finder->itemType = ItemType::Simple;
    finder->AssignTargetTransformForTimerSpecialItem();
    finder->itemType = ItemType::Bubble;
    Engine::LogCapture log;
    finder->AssignTargetTransform();
    // Still the two targets from the Special searches: neither the Simple nor the Bubble search
    // added one.
    EXPECT_EQ(receiver.targets.size(), 2u);
    EXPECT_TRUE(log.Contains("no board item of type 4", Engine::LogLevel::Warning));
    EXPECT_TRUE(receiver.actions.empty());
}

TEST_F(TargetFinderTest, TheTaskButtonAndTheInfoRowsComeWithTheirActions) {
    auto* task = overlay->AddComponent<TutorialTaskCompleteButtonFinder>();
    auto* row = overlay->AddComponent<InfoPopupSlotFinderByIndex>();
    Receiver receiver;
    receiver.Bind(*task);
    receiver.Bind(*row);
    task->SetGoButton();
    row->_index = 1;
    row->SetOrderItemButton();
    row->_index = 3;
    row->SetOrderItemButton();  // past the list: nothing
    EXPECT_EQ(receiver.targets, (std::vector<std::string>{"TaskButton", "Row1"}));
    // Two actions are expected, one from the task finder and one from row 1. An action for index 3
    // would show up as an extra entry in the journal.
    for (const auto& action : receiver.actions) action();
    EXPECT_EQ(calls, (std::vector<std::string>{"task", "row Row1"}));
}
