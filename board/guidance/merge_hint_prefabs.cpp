#include "board/guidance/merge_hint_prefabs.h"

#include "board/guidance/item_merge_hint_manager.h"
#include "board/guidance/single_item_finder.h"
#include "board/guidance/two_mergable_item_finder.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

ItemMergeHintManager* MergeHintPrefabs::Build(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(kName, parent);
    auto* manager = object->AddComponent<ItemMergeHintManager>();
    // A merge is the board's own move, so it is suggested before a chest is pointed at.
    manager->_baseItemFinders.emplace_back(object->AddComponent<TwoMergableItemFinder>());
    manager->_baseItemFinders.emplace_back(object->AddComponent<SingleItemFinder>());
    return manager;
}

}  // namespace Orvyn::CoreGame
