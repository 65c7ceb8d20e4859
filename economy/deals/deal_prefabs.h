#pragma once

#include <memory>
#include <vector>

#include "economy/deals/daily_deals_data_so.h"
#include "economy/flash_sale/flash_sale_records.h"
#include "economy/packages/package_purchase_data.h"
#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame::Economy {
class OneTimeOffer;
class PackageView;
}  // namespace Orvyn::CoreGame::Economy

namespace Orvyn::CoreGame::DailyDeals {

class DailyDealView;
class FlashSaleView;

// The shop's deal sections and the one-time offer as the editor lays them out, and the deals,
// sale settings and packages of the shipped game.
namespace DealPrefabs {

inline constexpr const char* kOneTimeOffer = "economy/OneTimeOffer";

inline constexpr float kDailyDealSectionHeight = 460;
inline constexpr float kFlashSaleSectionHeight = 560;
inline constexpr float kPackageSectionHeight = 460;
inline constexpr int kFlashSaleItemCount = 3;

// Slot 0 free, slot 1 by advert, then coins and gems.
std::vector<std::shared_ptr<DailyDealsDataSO>> DailyDealSlots();
std::shared_ptr<FlashSaleDataSO> FlashSaleData();

// Each fills a shop section (already titled) with its view and returns the view.
DailyDealView* FillDailyDealSection(Engine::GameObject* section);
FlashSaleView* FillFlashSaleSection(Engine::GameObject* section);
Economy::PackageView* FillPackageSection(Engine::GameObject* section);
// The one-time offer's pack and the core level its button and popup open at: what the start
// needs of the offer (the pack's grant, the button) without its popup.
inline constexpr int kOneTimeOfferUnlockLevel = 4;
std::shared_ptr<Economy::ShopIAPItemDataSO> OneTimeOfferPack();
// The popup, inactive, under the parent; its home-screen button is given by the home screen.
// Its pack is a new OneTimeOfferPack() unless one is given.
Economy::OneTimeOffer* BuildOneTimeOffer(Engine::Transform* parent);
Economy::OneTimeOffer* BuildOneTimeOffer(Engine::Transform* parent, std::shared_ptr<Economy::ShopIAPItemDataSO> pack);

}  // namespace DealPrefabs

}  // namespace Orvyn::CoreGame::DailyDeals
