#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board/items/data/category_data_so.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame {

// The sprite of one id. itemSprite is a sprite id of the sprite registry ("items/1_Pizza").
struct SpriteData {
    KestrunFramework::ComponentId itemId;
    std::string itemSprite;
};
MZ_JSON_RECORD(SpriteData, itemId, itemSprite)

// The sprites of one chain (or of one group of currencies and rewards).
class SpriteDataSO : public Engine::DataAsset {
public:
    KestrunFramework::ComponentId categoryId;
    std::vector<SpriteData> spriteDatas;

    MZ_JSON_RECORD_INTRUSIVE(SpriteDataSO, categoryId, spriteDatas)
};

// Id to sprite id, as the sprite handler keeps it.
using SpriteDictionary = std::unordered_map<std::string, std::string>;

// One sprite catalogue: its sprite sets, named by their data addresses and read when first
// asked for; an address that names no sprite set is logged and left out.
class AllSpriteDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> spriteDatasSO;

    const std::vector<Engine::Ref<SpriteDataSO>>& SpriteDataSOs() const;

    // Adds every entry in order. An id already in the dictionary is a content error: logged,
    // and the entry already there stays.
    void Init(SpriteDictionary& sprites) const;
    // Sets every entry in order, the later entry winning.
    void Replace(SpriteDictionary& sprites) const;
    // The sprite of the first entry with the id, or none.
    Engine::Ref<Engine::Sprite> GetSprite(const KestrunFramework::ComponentId& itemId) const;
    Engine::Ref<SpriteDataSO> GetSpriteDataSO(const std::string& categoryId) const;
    // An editing aid that fills a sprite set from a chain; the running game only reports a
    // missing chain.
    void CreateSpriteDataSO(const CategoryDataSO* categoryDataSO,
                            const std::vector<Engine::Ref<Engine::Sprite>>& sprites) const;

private:
    mutable bool resolved_ = false;
    mutable std::vector<Engine::Ref<SpriteDataSO>> sets_;

public:
    MZ_JSON_RECORD_INTRUSIVE(AllSpriteDataSO, spriteDatasSO)
};

}  // namespace Orvyn::CoreGame
