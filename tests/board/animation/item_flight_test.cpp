#include <gtest/gtest.h>

#include <vector>

#include "board_animation_fixture.h"
#include "engine/scene/destroy.h"
#include "engine/world/collider2d.h"

namespace board_test {
namespace {

using Orvyn::CoreGame::ItemInAnimation;

// A generated item flies from the generator's cell to the free cell: past it by `distance`
// along the travel, flat in depth, under the flight layer, and lands after 1.5 drop times
// under the items factory with its landing wobble and the spawn sparkle.
TEST_F(BoardAnimationTest, GeneratedItemArcsPastItsCellAndLandsAfterOneAndAHalfDropTimes) {
    flight->_itemDropTime = 0.5f;
    FillBut({{0, 0}});
    Orvyn::CoreGame::Cell* source = At(4, 3);
    Orvyn::CoreGame::Cell* target = At(0, 0);
    const Engine::Vector3 start = source->WorldPosition();
    const Engine::Vector3 end = target->WorldPosition();
    const Engine::Vector3 turn = end + (end - start).normalized() * flight->distance;

    board->GenerateItemAtNearestCell("1_XP", source);
    Orvyn::CoreGame::BaseItem* item = target->BaseItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), Layer());

    int frames = 0;
    float closestToTurn = 1e9f;
    while (item->transform()->parent() == Layer() && frames < 200) {
        EXPECT_EQ(item->transform()->localScale().z, 0.0f) << "frame " << frames;
        closestToTurn = std::min(closestToTurn, (item->transform()->position() - turn).magnitude());
        Steps(1);
        ++frames;
    }
    EXPECT_EQ(frames, 48) << "0.75 s at 1/64 s a frame";
    EXPECT_LT(closestToTurn, 1e-4f) << "the arc turns `distance` beyond the cell";
    EXPECT_EQ(item->transform()->parent(), Container());
    ExpectNear(end, item->transform()->position());
    EXPECT_TRUE(wobble->IsWobbling(item->transform()));
    ASSERT_NE(effects->currentMergingEfect(), nullptr) << "the spawn sparkle at the landing";
    ExpectNear(end, effects->currentMergingEfect()->transform()->position());
}

TEST(ItemInAnimationPoint, PointAtDistanceLiesBeyondTheEndSeenFromTheStart) {
    ExpectNear({5, 0, 0}, ItemInAnimation::CalculatePositionAtDistance({0, 0, 0}, {3, 0, 0}, 2));
    ExpectNear({0, -4, 0}, ItemInAnimation::CalculatePositionAtDistance({0, 2, 0}, {0, 1, 0}, 5));
    ExpectNear({1, 1, 0}, ItemInAnimation::CalculatePositionAtDistance({1, 1, 0}, {1, 1.000001f, 0}, 5));
}

// The end action runs once at the landing and never again; an item destroyed on the way
// runs none, unless the flight was asked with an action that follows it regardless.
TEST_F(BoardAnimationTest, FlightEndActionRunsOnceAndNotForAnItemDestroyedOnTheWay) {
    flight->_itemDropTime = 0.25f;
    Orvyn::CoreGame::BaseItem* landing = ItemAt(2, 2);
    Orvyn::CoreGame::BaseItem* lost = ItemAt(2, 3);
    Orvyn::CoreGame::BaseItem* followed = ItemAt(2, 4);
    int landed = 0, lostEnds = 0, followedEnds = 0;
    flight->PlayItemAnimation(landing->transform(), {3, -3, 0}, At(2, 2)->WorldPosition(), [&] { ++landed; });
    flight->PlayItemAnimation(lost->transform(), {3, -3, 0}, At(2, 3)->WorldPosition(), [&] { ++lostEnds; });
    lost->transform()->SetPosition({3, -3, 0});
    followed->transform()->SetPosition({3, -3, 0});
    flight->PlayItemAnimationWithAction(followed->transform(), At(2, 4)->WorldPosition(), [&] { ++followedEnds; });

    Steps(10);
    Engine::Destroy(lost->gameObject());
    Engine::Destroy(followed->gameObject());
    Steps(14);
    EXPECT_EQ(landed, 1) << "0.375 s: 24 frames";
    EXPECT_EQ(lostEnds, 0);
    EXPECT_EQ(followedEnds, 1);
    Steps(100);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(lostEnds, 0);
    EXPECT_EQ(followedEnds, 1);
}

// A refused drop goes straight back from where it was let go, takes no touch on the way,
// and lands on its cell under the factory without a wobble.
TEST_F(BoardAnimationTest, RefusedDropReturnsStraightToItsCell) {
    flight->_wrongDropSpeed = 8;
    Orvyn::CoreGame::BaseItem* item = ItemAt(3, 3);
    // Items carry their touch collider from their template.
    auto* collider = item->gameObject()->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    const Engine::Vector3 cell = At(3, 3)->WorldPosition();
    const Engine::Vector3 released = cell + Engine::Vector3(1.5f, 2, 0);
    item->transform()->SetPosition(released);
    int ends = 0;

    flight->PlayWrongDropAnimation(item->transform(), cell, [&] { ++ends; });
    EXPECT_EQ(item->transform()->parent(), Layer());
    EXPECT_FALSE(collider->enabled());
    Steps(3);
    // Half way after four of its eight steps, on the straight line.
    ExpectNear(Engine::Vector3::Lerp(released, cell, 0.5f), item->transform()->position());
    Steps(4);
    EXPECT_EQ(ends, 0);
    Steps(1);
    EXPECT_EQ(ends, 1);
    ExpectNear(cell, item->transform()->position());
    EXPECT_EQ(item->transform()->parent(), Container());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(wobble->IsWobbling(item->transform()));
}

// Two swapped items slide to each other's cell; a slide whose item is destroyed ends with
// it, without its end action.
TEST_F(BoardAnimationTest, SwappedItemsSlideOntoEachOthersCells) {
    slide->_speed = 4;
    Orvyn::CoreGame::BaseItem* first = ItemAt(1, 1);
    Orvyn::CoreGame::BaseItem* second = ItemAt(1, 2);
    Orvyn::CoreGame::BaseItem* lost = ItemAt(5, 5);
    Engine::Transform* firstCell = At(1, 1)->transform();
    Engine::Transform* secondCell = At(1, 2)->transform();
    std::vector<std::string> ends;

    slide->PlaySlideAnimation(first, firstCell, secondCell, [&] { ends.push_back("first"); });
    slide->PlaySlideAnimation(second, secondCell, firstCell, [&] { ends.push_back("second"); });
    slide->PlaySlideAnimation(lost, At(5, 5)->transform(), At(6, 6)->transform(), [&] { ends.push_back("lost"); });
    EXPECT_EQ(first->transform()->parent(), Layer());
    Steps(8);
    Engine::Destroy(lost->gameObject());
    Steps(8);

    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    ExpectNear(At(1, 2)->WorldPosition(), first->transform()->position());
    ExpectNear(At(1, 1)->WorldPosition(), second->transform()->position());
    EXPECT_EQ(first->transform()->parent(), Container());
    EXPECT_EQ(second->transform()->parent(), Container());
}

}  // namespace
}  // namespace board_test
