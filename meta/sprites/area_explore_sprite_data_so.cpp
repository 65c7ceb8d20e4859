/*
 * Registers the area picture record with the data assets under its type tag.
 */
#include "meta/sprites/area_explore_sprite_data_so.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::MetaGame {

void AreaExploreSpriteDataSO::RegisterType() { Engine::DataAssets::Register<AreaExploreSpriteDataSO>(kTypeTag); }

}  // namespace Orvyn::MetaGame
