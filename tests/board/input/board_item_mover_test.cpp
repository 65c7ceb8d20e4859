#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "board/animation/core_item_merging_animation.h"
#include "board/items/capabilities/i_booster.h"
#include "board/items/kinds/bubble_item.h"
#include "engine/assets/sprites.h"
#include "mover_fixture.h"
#include "support/drawn.h"

namespace mover_test {
namespace {

using Orvyn::CoreGame::BaseItem;
using Orvyn::CoreGame::BoardItemMover;

class BoardItemMoverTest : public MoverFixture {
protected:
    Engine::Vector3 FrameAt() const { return input.frame->_currentFrameTransform->position(); }
    bool FrameShown() const { return input.frame->IsFrameShown(); }
    Orvyn::CoreGame::CoreItemMergingAnimation* Effects() const {
        return Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::CoreGame::CoreItemMergingAnimation>();
    }
    bool MergeableMarkShown() const {
        auto* effects = Effects();
        return effects && effects->itemMergingIndication && effects->itemMergingIndication->gameObject()->activeSelf();
    }
};

TEST_F(BoardItemMoverTest, ATapSelectsTheItemFramesItsCellAndWobblesIt) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 2, 3);
    ASSERT_NE(pizza, nullptr);
    EXPECT_FALSE(FrameShown());

    Tap(ScreenOf(2, 3));

    EXPECT_EQ(Selected(), pizza);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(FrameAt(), At(2, 3)->transform()->position());
    auto* wobble = Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::CoreGame::WobbleAnimation>();
    ASSERT_NE(wobble, nullptr);
    EXPECT_TRUE(wobble->IsWobbling(pizza->transform()));
    // Punched, then at rest at three quarters.
    EXPECT_NE(input.frame->_currentFrameTransform->localScale(), Engine::Vector3(0.75f, 0.75f, 0.75f));
    Settle(1.0);
    EXPECT_EQ(input.frame->_currentFrameTransform->localScale(), Engine::Vector3(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(pizza->MyCell(), At(2, 3)) << "a tap moves nothing";
}

TEST_F(BoardItemMoverTest, ATapOnTheSelectedItemIsItsSecondClickAndPunchesTheFrameAgain) {
    Board();
    CountSecondClicks();
    auto* xp = dynamic_cast<ClickCountingItem*>(Put("1_XP", 5, 1));
    ASSERT_NE(xp, nullptr);
    Put("1_Pizza", 5, 2);

    Tap(ScreenOf(5, 1));
    EXPECT_EQ(Selected(), xp);
    EXPECT_EQ(xp->secondClicks, 0);
    Settle(1.0);

    Tap(ScreenOf(5, 1));
    EXPECT_EQ(xp->secondClicks, 1);
    EXPECT_EQ(Selected(), xp);
    EXPECT_NE(input.frame->_currentFrameTransform->localScale(), Engine::Vector3(0.75f, 0.75f, 0.75f));

    // Another item takes the selection; a tap on it is no second click of the first.
    Tap(ScreenOf(5, 2));
    EXPECT_EQ(Selected(), At(5, 2)->BaseItem());
    EXPECT_EQ(xp->secondClicks, 1);
    EXPECT_EQ(FrameAt(), At(5, 2)->transform()->position());
}

TEST_F(BoardItemMoverTest, ADragLiftsTheItemOntoTheDragLayerWhereItFollowsTheFinger) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 3, 3);
    Tap(ScreenOf(3, 3));
    ASSERT_TRUE(FrameShown());

    const Engine::Vector3 target{1.3f, -2.2f, 0.0f};
    DragTo(ScreenOf(3, 3), ScreenOf(target), false);

    EXPECT_EQ(input.mover->GetDraggedItemTransform(), dynamic_cast<Orvyn::CoreGame::IDraggable*>(pizza));
    EXPECT_EQ(pizza->transform()->parent(), input.mover->parentTransform.get());
    EXPECT_NEAR(pizza->transform()->position().x, target.x, 1e-3f);
    EXPECT_NEAR(pizza->transform()->position().y, target.y, 1e-3f);
    EXPECT_FALSE(pizza->gameObject()->GetComponent<Engine::BoxCollider2D>()->enabled())
        << "the ray tests of the drag must see what lies below the held item";
    EXPECT_FALSE(FrameShown());

