#include "board/grid/item_templates.h"

#include "board/generators/breakable_source_item.h"
#include "board/generators/new_simple_source_item.h"
#include "board/generators/simple_source_item.h"
#include "board/input/board_layers.h"
#include "board/items/kinds/automatic_static_source_item.h"
#include "board/items/kinds/balloon_item.h"
#include "board/items/kinds/box_item.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/dog_rescue_item.h"
#include "board/items/kinds/package_item.h"
#include "board/items/kinds/reward_selection_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/special_item.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "board/items/kinds/static_wraped_source_item.h"
#include "board/items/kinds/wraped_item.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

namespace {

template <class Kind>
BaseItemTemplate Template(const char* name, ItemType type) {
    Engine::Prefab prefab = Engine::Prefabs::Register(std::string(ItemTemplates::kAddressPrefix) + name, [name] {
        Engine::GameObject* root = Engine::GameObject::Create(name);
        auto* renderer = root->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingOrder(ItemTemplates::kItemSortingOrder);
        // The movers' ray tests find items by this collider on the items' layer.
        root->SetLayer(BoardLayers::kItem);
        root->AddComponent<Engine::BoxCollider2D>();
        auto* item = root->AddComponent<Kind>();
        item->spriteRenderer = renderer;
        // Kinds with parts of their own (a generator's clock) add them.
        if constexpr (requires { Kind::BuildTemplate(*root, *item); }) Kind::BuildTemplate(*root, *item);
        return root;
    });
    BaseItemTemplate made{type, prefab};
    if constexpr (requires(const BaseItemDataSO& asset) { Kind::AcceptsAsset(asset); })
        made.acceptsAsset = &Kind::AcceptsAsset;
    return made;
}

}  // namespace

std::vector<BaseItemTemplate> ItemTemplates::Register() {
    return {
        Template<SimpleItem>("SimpleItem", ItemType::Simple),
        Template<WrapedItem>("WrapedItem", ItemType::Wrapped),
        Template<BoxItem>("BoxItem", ItemType::Box),
        Template<BubbleItem>("BubbleItem", ItemType::Bubble),
        Template<CollectableItem>("CollectableItem", ItemType::Collectable),
        Template<PackageItem>("PackageItem", ItemType::Package),
        Template<RewardSelectionItem>("RewardSelectionItem", ItemType::RewardSelection),
        // The two Source kinds take the generator assets of their own class.
        Template<NewSimpleSourceItem>("NewSimpleSourceItem", ItemType::Source),
        Template<SimpleSourceItem>("SimpleSourceItem", ItemType::Source),
        Template<BreakableSourceItem>("BreakableSourceItem", ItemType::Breakable),
        Template<SpecialItem>("SpecialItem", ItemType::Special),
        Template<StaticSimpleSourceItem>("StaticSimpleSourceItem", ItemType::StaticSimpleSource),
        Template<StaticWrapedSourceItem>("StaticWrapedSourceItem", ItemType::StaticWrappedSource),
        Template<AutomaticStaticSourceItem>("AutomaticStaticSourceItem", ItemType::AutomaticStaticSimpleSource),
        Template<DogRescueItem>("DogRescueItem", ItemType::DogRescueCollectable),
        Template<BalloonItem>("BalloonItem", ItemType::Balloon),
    };
}

void ItemTemplates::Fill(ItemsFactory& factory) { factory.baseItems = Register(); }

}  // namespace Orvyn::CoreGame
