/*
 * Builds the table of item kinds that tests loop over to run the same checks on each one. An entry
 * pairs a name with a factory, and a factory does nothing until it is called; it then creates a
 * scene object, adds the item component to it and hands the component back as a BaseItem.
 */
#include "item_kinds.h"

#include "board/items/kinds/automatic_static_source_item.h"
#include "board/items/kinds/balloon_item.h"
#include "board/items/kinds/box_item.h"
#include "board/generators/breakable_source_item.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/dog_rescue_item.h"
#include "board/generators/new_simple_source_item.h"
#include "board/items/kinds/package_item.h"
#include "board/items/kinds/reward_selection_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/generators/simple_source_item.h"
#include "board/items/kinds/special_item.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "board/items/kinds/static_wraped_source_item.h"
#include "board/items/kinds/wraped_item.h"
#include "engine/scene/game_object.h"

namespace board_test {

namespace {

// T cannot be deduced from the argument, so the caller names it; the static_cast compiles only for
// a type related to BaseItem.
template <class T>
ItemKind Kind(const char* name) {
    // The closure keeps the bare pointer, so the text must outlive it; the string literals passed
    // below do.
    return {name, [name] {
                return static_cast<Orvyn::CoreGame::BaseItem*>(Engine::GameObject::Create(name)->AddComponent<T>());
            }};
}

}  // namespace

std::vector<ItemKind> AllItemKinds() {
    using namespace Orvyn::CoreGame;
    // Names must match the kinds in RecordCases, and item_record_test also expects them in the
    // logged warnings.
    return {
        Kind<SimpleItem>("SimpleItem"),
        Kind<WrapedItem>("WrapedItem"),
        Kind<BoxItem>("BoxItem"),
        Kind<BubbleItem>("BubbleItem"),
        Kind<CollectableItem>("CollectableItem"),
        Kind<PackageItem>("PackageItem"),
        Kind<RewardSelectionItem>("RewardSelectionItem"),
        Kind<SimpleSourceItem>("SimpleSourceItem"),
        Kind<NewSimpleSourceItem>("NewSimpleSourceItem"),
        Kind<BreakableSourceItem>("BreakableSourceItem"),
        Kind<SpecialItem>("SpecialItem"),
        Kind<StaticSimpleSourceItem>("StaticSimpleSourceItem"),
        Kind<StaticWrapedSourceItem>("StaticWrapedSourceItem"),
        Kind<AutomaticStaticSourceItem>("AutomaticStaticSourceItem"),
        Kind<DogRescueItem>("DogRescueItem"),
        Kind<BalloonItem>("BalloonItem"),
    };
}

}  // namespace board_test
