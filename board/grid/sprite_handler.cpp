/*
 * Answers item ids with sprites from one dictionary, which the catalogues in a list fill. A
 * catalogue added later joins the list as well as the dictionary, so another Init still rebuilds
 * the table from the whole list. Lookups by id use the dictionary; lookups by category walk the
 * list.
 */
#include "board/grid/sprite_handler.h"

#include "engine/assets/sprites.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

void SpriteHandler::Init() {
    _spritesDict.clear();
    for (const auto& catalogue : _allItemSpriteDataSO) {
        if (catalogue) catalogue->Init(_spritesDict);
    }
}

void SpriteHandler::AddAllSpriteDataSO(Engine::Ref<AllSpriteDataSO> catalogue) {
    if (!catalogue) {
        Engine::Log::Warning("SpriteHandler.AddAllSpriteDataSO: no catalogue given; nothing added");
        return;
    }
    _allItemSpriteDataSO.push_back(catalogue);
    catalogue->Init(_spritesDict);
}

void SpriteHandler::AddOrReplaceAllSpriteDataSO(Engine::Ref<AllSpriteDataSO> catalogue) {
    if (!catalogue) {
        Engine::Log::Warning("SpriteHandler.AddOrReplaceAllSpriteDataSO: no catalogue given; nothing added");
        return;
    }
    _allItemSpriteDataSO.push_back(catalogue);
    catalogue->Replace(_spritesDict);
}

Engine::Sprite* SpriteHandler::GetItemSprite(const std::string& id) {
    auto it = _spritesDict.find(id);
    if (it != _spritesDict.end()) return Engine::Sprites::Get(it->second).get();
    // The insert succeeds just the first time an id is missed, so an id asked for on every frame
    // logs one error, yet each call still gets the fallback sprite.
    if (reportedMissing_.insert(id).second)
        Engine::Log::Error("SpriteHandler: no sprite for [" + id + "]; items/" + id + " is shown");
    return Engine::Sprites::Get("items/" + id).get();
}

Engine::Sprite* SpriteHandler::GetItemSprite(const KestrunFramework::ComponentId& id) {
    return GetItemSprite(id.stringId);
}

Engine::Ref<SpriteDataSO> SpriteHandler::GetSpriteDataSO(const std::string& categoryId) const {
    for (const auto& catalogue : _allItemSpriteDataSO) {
        if (!catalogue) continue;
        if (auto set = catalogue->GetSpriteDataSO(categoryId)) return set;
    }
    return {};
}

}  // namespace Orvyn::CoreGame
