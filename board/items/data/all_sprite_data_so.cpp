/*
 * Resolves the catalogue's addresses into sprite sets and answers from them by searching in
 * authored order. The first call that needs the sets loads them, so even a const lookup may read
 * assets. Init and Replace fill the caller's dictionary with sprite ids and differ only in how
 * they treat an id that is already there.
 */
#include "board/items/data/all_sprite_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

const std::vector<Engine::Ref<SpriteDataSO>>& AllSpriteDataSO::SpriteDataSOs() const {
    if (resolved_) return sets_;
    // Set before the loop, so addresses that fail are not tried again; addresses added to the list
    // later are not picked up either.
    resolved_ = true;
    for (const std::string& address : spriteDatasSO) {
        Engine::Ref<SpriteDataSO> set = Engine::DataAssets::Load<SpriteDataSO>(address);
        if (!set) {
            Engine::Log::Warning("AllSpriteDataSO: \"" + address + "\" is no sprite set; left out of the catalogue");
            continue;
        }
        sets_.push_back(set);
    }
    return sets_;
}

void AllSpriteDataSO::Init(SpriteDictionary& sprites) const {
    for (const auto& set : SpriteDataSOs()) {
        for (const SpriteData& entry : set->spriteDatas) {
            // emplace leaves an existing entry alone and reports false: with "a" mapped to "x", a
            // later "a" to "y" is logged and "x" stays.
            if (sprites.emplace(entry.itemId.stringId, entry.itemSprite).second) continue;
            Engine::Log::Error("AllSpriteDataSO: the sprite of [" + entry.itemId.stringId + "] in \"" + set->address() +
                               "\" is already known; the first one is kept");
        }
    }
}

void AllSpriteDataSO::Replace(SpriteDictionary& sprites) const {
    for (const auto& set : SpriteDataSOs()) {
        // Assignment overwrites, so the same two entries would leave "y" here, with nothing
        // logged.
        for (const SpriteData& entry : set->spriteDatas) sprites[entry.itemId.stringId] = entry.itemSprite;
    }
}

Engine::Ref<Engine::Sprite> AllSpriteDataSO::GetSprite(const KestrunFramework::ComponentId& itemId) const {
    for (const auto& set : SpriteDataSOs()) {
        // The first matching id decides, whatever the registry returns for its sprite; later sets
        // are not searched.
        for (const SpriteData& entry : set->spriteDatas)
            if (entry.itemId == itemId) return Engine::Sprites::Get(entry.itemSprite);
    }
    return {};
}

Engine::Ref<SpriteDataSO> AllSpriteDataSO::GetSpriteDataSO(const std::string& categoryId) const {
    // When two sets share a category id, the earlier address wins.
    for (const auto& set : SpriteDataSOs())
        if (set->categoryId.stringId == categoryId) return set;
    return {};
}

void AllSpriteDataSO::CreateSpriteDataSO(const CategoryDataSO* categoryDataSO,
                                         const std::vector<Engine::Ref<Engine::Sprite>>& sprites) const {
    (void)sprites;
    if (!categoryDataSO) Engine::Log::Error("CreateSpriteDataSO: categoryDataSO is null");
}

}  // namespace Orvyn::CoreGame
