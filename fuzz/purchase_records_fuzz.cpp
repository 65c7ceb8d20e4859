// The purchase road's records and texts as a crash, a hand edit, the store or the SDK may leave
// them: the first byte picks the record, the rest is its text, read as its owner reads it (the
// owed orders' file, the store's receipt with its nested payload, the store stand-in's ledger
// and catalogue, platform.json's "store" section, the remove-ads and advert quota preferences,
// the interstitial rule in either form). A record that reads, written and read again, is the
// same record; the ledger keeps what it read; the catalogue holds no product twice.
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/prefs/preferences.h"
#include "foundation/serialization/json_serialization_service.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"
#include "persistence/rewards/prefs_constants.h"
#include "platform/store/embedded_store_options.h"
#include "platform/store/store_catalogue.h"
#include "platform/store/store_ledger.h"
#include "purchases/adverts/ad_controller.h"
#include "purchases/adverts/ad_controller_player_data.h"
#include "purchases/adverts/interstitial_ad_sdk_runtime_config.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/iap_owed_grant_data_manager.h"
#include "purchases/remove_ads/remove_ad_iap_player_data.h"

using FuzzSupport::Require;
using namespace Orvyn;

namespace {

// The held record, written and read again, is the same record, with no order of no product.
void ReadOwedGrants(const std::string& text) {
    auto& manager = FuzzSupport::One<CoreGame::IAP::IAPOwedGrantDataManager>();
    manager.SetSaveData(text);
    for (const auto& owed : manager.Owed()) Require(!owed.productId.empty() && !owed.grantedUnsaved);
    FuzzSupport::RequireStable(manager);
}

// The receipt keeps its whole text and the store's transaction id, whatever its payload holds.
void ReadReceipt(const std::string& text) {
    const Platform::OrderInfo info{text, "fuzz-transaction"};
    const auto receipt = Plugins_InAppPurchase::IAPManager::BuildReceipt("mz.gems.small", info, nullptr);
    Require(receipt.receipt == text && receipt.purchaseToken == info.transactionId);
}

// What the ledger read, saved and read again, is saved as the same file.
void ReadLedger(const std::filesystem::path& folder, const std::string& text) {
    const Platform::StoreLedger ledger(folder / "store");
    FuzzSupport::WriteFile(ledger.File(), text);
    const Platform::LedgerRecord read = ledger.Load();
    Require(ledger.Save(read));
    const std::string written = Engine::Files::ReadAllText(ledger.File()).value_or("");
    Require(ledger.Save(ledger.Load()));
    Require(Engine::Files::ReadAllText(ledger.File()).value_or("") == written);
}

void ReadCatalogue(const std::string& text) {
    const Platform::StoreCatalogue catalogue = Platform::StoreCatalogue::FromText(text, "fuzz catalogue");
    std::set<std::string> ids;
    for (const Platform::Product& product : catalogue.Products()) {
        Require(!product.definition.id.empty() && ids.insert(product.definition.id).second);
        Require(catalogue.Find(product.definition.id) == &product);
    }
}

void ReadStoreSection(const std::string& text) {
    const nlohmann::json section = nlohmann::json::parse(text, nullptr, false);
    if (section.is_discarded()) return;
    const Platform::EmbeddedStoreOptions options = Platform::EmbeddedStoreOptions::FromJson(section);
    for (const auto& [productId, behaviour] : options.products) {
        (void)behaviour;
        (void)options.OutcomeFor(productId);
    }
}

// The values a rule read, written again in either form, read the same rules.
void ReadInterstitialRule(const std::string& text) {
    using CoreGame::Plugin::Ad::InterstitialAdSdkRuntimeConfig;
    const auto data = InterstitialAdSdkRuntimeConfig::Parse(text);
    if (!data) return;
    Require(data->HasAnyValue());
    nlohmann::json json = nlohmann::json::object();
    std::string entries;
    const auto put = [&](const char* key, const auto& value) {
        if (!value) return;
        json[key] = *value;
        entries += std::string(entries.empty() ? "" : ":") + key + "=" + nlohmann::json(*value).dump();
    };
    put("daysToWaitForInterstitial", data->daysToWaitForInterstitial);
    put("delayInSecondsBetweenInterstitialAds", data->delayInSecondsBetweenInterstitialAds);
    put("delayInSecondsBetweenRewardedVideoAndInterstitial", data->delayInSecondsBetweenRewardedVideoAndInterstitial);
    put("delayInSecondsBeforeSessionFirstInterstitial", data->delayInSecondsBeforeSessionFirstInterstitial);
    put("triggerMeta", data->triggerMeta);
    put("triggerOrderServe", data->triggerOrderServe);
    put("triggerOutOfEnergy", data->triggerOutOfEnergy);
    put("triggerLevelComplete", data->triggerLevelComplete);
    put("unlockLevel", data->unlockLevel);
    const std::string rewards = data->rewards.value_or("");
    // A reward text read from the entry form may hold any bytes, which JSON cannot carry.
    if (std::ranges::any_of(rewards, [](unsigned char c) { return c >= 0x80; })) return;
    if (data->rewards) json["rewards"] = rewards;
    const std::string rules = InterstitialAdSdkRuntimeConfig::ToJson(data->ToConfigData());
    const auto fromJson = InterstitialAdSdkRuntimeConfig::Parse(json.dump());
    Require(fromJson && InterstitialAdSdkRuntimeConfig::ToJson(fromJson->ToConfigData()) == rules);
    // A reward text with a separator or blank ends has no entry form of its own.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    if (rewards.find_first_of(":=") != std::string::npos ||
        (!rewards.empty() && (blank(rewards.front()) || blank(rewards.back()))))
        return;
    if (!rewards.empty()) entries += std::string(entries.empty() ? "" : ":") + "rewards=" + rewards;
    if (entries.empty()) return;
    const auto fromEntries = InterstitialAdSdkRuntimeConfig::Parse(entries);
    Require(fromEntries && InterstitialAdSdkRuntimeConfig::ToJson(fromEntries->ToConfigData()) == rules);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    const std::filesystem::path& folder = FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 8) {
        case 0: ReadOwedGrants(text); break;
        case 1: ReadReceipt(text); break;
        case 2: ReadLedger(folder, text); break;
        case 3: ReadCatalogue(text); break;
        case 4: ReadStoreSection(text); break;
        case 5:
            FuzzSupport::ReadPreference<CoreGame::IAP::RemoveAdIapPlayerData>(
                Persistence::PrefsConstants::REMOVE_AD_IAP_PLAYER_DATA, text);
            break;
        case 6:
            FuzzSupport::ReadPreference<AdControllerPlayerData>(AdController::kAdDataPlayerPrefKey, text,
                                                                Foundation::JsonSerializationService::Service());
            break;
        case 7: ReadInterstitialRule(text); break;
    }
    return 0;
}
