#include <gtest/gtest.h>

#include <memory>

#include "board/animation/empty_box_unlock_animation.h"
#include "board_animation_fixture.h"
#include "engine/anim/skeleton_data.h"

namespace board_test {
namespace {

// An item made in place pops in: its action (here the order refresh) runs at the first frame,
// and it ends upright at the size of an item placed without animation.
TEST_F(BoardAnimationTest, SpawnedItemPopsInWithItsActionFirstAndEndsAtItsRestScale) {
    popIn->_speed = 4;
    const Engine::Vector3 rest = ItemAt(0, 0)->transform()->localScale();
    const int updatesBefore = orders->updates;

    board->GenerateItemAtCell("1_Pizza", At(3, 3));
    Orvyn::CoreGame::BaseItem* item = At(3, 3)->BaseItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(orders->updates, updatesBefore + 1);
    ExpectNear(At(3, 3)->WorldPosition(), item->transform()->position());
    EXPECT_LT(item->transform()->localScale().x, rest.x * 0.5f) << "it starts small";
    EXPECT_GT(item->transform()->localEulerAngles().z, 1.0f) << "and tilted";

    Steps(16);
    ExpectNear(rest, item->transform()->localScale());
    ExpectNear(Engine::Vector3::zero(), item->transform()->localEulerAngles());
    EXPECT_EQ(orders->updates, updatesBefore + 1);
}

// A merge shows the same burst for every tier at the cell, under the effects component; the
// burst is forgotten after its playback time and removed with its particles' life, as is a
// cell's own burst.
TEST_F(BoardAnimationTest, MergeBurstPlaysAtTheCellAndIsRemovedOnceOver) {
    const int ownChildren = effects->transform()->childCount();
    Engine::Transform* bubbleCell = At(1, 1)->transform();
    const int cellChildren = bubbleCell->childCount();
    effects->PlayBubbleBurstEffect(bubbleCell);
    EXPECT_EQ(bubbleCell->childCount(), cellChildren + 1);
    board->GenerateMergedItemAtCell("2_Pizza", At(4, 4));
    Engine::GameObject* burst = effects->currentMergingEfect();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform()->parent(), effects->transform());
    ExpectNear(At(4, 4)->WorldPosition(), burst->transform()->position());
    const float playback = effects->mergingParticleSystemPlaybackTime();
    EXPECT_GT(playback, 0.0f);

    effects->PlayMergingEffect(At(5, 5)->transform(), 8);
    ASSERT_NE(effects->currentMergingEfect(), nullptr);
    EXPECT_EQ(effects->currentMergingEfect()->name(), burst->name()) << "tier 8 plays the tier-1 burst";

    Steps(static_cast<int>(playback * 64) + 2);
    EXPECT_EQ(effects->currentMergingEfect(), nullptr);
    EXPECT_EQ(effects->transform()->childCount(), ownChildren) << "finished bursts do not pile up";
    EXPECT_EQ(bubbleCell->childCount(), cellChildren);
}

// A second tap on an item that still wobbles starts nothing new but puts it back to the rest
// scale first; the first item ever wobbled fixed that scale.
TEST_F(BoardAnimationTest, TapOnAWobblingItemResetsItToTheRestScaleOnly) {
    Orvyn::CoreGame::BaseItem* item = ItemAt(2, 2);
    const Engine::Vector3 rest = item->transform()->localScale();
    wobble->PlayWobbleAnimation(item->transform());
    Steps(4);
    ASSERT_GT((item->transform()->localScale() - rest).magnitude(), 1e-3f);

    wobble->PlayWobbleAnimation(item->transform());
    ExpectNear(rest, item->transform()->localScale());
    ExpectNear(rest, wobble->lastAnimatedItemScale());
    Steps(64);
    EXPECT_FALSE(wobble->IsWobbling(item->transform()));
    ExpectNear(rest, item->transform()->localScale());
}

// One item blinks at a time; stopping leaves it upright at the blink's rest scale. Stopping
// the pair hint mid-cycle puts both items back where and as large as they were.
TEST_F(BoardAnimationTest, StoppedHintsLeaveTheirItemsAsTheyWere) {
    Orvyn::CoreGame::BaseItem* chest = ItemAt(0, 1);
    Orvyn::CoreGame::BaseItem* other = ItemAt(0, 2);
    blink->PlayItemBlinkAnimation(chest->transform());
    blink->PlayItemBlinkAnimation(other->transform());
    EXPECT_EQ(blink->BlinkingItem(), chest->transform());
    Steps(20);  // into the shake
    EXPECT_NE(chest->transform()->localScale().x, 1.0f);
    blink->StopItemBlinkAnimation();
    EXPECT_FALSE(blink->IsBlinking());
    ExpectNear({1, 1, 1}, chest->transform()->localScale());
    EXPECT_EQ(chest->transform()->localRotation(), Engine::Quaternion::identity());

    Orvyn::CoreGame::BaseItem* first = ItemAt(6, 1);
    Orvyn::CoreGame::BaseItem* second = ItemAt(6, 4);
    first->transform()->SetLocalScale({0.8f, 0.8f, 1});
    const Engine::Vector3 firstAt = first->transform()->position();
    const Engine::Vector3 secondAt = second->transform()->position();
    pairHint->PlayIndication(first->transform(), second->transform());
    Steps(20);
    ASSERT_GT(first->transform()->position().x, firstAt.x) << "it leans toward the other";
    pairHint->StopIndication();
    ExpectNear(firstAt, first->transform()->position(), 0);
    ExpectNear(secondAt, second->transform()->position(), 0);
    ExpectNear({0.8f, 0.8f, 1}, first->transform()->localScale(), 0);
    ExpectNear({1, 1, 1}, second->transform()->localScale(), 0);
    Steps(200);
    ExpectNear(firstAt, first->transform()->position(), 0);
}

// A box plays its out animation, then bursts, shrinks and fades, and is switched off; a box
// drawing without that animation still opens.
TEST_F(BoardAnimationTest, BoxPlaysItsOutAnimationThenFadesAway) {
    for (bool withAnimation : {true, false}) {
        SCOPED_TRACE(withAnimation ? "with its out animation" : "without it");
        Engine::GameObject* box;
        Orvyn::CoreGame::EmptyBoxUnlockAnimation* opening;
        {
            Engine::ConstructionScope scope;
            box = Engine::GameObject::Create("Box");
            auto* drawing = box->AddComponent<Engine::SkeletonAnimation>();
            auto data = std::make_shared<Engine::SkeletonData>();
            if (withAnimation) data->animations.push_back({"out", 0.5f, {}});
            drawing->SetSkeletonData(data);
            opening = Engine::GameObject::Create("Opening")->AddComponent<Orvyn::CoreGame::EmptyBoxUnlockAnimation>();
            opening->_emptyBox = drawing;
            opening->_ps = Engine::GameObject::Create("Burst")->AddComponent<Engine::ParticleSystem>();
            opening->_ps->main.playOnAwake = false;
        }
        opening->PlayBlockCellRemoveAnimation();
        if (withAnimation) {
            Steps(16);
            EXPECT_FALSE(opening->_ps->isPlaying()) << "the out animation runs first";
            EXPECT_EQ(box->transform()->localScale().x, 1.0f);
            Steps(24);
        }
        EXPECT_TRUE(opening->_ps->isPlaying());
        EXPECT_TRUE(box->activeSelf());
        Steps(32);
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(opening->_emptyBox->skeleton().a, 0.0f);
        ExpectNear(Engine::Vector3::zero(), box->transform()->localScale());
    }
}

}  // namespace
}  // namespace board_test