    const Engine::Vector3 further{-2.0f, 1.0f, 0.0f};
    Engine::InputInjector::PointerMove(ScreenOf(further));
    Engine::Step(kFrame);
    EXPECT_NEAR(pizza->transform()->position().x, further.x, 1e-3f);
    EXPECT_NEAR(pizza->transform()->position().y, further.y, 1e-3f);
}

TEST_F(BoardItemMoverTest, AReleaseOutsideTheBoardSendsTheItemBackAndSelectsIt) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 3, 3);
    const std::string before = SavedBoardJson();

    // Below the board's frame, at the screen's lower left.
    DragTo(ScreenOf(3, 3), {10.0f, 10.0f});
    // The item flies back to its cell before it takes touches again.
    Settle();

    EXPECT_EQ(pizza->MyCell(), At(3, 3));
    EXPECT_EQ(At(3, 3)->BaseItem(), pizza);
    EXPECT_EQ(pizza->transform()->parent(), factory->transform());
    EXPECT_TRUE(pizza->gameObject()->GetComponent<Engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(Selected(), pizza);
    EXPECT_EQ(FrameAt(), At(3, 3)->transform()->position());
    EXPECT_EQ(input.mover->GetDraggedItemTransform(), nullptr);
    EXPECT_EQ(SavedBoardJson(), before);
    ExpectItemsInPlace();

    // The next tap selects as before: the drag left nothing behind.
    Tap(ScreenOf(3, 3));
    EXPECT_EQ(Selected(), pizza);
}

TEST_F(BoardItemMoverTest, ADropOnAnEqualItemMergesThroughTheRules) {
    Board();
    Put("1_Pizza", 2, 3);
    Put("1_Pizza", 6, 5);
    Put("3_Pizza", 0, 0);

    DragTo(ScreenOf(2, 3), ScreenOf(6, 5));
    Settle();

    EXPECT_EQ(IdAt(6, 5), "2_Pizza");
    EXPECT_EQ(IdAt(2, 3), "");
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges.front().value, 1);
    EXPECT_EQ(Selected(), At(6, 5)->BaseItem());
    EXPECT_EQ(FrameAt(), At(6, 5)->transform()->position());
    EXPECT_EQ(At(6, 5)->BaseItem()->transform()->position(), At(6, 5)->transform()->position());
    EXPECT_FALSE(MergeableMarkShown());
    ExpectConsistent();

    // A different item is no partner: the dragged item trades nothing and merges nothing.
    DragTo(ScreenOf(6, 5), ScreenOf(0, 0));
    Settle();
    EXPECT_EQ(merges.size(), 1u);
    EXPECT_EQ(IdAt(0, 0), "2_Pizza");
    ExpectConsistent();
}

// The mark over a possible partner shows only while the held item is over an equal item that
// is not its chain's last.
TEST_F(BoardItemMoverTest, TheMergeableMarkShowsOverAnEqualItemThatIsNotTheLastOfItsChain) {
    struct Case {
        const char* held;
        const char* target;
        bool shown;
    };
    for (const Case& c :
         {Case{"2_Pizza", "2_Pizza", true}, Case{"2_Pizza", "3_Pizza", false}, Case{"7_Pizza", "7_Pizza", false}}) {
        SCOPED_TRACE(std::string(c.held) + " over " + c.target);
        NextCase();
        Board();
        Put(c.held, 1, 1);
        BaseItem* target = Put(c.target, 4, 4);
        DragTo(ScreenOf(1, 1), ScreenOf(4, 4), false);
        EXPECT_EQ(MergeableMarkShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Effects()->itemMergingIndication->transform()->position(), target->transform()->position());
        }
        // Off the partner the mark goes.
        Engine::InputInjector::PointerMove(ScreenOf(Engine::Vector3{0.0f, -6.5f, 0.0f}));
        Engine::Step(kFrame);
        EXPECT_FALSE(MergeableMarkShown());
        Release(ScreenOf(Engine::Vector3{0.0f, -6.5f, 0.0f}));
    }
}

