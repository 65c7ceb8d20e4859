/*
 * Builds the prefabs that the items factory clones. Each kind gets a builder that makes a root
 * object with a renderer, a collider and the kind's component, then passes both to Decorate and,
 * where the kind has one, to its own BuildTemplate for extra parts. Register gathers the results
 * in a list whose order matters, because the factory's search keeps the last entry that fits. Fill
 * hands that list to a factory.
 */
#include "board/grid/item_templates.h"

#include <memory>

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
#include "board/animation/empty_box_unlock_animation.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

namespace {

// A picture drawn over the item, e.g. a marker in one of its corners; switched off until the item
// shows it.
Engine::GameObject* Overlay(Engine::GameObject* item, const char* name, const char* sprite, Engine::Vector3 at,
                            float scale) {
    // The overlay is a child of the item, so its position and scale are relative to the item and
    // it moves along with it.
    Engine::GameObject* overlay = Engine::GameObject::Create(name, item->transform());
    overlay->transform()->SetLocalPosition(at);
    overlay->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = overlay->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprites::Get(sprite).get());
    renderer->SetSortingOrder(ItemTemplates::kMarkerSortingOrder);
    // A caller that wants the picture visible from the start must switch it on itself, as the
    // wrapped item's ribbon and the box drawing do.
    overlay->SetActive(false);
    return overlay;
}

// What a kind's template carries beyond the common parts.
template <class Kind>
void Decorate(Engine::GameObject*, Kind*) {}

// Template picks a specialisation by the component's static type; a kind without one gets the
// empty Decorate above. A new specialisation has to stand before Template is instantiated for that
// kind.
template <>
void Decorate(Engine::GameObject* root, SimpleItem* item) {
    // The tick and the chain-end marker sit at opposite corners, (0.3, -0.3) and (-0.3, 0.3), so
    // both can show at once without covering each other.
    item->tickGO = Overlay(root, "Tick", ItemTemplates::kTickSprite, {0.3f, -0.3f, 0.0f}, ItemTemplates::kMarkerScale);
    item->_maxTick =
        Overlay(root, "MaxTick", ItemTemplates::kMaxLevelSprite, {-0.3f, 0.3f, 0.0f}, ItemTemplates::kMarkerScale);
}

// This kind gets the chain-end marker but no tick.
template <>
void Decorate(Engine::GameObject* root, CollectableItem* item) {
    item->_maxTick =
        Overlay(root, "MaxTick", ItemTemplates::kMaxLevelSprite, {-0.3f, 0.3f, 0.0f}, ItemTemplates::kMarkerScale);
}

template <>
void Decorate(Engine::GameObject* root, DogRescueItem* item) {
    item->_maxTick =
        Overlay(root, "MaxTick", ItemTemplates::kMaxLevelSprite, {-0.3f, 0.3f, 0.0f}, ItemTemplates::kMarkerScale);
}

template <>
void Decorate(Engine::GameObject* root, BalloonItem* item) {
    item->_maxTick =
        Overlay(root, "MaxTick", ItemTemplates::kMaxLevelSprite, {-0.3f, 0.3f, 0.0f}, ItemTemplates::kMarkerScale);
}

template <>
void Decorate(Engine::GameObject* root, WrapedItem*) {
    // Faded under its ribbon: it cannot be dragged until it is unwrapped.
    if (auto* renderer = root->GetComponent<Engine::SpriteRenderer>()) renderer->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    // Overlay returns the ribbon switched off and the item keeps no pointer to it, so it is
    // switched on here or it would stay hidden.
    Overlay(root, "Wrapping", ItemTemplates::kWrappingSprite, {-0.22f, -0.22f, 0.0f}, 0.5f)->SetActive(true);
}

// The box drawing's one animation: it bursts open before it fades.
std::shared_ptr<const Engine::SkeletonData> BoxSkeleton() {
    // Built on the first call and shared by the boxes after that; it is handed out as const, so
    // one box cannot change the animation of another.
    static const std::shared_ptr<const Engine::SkeletonData> skeleton = [] {
        auto data = std::make_shared<Engine::SkeletonData>();
        data->name = "EmptyBox";
        // The clip's name is the same constant that the unlock animation receives below. The two
        // must stay equal for the clip to be found.
        data->animations.push_back({ItemTemplates::kBoxOutAnimation, ItemTemplates::kBoxOutSeconds, {}});
        return data;
    }();
    return skeleton;
}

template <>
void Decorate(Engine::GameObject* root, BoxItem* item) {
    // The box drawing is all a closed box shows: its item stays hidden until the wrapped item
    // takes the cell.
    if (item->spriteRenderer) item->spriteRenderer->SetEnabled(false);
    // Centred on the item at full scale, since the drawing stands in for the item's own sprite.
    Engine::GameObject* drawing = Overlay(root, "Box", ItemTemplates::kBoxSprite, Engine::Vector3::zero(), 1.0f);
    // Overlay gave it the marker order, 11. The drawing takes the item's place, so it drops to 10
    // and markers still draw above it.
    drawing->GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(ItemTemplates::kItemSortingOrder);
    auto* skeleton = drawing->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(BoxSkeleton());
    // Switched on after the skeleton has its data, so the drawing does not become active with an
    // empty skeleton.
    drawing->SetActive(true);
    // The unlock animation sits on the root, beside the item component, and reaches the child
    // drawing through the skeleton pointer it is given.
    auto* opening = root->AddComponent<EmptyBoxUnlockAnimation>();
    opening->_emptyBox = skeleton;
    opening->_boxOutAnimation = ItemTemplates::kBoxOutAnimation;
}

// Registers one kind under the prefix plus its name, for example "board/items/BoxItem", and
// returns the entry the factory searches. The builder captures the name as a bare pointer, so the
// text must live as long as the builder does; Register passes string literals, which last for the
// whole program.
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
        // Must come before Decorate: the box's version reads this field to hide the item's sprite,
        // and with a null field the sprite would show together with the box.
        item->spriteRenderer = renderer;
        Decorate(root, item);
        // Kinds with parts of their own (a generator's clock) add them.
        if constexpr (requires { Kind::BuildTemplate(*root, *item); }) Kind::BuildTemplate(*root, *item);
        return root;
    });
    // acceptsAsset stays null unless the kind has a matching AcceptsAsset, and null means that the
    // template takes any asset. The check is made at compile time, so a function with another name
    // or unsuitable parameters gives no error and is simply not used.
    BaseItemTemplate made{type, prefab};
    if constexpr (requires(const BaseItemDataSO& asset) { Kind::AcceptsAsset(asset); })
        made.acceptsAsset = &Kind::AcceptsAsset;
    return made;
}

}  // namespace

// The type named in an entry must equal what the component's ItemType() reports, or GetItemByType
// destroys the clone and returns none. Of the two Source entries, SimpleSourceItem comes later, so
// it wins when no asset is given or when both accept the asset.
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

// Assigns the list instead of appending to it, so filling a factory twice leaves no doubled
// entries.
void ItemTemplates::Fill(ItemsFactory& factory) { factory.baseItems = Register(); }

}  // namespace Orvyn::CoreGame
