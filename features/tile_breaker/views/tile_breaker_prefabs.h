#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include <string>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "features/tile_breaker/tile_breaker_ids.h"

namespace Orvyn::Feature::TileBreaker {

class TileBreakerCoreIcon;
class TileBreakerEventIcon;

// The tile breaker's faces, built in code: the event screen with its popups under one root, and
// the map screen's button. Sprites are glyphs of the colour emoji font (assets/sprites/
// tile_breaker.json); the English texts are under assets/localisation/tile_breaker/.
class TileBreakerPrefabs {
public:
    TileBreakerPrefabs() = delete;
    static constexpr const char* kGamePlayView = "tile_breaker/TileBreakerGamePlayView";
    static constexpr const char* kAnnouncementView = "tile_breaker/TileBreakerAnnouncementView";
    static constexpr const char* kIntroView = "tile_breaker/TileBreakerEventIntroView";
    static constexpr const char* kEndView = "tile_breaker/TileBreakerEventEndView";
    static constexpr const char* kInfoView = "tile_breaker/TileBreakerInfoView";
    static constexpr const char* kLastChanceView = "tile_breaker/TileBreakerLastChanceConfirmView";
    static constexpr const char* kClocheAddView = "tile_breaker/ClocheAddView";
    static constexpr const char* kHammerOfferView = "tile_breaker/HammerPackOfferView";
    static constexpr const char* kHammerSprite = "tile_breaker/hammer";
    static constexpr const char* kClocheSprite = "tile_breaker/cloche";
    static constexpr const char* kTickSprite = "tile_breaker/tick";
    static constexpr const char* kInfoSprite = "tile_breaker/info";
    static constexpr const char* kIceSprite = "tile_breaker/ice";

    // The tint under a cloche of the type.
    static Engine::Color ClocheColour(ClocheType type);
    // The picture of a reward id ("items/<id>").
    static Engine::Sprite* RewardSprite(const std::string& rewardId);
    static TileBreakerEventIcon* BuildIcon(Engine::Transform* parent, Engine::Vector2 position);
    // The merge board's icon, placed by its top left corner.
    static TileBreakerCoreIcon* BuildCoreIcon(Engine::Transform* parent, Engine::Vector2 position);
    static Engine::GameObject* BuildUIRoot(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::TileBreaker
