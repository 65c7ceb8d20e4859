/*
 * Hands the concrete board asset classes to the engine's asset registry, one call per class, and
 * loads nothing itself. Chains, package lists and the catalogue later fetch their members by
 * address through DataAssets::Load, so this has to run before the first such look-up.
 */
#include "board/items/data/board_item_data_assets.h"

#include "board/generators/breakable_source_item_data_so.h"
#include "board/generators/new_simple_source_item_data_so.h"
#include "board/items/data/all_sprite_data_so.h"
#include "board/items/data/blocker_removal_item_data_so.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/category_data_so.h"
#include "board/items/data/collectable_item_data_so.h"
#include "board/items/data/package_category_data_so.h"
#include "board/items/data/package_item_data_so.h"
#include "board/items/data/reward_selection_item_data_so.h"
#include "board/items/data/simple_item_data_so.h"
#include "board/items/data/simple_source_item_data_so.h"
#include "board/items/data/special_item_data_so.h"
#include "board/items/data/static_source_item_data_so.h"
#include "engine/assets/data_assets.h"

namespace Orvyn::CoreGame {

// A new concrete asset class needs its own line here. BaseCategoryDataSO has none because its pure
// virtual HoldsItems means no instance of it can exist.
void RegisterBoardItemDataAssets() {
    // The retired-id table is the gift queue's asset class (persistence/gifts), registered there.
    Engine::DataAssets::Register<SimpleItemDataSO>();
    // Chains load their members as BaseItemDataSO, so the concrete item class is never named at
    // that point; registering it here is what makes it known.
    Engine::DataAssets::Register<SimpleSourceItemDataSO>();
    Engine::DataAssets::Register<NewSimpleSourceItemDataSO>();
    Engine::DataAssets::Register<BreakableSourceItemDataSO>();
    Engine::DataAssets::Register<CollectableItemDataSO>();
    Engine::DataAssets::Register<SpecialItemDataSO>();
    Engine::DataAssets::Register<StaticSourceItemDataSO>();
    Engine::DataAssets::Register<AutomaticSourceItemDataSO>();
    Engine::DataAssets::Register<PackageItemDataSO>();
    Engine::DataAssets::Register<RewardSelectionItemDataSO>();
    Engine::DataAssets::Register<BlockerRemovalItemDataSO>();
    Engine::DataAssets::Register<CategoryDataSO>();
    Engine::DataAssets::Register<PackageCategoryDataSO>();
    Engine::DataAssets::Register<BoardItemsDataSO>();
    Engine::DataAssets::Register<SpriteDataSO>();
    Engine::DataAssets::Register<AllSpriteDataSO>();
}

}  // namespace Orvyn::CoreGame
