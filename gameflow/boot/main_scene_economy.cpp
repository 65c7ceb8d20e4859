/*
 * Adds the energy and shop services to the main scene and builds the shop, mini shop, energy
 * purchase and energy offer views on its canvas. Services come first and views second, except for
 * the offer's configuration, which waits until the offer view exists because it holds a pointer to
 * it.
 */
#include "economy/economy_prefabs.h"
#include "economy/energy/currency_shortage_popup_handler.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "economy/shop/shop_config.h"
#include "gameflow/boot/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// How much energy each multiplier needs in store before it can be picked.
std::shared_ptr<Economy::SourceEnergyMultiplierDataSO> MultiplierSettings() {
    using Type = Economy::SourceEnergyMultiplierType;
    auto settings = std::make_shared<Economy::SourceEnergyMultiplierDataSO>();
    // Thresholds double from 20 upwards. With 45 energy in store, OneX, TwoX and FourX are within
    // reach and EightX, at 80, is not. The 0 keeps OneX open on an empty store.
    settings->energyDataList = {{Type::OneX, 0}, {Type::TwoX, 20}, {Type::FourX, 40}, {Type::EightX, 80}};
    return settings;
}

}  // namespace

void AddEconomy(MainSceneParts& parts) {
    Engine::GameObject* services = parts.services;
    Service<Economy::GameEnergyHandler>(services, "GameEnergyHandler");
    Service<Economy::EnergyConfig>(services, "EnergyConfig");
    Service<Economy::CurrencyShortagePopupHandler>(services, "CurrencyShortagePopupHandler");
    auto* multiplier = Service<Economy::SourceEnergyMultiplierEventHandler>(services, "SourceEnergyMultiplierEventHandler");
    // The handler shares ownership of the table, which lives on after this function returns.
    multiplier->_sourceEnergyMultiplierDataSO = MultiplierSettings();
    Service<Economy::SourceEnergyMultiplierConfig>(services, "SourceEnergyMultiplierConfig");
    Service<Economy::ShopConfig>(services, "ShopConfig");

    Economy::EconomyPrefabs::BuildShopView(parts.canvas);
    Economy::EconomyPrefabs::BuildMiniShop(parts.canvas);
    Economy::EconomyPrefabs::BuildEnergyPurchaseView(parts.canvas);
    // Unlike the three views before it, the result is kept, because the configuration on the next
    // line needs it.
    Economy::EnergyOffer* offer = Economy::EconomyPrefabs::BuildEnergyOffer(parts.canvas);
    Service<Economy::EnergyOfferConfig>(services, "EnergyOfferConfig")->energyOffer = offer;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
