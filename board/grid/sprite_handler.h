#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "board/items/data/all_sprite_data_so.h"
#include "contracts/neighbours/board_services.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::CoreGame {

// The sprites of item, currency and reward ids for every board, order, reward and shop view,
// from the sprite catalogues loaded at start and those events add. Every id the game asks for
// should have an entry; one that has none is a content error, logged once, and answers the
// registry's own sprite of "items/<id>" so the item still shows something readable.
//
// The reward flights, the mail and the community popup ask the same table through
// UI::ISpriteHandler. Sprites belong to the sprite registry, which outlives every scene.
class SpriteHandler : public KestrunFramework::CustomBehaviour, public ISpriteHandler, public UI::ISpriteHandler {
public:
    // ---- Set by the scene builder; grows when events add theirs ----
    std::vector<Engine::Ref<AllSpriteDataSO>> _allItemSpriteDataSO;
    // Sprite ids of the season pass's free and premium icons.
    std::string starPassIcon;
    std::string starPassPremiumIcon;

    // Fills the dictionary from the catalogues in list order (afresh when called again).
    void Init() override;
    void AddAllSpriteDataSO(Engine::Ref<AllSpriteDataSO> catalogue);
    // Appends the catalogue; its entries overwrite those of the same id.
    void AddOrReplaceAllSpriteDataSO(Engine::Ref<AllSpriteDataSO> catalogue);

    Engine::Sprite* GetItemSprite(const std::string& id) override;
    Engine::Sprite* GetItemSprite(const KestrunFramework::ComponentId& id);
    // The first sprite set of the chain, searching the catalogues in list order; none when no
    // catalogue has one.
    Engine::Ref<SpriteDataSO> GetSpriteDataSO(const std::string& categoryId) const;

private:
    SpriteDictionary _spritesDict;
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace Orvyn::CoreGame
