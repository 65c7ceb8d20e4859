/*
 * Drags pizzas and a bubble from cell (7, 2) onto a bar below the board and checks where they end
 * up. BoardWithBar builds the scene first, then Put places the item and DragTo plays the whole
 * gesture. The mover hands the item to the bar's DropItem, and the bar's answer decides whether
 * the item leaves the board or returns to its cell. The bar replies within the call, so the checks
 * can follow the drag directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/grid/registry_scene.h"
#include "board/input/i_storage_bar_drop.h"
#include "board/items/kinds/bubble_item.h"
#include "engine/core/log.h"
#include "mover_fixture.h"
#include "ui/toasts/toast_message_animation.h"

namespace mover_test {
namespace {

using Orvyn::CoreGame::BaseItem;

// The storage bar's drop area below the board, answering as scripted.
struct ScriptedStorageBar : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::CoreGame::IStorageBarDrop {
    bool accept = true;
    std::vector<Orvyn::CoreGame::IDraggable*> offered;
    // The item is noted before the answer runs, so the offer is on record whatever the mover does
    // with the item in reply.
    void DropItem(Orvyn::CoreGame::IDraggable* item, const Engine::Vector2&, Answer answer) override {
        offered.push_back(item);
        answer(accept);
    }
};

class StorageBarDropTest : public MoverFixture {
protected:
    static constexpr int kBarLayer = 11;
    static constexpr float kBarY = -6.5f;
    ScriptedStorageBar* bar = nullptr;

    // Without storage the bar keeps its collider, layer and drop handler, so the missing
    // FakeStorage is the one difference a test sees.
    void BoardWithBar(bool withStorage = true) {
        Board();
        Engine::GameObject* object = Engine::GameObject::Create("StorageMiniView");
        object->SetLayer(kBarLayer);
        object->transform()->SetPosition({0.0f, kBarY, 0.0f});
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({7.0f, 1.0f});
        bar = Add<ScriptedStorageBar>(object);
        if (withStorage) Add<board_test::FakeStorage>(object);
        Add<Orvyn::UI::ToastMessageAnimation>(Engine::GameObject::Create("Toasts"));
        // Drops must find the bar as well as the cells, so the second mask joins the cells' layers
        // with bit 11, the bar's own.
        input.mover->SetDragLayer(Orvyn::CoreGame::BoardLayers::ItemMask(),
                                  Orvyn::CoreGame::BoardLayers::CellMask() | Engine::LayerMask(1 << kBarLayer));
    }
    Engine::Vector2 Bar() const { return ScreenOf(Engine::Vector3{0.0f, kBarY, 0.0f}); }
};

TEST_F(StorageBarDropTest, AStoredItemLeavesTheBoard) {
    BoardWithBar();
    BaseItem* pizza = Put("1_Pizza", 7, 2);

    DragTo(ScreenOf(7, 2), Bar());

    ASSERT_EQ(bar->offered.size(), 1u);
    EXPECT_EQ(bar->offered.front(), dynamic_cast<Orvyn::CoreGame::IDraggable*>(pizza));
    EXPECT_EQ(pizza->MyCell(), nullptr);
    EXPECT_TRUE(At(7, 2)->IsEmpty());
    EXPECT_FALSE(saved->GetData(At(7, 2)->CellId()).has_value());
}

// A refused item goes back, is selected, and the toast says why: a bubble cannot be stored,
// anything else finds the storage full.
TEST_F(StorageBarDropTest, ARefusedItemGoesBackAndTheToastSaysWhy) {
    struct Case {
        Orvyn::CoreGame::ItemType type;
        Orvyn::UI::MessageType toast;
    };
    for (const Case& c : {Case{Orvyn::CoreGame::ItemType::None, Orvyn::UI::MessageType::StorageFull},
                          Case{Orvyn::CoreGame::ItemType::Bubble, Orvyn::UI::MessageType::BubbleNotStoreInStorage}}) {
        SCOPED_TRACE(Orvyn::UI::MessageTypeName(c.toast));
        // BoardWithBar makes a new bar for this case, which accepts by default; the refusal is
        // therefore set after it and before the drag.
        NextCase();
        BoardWithBar();
        bar->accept = false;
        BaseItem* item = Put("1_Pizza", 7, 2, c.type);
        Engine::LogCapture log;

        DragTo(ScreenOf(7, 2), Bar());

        EXPECT_EQ(bar->offered.size(), 1u);
        EXPECT_EQ(item->MyCell(), At(7, 2));
        EXPECT_EQ(Selected(), item);
        // The scene's toast has no sprites, so the toast it was asked for shows in the log.
        EXPECT_TRUE(log.Contains(Orvyn::UI::ToastMessageAnimation::MissingSpriteMessage(c.toast)));
    }
}

TEST_F(StorageBarDropTest, WithoutAStorageTheBarTakesNothing) {
    BoardWithBar(false);
    BaseItem* pizza = Put("1_Pizza", 7, 2);

    DragTo(ScreenOf(7, 2), Bar());

    // An empty list means the mover never called DropItem, which differs from a bar that was asked
    // and refused.
    EXPECT_TRUE(bar->offered.empty());
    EXPECT_EQ(pizza->MyCell(), At(7, 2));
}

}  // namespace
}  // namespace mover_test