// A tap at the drawn centre of an item reaches that item, at two screen sizes and at opposite
// corners of the board, so that a scale or offset error between drawing and touch shows.
TEST_F(BoardItemMoverTest, TapsLandWhereTheItemsAreDrawn) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        NextCase();
        Board(width, height);
        BaseItem* corner = Put("1_Pizza", 0, 6);
        BaseItem* other = Put("2_Pizza", 8, 0);
        corner->gameObject()->SetName("ProbeTopRight");
        other->gameObject()->SetName("ProbeBottomLeft");
        // Without the sprite catalogue items show nothing; a picture a cell wide stands in.
        for (BaseItem* item : {corner, other})
            item->spriteRenderer->SetSprite(Engine::Sprites::Get(Orvyn::CoreGame::BoardPrefabs::kCellSprite).get());
        for (BaseItem* item : {corner, other}) {
            const auto drawn = TestDrawn::DrawnCentreOf(item->gameObject()->name());
            ASSERT_TRUE(drawn.has_value());
            Tap(*drawn);
            EXPECT_EQ(Selected(), item) << item->gameObject()->name();
        }
    }
}

// Fault: a forced drop left the item on the drag layer, so the next drag of another item
// carried it along under the finger.
TEST_F(BoardItemMoverTest, AForcedDropPutsTheItemBackUnderTheFactoryAndSelectsIt) {
    Board();
    BaseItem* first = Put("1_Pizza", 2, 2);
    BaseItem* second = Put("3_Pizza", 6, 4);
    DragTo(ScreenOf(2, 2), ScreenOf(Engine::Vector3{2.5f, 0.5f, 0.0f}), false);
    ASSERT_EQ(first->transform()->parent(), input.mover->parentTransform.get());

    input.handler->ForceDropOnStartPosition();
    Settle();

    EXPECT_EQ(first->transform()->parent(), factory->transform());
    EXPECT_TRUE(first->gameObject()->GetComponent<Engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(first->MyCell(), At(2, 2));
    EXPECT_EQ(Selected(), first);
    EXPECT_EQ(input.mover->GetDraggedItemTransform(), nullptr);
    // The finger still down and lifted later drops nothing.
    Release(ScreenOf(6, 4));
    EXPECT_EQ(IdAt(6, 4), "3_Pizza");

    const Engine::Vector3 firstAt = first->transform()->position();
    DragTo(ScreenOf(6, 4), ScreenOf(Engine::Vector3{-1.0f, -3.0f, 0.0f}), false);
    EXPECT_EQ(second->transform()->parent(), input.mover->parentTransform.get());
    EXPECT_EQ(first->transform()->position(), firstAt);
    Release(ScreenOf(Engine::Vector3{-1.0f, -3.0f, 0.0f}));
    ExpectItemsInPlace();
}

TEST_F(BoardItemMoverTest, NarrowedMasksLiftNothingUntilTheDefaultsAreBack) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 4, 4);
    EXPECT_EQ(input.mover->defaultStartDragMask(), Orvyn::CoreGame::BoardLayers::ItemMask());
    EXPECT_EQ(input.mover->defaultEndDragMask(), Orvyn::CoreGame::BoardLayers::CellMask());

    input.mover->SetDragLayer(Engine::LayerMask::kNothing, Engine::LayerMask::kNothing);
    Tap(ScreenOf(4, 4));
    EXPECT_EQ(Selected(), nullptr);
    DragTo(ScreenOf(4, 4), ScreenOf(1, 1));
    EXPECT_EQ(pizza->MyCell(), At(4, 4));
    EXPECT_EQ(pizza->transform()->parent(), factory->transform());

    input.mover->ResetMask();
    Tap(ScreenOf(4, 4));
    EXPECT_EQ(Selected(), pizza);
}

TEST_F(BoardItemMoverTest, RegainingFocusClearsTheSelectionUnlessABubbleIsSelected) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 4, 4);
    BaseItem* bubble = Put("1_Pizza", 4, 5, Orvyn::CoreGame::ItemType::Bubble);
    ASSERT_NE(dynamic_cast<Orvyn::CoreGame::BubbleItem*>(bubble), nullptr);

    Tap(ScreenOf(4, 4));
    ASSERT_EQ(Selected(), pizza);
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(Selected(), pizza) << "focus without a pause before changes nothing";
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(FrameShown());

    Tap(ScreenOf(4, 5));
    ASSERT_EQ(Selected(), bubble);
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(Selected(), bubble);
}

TEST_F(BoardItemMoverTest, TheMoverIsFoundByItsClassWhileItLives) {
    Board();
    EXPECT_EQ(input.handler->GetMover<BoardItemMover>(), input.mover);
    EXPECT_EQ(input.handler->GetMover<Orvyn::CoreGame::BaseItemMover>(), nullptr) << "exact classes only";
    Engine::Destroy(input.mover->gameObject());
    EXPECT_EQ(input.handler->GetMover<BoardItemMover>(), nullptr);
    EXPECT_EQ(input.handler->MoverCount(), 0u);
}

}  // namespace
}  // namespace mover_test

