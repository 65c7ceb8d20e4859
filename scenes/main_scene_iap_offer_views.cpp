#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/views/iap_offer_prefabs.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::IAPOffer::IAPOfferManager;
using Feature::IAPOffer::IAPOfferPrefabs;

// The offers' icons follow the star pass's, the advert pass's and the vault's buttons down the
// home overlay's left column (the vault's holder ends 755 below the top), one below another.
constexpr Engine::Vector2 kIconColumnAnchor{0, 1};
constexpr Engine::Vector2 kIconColumnPosition{90, -785};

}  // namespace

void AddIAPOfferViews(MainSceneParts& parts) {
    IAPOfferPrefabs::RegisterTemplates();
    auto* manager = parts.services->GetComponentInChildren<IAPOfferManager>(true);
    if (!manager) {
        Engine::Log::Error("GameScenes: no in-app offer manager; the offers have no icon or popup");
        return;
    }
    if (manager->iconParent) return;
    auto* home = parts.homeView;
    if (!home) {
        Engine::Log::Error("GameScenes: no home screen; the in-app offers have no icons");
        return;
    }
    manager->iconParent =
        IAPOfferPrefabs::BuildIconColumn(home->transform(), kIconColumnAnchor, kIconColumnPosition)->transform();
}

}  // namespace Orvyn::CoreGame::MainSceneContent
