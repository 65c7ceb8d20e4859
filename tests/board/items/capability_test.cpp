/*
 * Makes an item of each known kind and compares the interfaces it implements with a table. Callers
 * learn what an item can do by casting it to a capability, so a base class added or dropped
 * changes how the item behaves in play. Capabilities collects the names of the casts that succeed,
 * and the test compares them with the words of the kind's row as sets, so the order within a row
 * does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "board/items/base_core_item.h"
#include "board/items/capabilities/i_booster.h"
#include "board/items/capabilities/i_collectable_item.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_click.h"
#include "board/items/capabilities/i_pointer_down.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_servable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "item_kinds.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;

namespace {

// What a caller learns of an item by asking for each capability.
std::set<std::string> Capabilities(BaseItem* item) {
    std::set<std::string> found;
    // The second argument is a typed null pointer that is never read: it lets the compiler deduce
    // I, so one lambda serves all the interfaces. The cast goes sideways from BaseItem to an
    // interface and yields null when the item's class lacks it.
    auto ask = [&]<class I>(const char* name, I*) {
        if (dynamic_cast<I*>(item)) found.insert(name);
    };
    ask("IPointerDown", static_cast<IPointerDown*>(nullptr));
    ask("IPointerSecondClick", static_cast<IPointerSecondClick*>(nullptr));
    ask("IPointerClick", static_cast<IPointerClick*>(nullptr));
    ask("IDraggable", static_cast<IDraggable*>(nullptr));
    ask("IDragStart", static_cast<IDragStart*>(nullptr));
    ask("IDragEnd", static_cast<IDragEnd*>(nullptr));
    ask("IMergeableItem", static_cast<IMergeableItem*>(nullptr));
    ask("ICollectableItem", static_cast<ICollectableItem*>(nullptr));
    ask("ISellableItem", static_cast<::ISellableItem*>(nullptr));
    ask("IDeleteable", static_cast<::IDeleteable*>(nullptr));
    ask("IStorageItem", static_cast<StorageSystem::IStorageItem*>(nullptr));
    ask("IServableItem", static_cast<OrderSystem::IServableItem*>(nullptr));
    ask("IBooster", static_cast<IBooster*>(nullptr));
    return found;
}

class CapabilityTest : public EngineTest {};

TEST_F(CapabilityTest, EachKindAnswersExactlyItsCapabilities) {
    const std::string kStatic =
        "IDraggable IPointerSecondClick IMergeableItem ISellableItem IDeleteable IDragStart IDragEnd IStorageItem";
    // IPointerDown is left out of the rows because the loop adds it for every kind. BoxItem's
    // empty row therefore expects that one capability, and SimpleItem's seven words expect eight.
    const std::map<std::string, std::string> table = {
        {"SimpleItem", "IServableItem IStorageItem IDraggable IMergeableItem ISellableItem IDeleteable IDragStart"},
        {"WrapedItem", "IMergeableItem"},
        {"BoxItem", ""},
        {"BubbleItem", "IDraggable IPointerSecondClick"},
        {"CollectableItem", "IStorageItem IDraggable IMergeableItem ICollectableItem IPointerSecondClick"},
        {"PackageItem", "IStorageItem IDraggable IPointerSecondClick"},
        {"RewardSelectionItem", "IStorageItem IDraggable IPointerSecondClick"},
        {"SimpleSourceItem",
         "IStorageItem IDraggable IMergeableItem IPointerSecondClick ISellableItem IDragStart IDragEnd IDeleteable"},
        {"NewSimpleSourceItem",
         "IStorageItem IDraggable IMergeableItem IPointerSecondClick ISellableItem IDragStart IDragEnd"},
        {"BreakableSourceItem",
         "IStorageItem ISellableItem IDraggable IPointerSecondClick IDragStart IDragEnd IDeleteable"},
        {"SpecialItem", "IStorageItem IDraggable IPointerSecondClick IMergeableItem IDragStart IDragEnd"},
        {"StaticSimpleSourceItem", kStatic},
        {"StaticWrapedSourceItem", kStatic},
        {"AutomaticStaticSourceItem", kStatic},
        {"DogRescueItem", "IStorageItem IDraggable IMergeableItem ICollectableItem IPointerSecondClick"},
        {"BalloonItem", "IStorageItem IDraggable IMergeableItem ICollectableItem IPointerSecondClick"},
    };
    for (const auto& kind : board_test::AllItemKinds()) {
        SCOPED_TRACE(kind.name);
        // The loop runs over the kinds and not over the rows, so a new kind without a row stops
        // the test here, before at() would throw.
        ASSERT_TRUE(table.contains(kind.name));
        std::set<std::string> expected{"IPointerDown"};
        std::istringstream words(table.at(kind.name));
        for (std::string word; words >> word;) expected.insert(word);
        BaseItem* item = kind.make();
        // Equality of the sets catches a surplus capability as well as a missing one. A new
        // interface must also be asked for in Capabilities, or no row can show it.
        EXPECT_EQ(Capabilities(item), expected);
        EXPECT_NE(dynamic_cast<BaseCoreItem*>(item), nullptr);
    }
}

}  // namespace