namespace mover_test {
namespace {

// A booster that applies to one item id.
struct PizzaBooster : Orvyn::CoreGame::IBooster {
    bool CanBoosterApplyOnItem(const Orvyn::CoreGame::BaseItem* item) const override {
        return item && item->ItemId() == "1_Pizza";
    }
};

TEST_F(BoardItemMoverTest, TheHighlighterLiftsTheItemsABoosterAppliesToAndPutsThemBack) {
    Board();
    BaseItem* pizza = Put("1_Pizza", 1, 1);
    BaseItem* other = Put("2_Pizza", 1, 2);
    const PizzaBooster booster;

    input.highlighter->HighlightItems(&booster);
    EXPECT_EQ(pizza->transform()->parent(), input.highlighter->parent->transform());
    EXPECT_EQ(other->transform()->parent(), factory->transform());
    EXPECT_TRUE(input.highlighter->spriteRenderer->gameObject()->activeSelf());
    EXPECT_EQ(pizza->transform()->position(), At(1, 1)->transform()->position());

    input.highlighter->DeHighLightItems();
    EXPECT_EQ(pizza->transform()->parent(), factory->transform());
    EXPECT_FALSE(input.highlighter->spriteRenderer->gameObject()->activeSelf());
}

}  // namespace
}  // namespace mover_test

namespace mover_test {
namespace {

// Fault: a second finger's touch on the board made the mover forget the item the first finger
// held, which then stayed on the drag layer and never landed.
TEST_F(BoardItemMoverTest, ASecondFingerNeitherDropsNorLosesTheHeldItem) {
    Board();
    BaseItem* held = Put("1_Pizza", 2, 2);
    Put("1_Pizza", 6, 4);
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    Engine::InputInjector::PointerDown(ScreenOf(2, 2), kFirst);
    Engine::Step(kFrame);
    Engine::InputInjector::PointerMove(ScreenOf(3, 3), kFirst);
    Engine::Step(kFrame);
    ASSERT_EQ(held->transform()->parent(), input.mover->parentTransform.get());

    // A tap on an empty cell and a drag of the second finger.
    Engine::InputInjector::Tap(ScreenOf(5, 5), kSecond);
    Engine::Step(kFrame);
    Engine::InputInjector::PointerDown(ScreenOf(0, 6), kSecond);
    Engine::Step(kFrame);
    Engine::InputInjector::PointerMove(ScreenOf(1, 6), kSecond);
    Engine::Step(kFrame);
    Engine::InputInjector::PointerUp(ScreenOf(1, 6), kSecond);
    Engine::Step(kFrame);
    EXPECT_EQ(held->transform()->parent(), input.mover->parentTransform.get());
    EXPECT_EQ(IdAt(2, 2), "1_Pizza");

    Engine::InputInjector::PointerMove(ScreenOf(6, 4), kFirst);
    Engine::Step(kFrame);
    Engine::InputInjector::PointerUp(ScreenOf(6, 4), kFirst);
    Engine::Step(kFrame);
    Settle();
    EXPECT_EQ(IdAt(6, 4), "2_Pizza");
    EXPECT_EQ(IdAt(2, 2), "");
    ExpectConsistent();
}

// Input switched off in the middle of a drag forgets the finger without its release; the next
// touch sends the held item back first.
TEST_F(BoardItemMoverTest, AHeldItemWhoseFingerWasForgottenGoesBackAtTheNextTouch) {
    Board();
    BaseItem* held = Put("1_Pizza", 2, 2);
    BaseItem* other = Put("2_Pizza", 4, 4);
    DragTo(ScreenOf(2, 2), ScreenOf(3, 3), false);
    auto* events = Engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    events->SetEnabled(false);
    Engine::Step(kFrame);
    events->SetEnabled(true);
    Release(ScreenOf(3, 3));
    EXPECT_EQ(held->transform()->parent(), input.mover->parentTransform.get()) << "the release was not seen";

    Tap(ScreenOf(4, 4));
    // The item flies back on the animations' layer and lands under the factory.
    Settle();

    EXPECT_EQ(held->transform()->parent(), factory->transform());
    EXPECT_EQ(held->MyCell(), At(2, 2));
    EXPECT_EQ(Selected(), other);
    ExpectItemsInPlace();
}

}  // namespace
}  // namespace mover_test
