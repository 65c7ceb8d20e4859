// The drop rules on the board with the board's animation components, as the board root holds
// them: moves take their time and land on their cells, the drag's merge marker goes out with
// a merge, and a box opens with its own drawing's animation.

#include "board/animation/board_animation_prefabs.h"
#include "board/animation/core_item_merging_animation.h"
#include "board/animation/empty_box_unlock_animation.h"
#include "board/animation/item_in_animation.h"
#include "board/items/kinds/box_item.h"
#include "drop_rules_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/loop/engine.h"

namespace drop_rules_test {
namespace {

using Orvyn::CoreGame::BaseItem;
using Orvyn::CoreGame::ItemType;

class DropAnimationsTest : public DropRulesFixture {
protected:
    static constexpr double kStep = 1.0 / 64.0;
    Orvyn::CoreGame::ItemInAnimation* flight = nullptr;
    Orvyn::CoreGame::CoreItemMergingAnimation* effects = nullptr;

    void AnimatedScene() {
        Scene();
        Engine::GameObject* animations;
        {
            Engine::ConstructionScope scope;
            animations = Orvyn::CoreGame::BoardAnimationPrefabs::Build();
        }
        for (auto* component : animations->GetComponents<CustomBehaviour>()) board->CacheReference(component, false);
        flight = animations->GetComponent<Orvyn::CoreGame::ItemInAnimation>();
        effects = animations->GetComponent<Orvyn::CoreGame::CoreItemMergingAnimation>();
        Engine::StepFrames(1, kStep);
    }
    Engine::Transform* Layer() const { return flight->_parentTransform.get(); }
    // An item standing on its cell, as before a drag.
    BaseItem* Place(const std::string& itemId, std::int32_t row, std::int32_t column) {
        BaseItem* item = Put(itemId, row, column);
        if (item) item->SetPosition();
        return item;
    }
    // Long enough for every move and opening of the board to be over.
    static void Settle() { Engine::StepFrames(64, kStep); }
};

// A drop on an empty cell and a push aside: the dragged item and the pushed occupant are on
// their way (drawn on the moving layer) right after the drop, while the cells and the saved
// board already hold them; a second later both stand on their cells under the item container.
TEST_F(DropAnimationsTest, MovesOfTheDropRulesTakeTheirTimeAndLandOnTheirCells) {
    AnimatedScene();
    BaseItem* moved = Place("5_Pizza", 6, 6);
    BaseItem* occupant = Place("2_Pizza", 4, 3);
    BaseItem* pusher = Place("6_Pizza", 4, 4);
    Drop(moved, 2, 2);
    Drop(pusher, 4, 3);
    EXPECT_EQ(At(3, 3)->BaseItem(), occupant);
    for (BaseItem* item : {moved, pusher, occupant}) {
        EXPECT_EQ(item->transform()->parent(), Layer()) << item->ItemId() << " is not on its way";
        EXPECT_NE(item->transform()->position(), dynamic_cast<Orvyn::CoreGame::Cell*>(item->MyCell())->WorldPosition())
            << item->ItemId() << " was snapped onto its cell";
    }
    ExpectConsistent();

    Settle();
    for (BaseItem* item : {moved, pusher, occupant}) {
        EXPECT_EQ(item->transform()->parent(), factory->transform()) << item->ItemId();
        EXPECT_EQ(item->transform()->position(), dynamic_cast<Orvyn::CoreGame::Cell*>(item->MyCell())->WorldPosition())
            << item->ItemId();
    }
    ExpectConsistent();
}

// The marker a drag shows over an equal item goes out when the two merge.
TEST_F(DropAnimationsTest, AMergeSwitchesTheDragsMergeMarkerOff) {
    AnimatedScene();
    Place("2_Pizza", 1, 1);
    BaseItem* dragged = Place("2_Pizza", 1, 2);
    effects->PlayMergeableEffect(At(1, 1)->WorldPosition());
    ASSERT_TRUE(effects->itemMergingIndication->gameObject()->activeSelf());
    Drop(dragged, 1, 1);
    EXPECT_EQ(IdAt(1, 1), "3_Pizza");
    EXPECT_FALSE(effects->itemMergingIndication->gameObject()->activeSelf());
}

// A box opens with its own drawing's animation when a merge beside it opens it; the drawing
// has faded out before the wrapped item takes the cell.
TEST_F(DropAnimationsTest, AnOpenedBoxPlaysItsOwnOpeningAnimation) {
    AnimatedScene();
    BaseItem* box = Put("5_Pizza", 3, 3, ItemType::Box);
    ASSERT_NE(box, nullptr);
    auto* opening = box->GetComponent<Orvyn::CoreGame::EmptyBoxUnlockAnimation>();
    ASSERT_NE(opening, nullptr) << "the box template carries its opening";
    Engine::SkeletonAnimation* drawing = opening->_emptyBox.get();
    ASSERT_NE(drawing, nullptr);
    Place("2_Pizza", 4, 3);
    BaseItem* dragged = Place("2_Pizza", 5, 3);
    Drop(dragged, 4, 3);
    EXPECT_TRUE(drawing->gameObject()->activeSelf());
    Engine::StepFrames(40, kStep);
    EXPECT_FALSE(drawing->gameObject()->activeSelf()) << "the box drawing did not open";
    EXPECT_EQ(At(3, 3)->BaseItem(), box) << "the box opened before its time";
    Engine::StepFrames(20, kStep);
    ASSERT_NE(At(3, 3)->BaseItem(), nullptr);
    EXPECT_EQ(At(3, 3)->BaseItem()->ItemType(), ItemType::Wrapped);
}

}  // namespace
}  // namespace drop_rules_test
