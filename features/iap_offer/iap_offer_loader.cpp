/*
 * Loads offer bundles by id and keeps the resulting data assets for the rest of the program to
 * look up. A call for a list starts one routine per id, and a shared set gathers the results into
 * a single callback. Each routine waits frame by frame through an address check, a download check,
 * a download where needed and the load itself. Its handle and asset are stored before success is
 * reported, so a completion callback can already find the offer.
 */
#include "features/iap_offer/iap_offer_loader.h"

#include <cstddef>
#include <utility>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "foundation/assets/asset_interfaces.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

constexpr const char* kLog = "[IAPOfferLoader] ";

// The shared state of one call of DownloadAndLoadOfferBundles.
struct OfferSet {
    // Set before the first routine starts. Were it counted up inside the loop, a load that ended
    // at once would make done equal count at 1 of 1 and complete a longer list too early.
    std::size_t count = 0;
    std::size_t done = 0;
    // Set by the first failure and tested by both callbacks. With three offers that end as
    // success, failure, success, onFailed runs once, done stays at 1 and the third result is
    // ignored here.
    bool failed = false;
    IAPOfferLoader::Action onComplete;
    IAPOfferLoader::Action onFailed;
};

void Run(const IAPOfferLoader::Action& action) {
    if (action) action();
}

// Used for the log line: two ids "a" and "b" give "a, b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : "") + ids[i];
    return text;
}

}  // namespace

void IAPOfferLoader::DownloadAndLoadOfferBundles(const std::vector<std::string>& offerIds, Action onComplete,
                                                 Action onFailed) {
    Engine::Log::Info(std::string("<color=green>") + kLog + "Trying to UpdateAndLoadOfferBundles > [" +
                      Joined(offerIds) + "]</color>");
    auto set = std::make_shared<OfferSet>();
    set->count = offerIds.size();
    set->onComplete = std::move(onComplete);
    set->onFailed = std::move(onFailed);
    for (const std::string& offerId : offerIds) {
        DownloadAndLoadOfferBundle(
            offerId,
            [set] {
                if (set->failed) return;
                if (++set->done == set->count) Run(set->onComplete);
            },
            [set] {
                if (set->failed) return;
                set->failed = true;
                Run(set->onFailed);
            });
    }
}

void IAPOfferLoader::DownloadAndLoadOfferBundle(const std::string& offerId, Action onComplete, Action onFailed) {
    RegisterIAPOfferDataAssets();
    if (!StartCoroutine(LoadOffer(offerId, onComplete, onFailed))) {
        // Not on the frame loop (an inactive object): the routine could not run.
        Engine::Log::Warning(std::string(kLog) + "Download OfferBundle [" + offerId + "] failed.");
        Run(onFailed);
    }
}

// The id and the actions are taken by value because the routine outlives the call that started it.
// They live in the coroutine's frame, which is also why the fail lambda may hold references to
// offerId and onFailed across the waits.
Engine::Routine IAPOfferLoader::LoadOffer(std::string offerId, Action onComplete, Action onFailed) {
    const Foundation::AssetAddress address = Foundation::AssetAddress::GenerateOfferBundleAddress(offerId);
    const auto fail = [&offerId, &onFailed](const std::string& why) {
        Engine::Log::Warning(std::string(kLog) + "Download OfferBundle [" + offerId + "] failed." + why);
        Run(onFailed);
    };
    // Tested after each wait, since the component can be destroyed while the routine is suspended.
    // The routine then ends without touching a member and without running either action.
    Engine::Ref<IAPOfferLoader> alive(this);

    auto* assets = Require<Foundation::IAssetManager>();
    if (!assets) co_return fail("");
    std::shared_ptr<Foundation::AssetOperationHandle> valid = assets->IsValidAddress(address);
    while (!valid->IsDone) co_await Engine::NextFrame{};
    if (!alive) co_return;
    if (!valid->status || !valid->IsValidAddress) co_return fail("");

    // Looked up again after the wait instead of reusing the earlier pointer, which nothing kept
    // alive across the frames.
    if (!(assets = Require<Foundation::IAssetManager>())) co_return fail("");
    std::shared_ptr<Foundation::AssetOperationHandle> downloaded = assets->IsAssetDownloaded(address);
    while (!downloaded->IsDone) co_await Engine::NextFrame{};
    if (!alive) co_return;
    if (!downloaded->status) co_return fail("");

    // A bundle that is already on the device skips the download and goes straight to the load.
    if (!downloaded->IsDownloaded) {
        auto* downloader = Require<Foundation::IDownloader>();
        if (!downloader) co_return fail("");
        std::shared_ptr<Foundation::DownloadOperationHandle> download = downloader->DownloadAsset(address);
        while (!download->IsDone) co_await Engine::NextFrame{};
        if (!alive) co_return;
        if (!download->downloadStatus) co_return fail("");
    }

    auto* loader = Require<Foundation::ILoader>();
    if (!loader) co_return fail("");
    std::shared_ptr<Foundation::LoadOperationHandle<IAPOfferDataSO>> load = loader->LoadAsset<IAPOfferDataSO>(address);
    while (!load->IsDone) co_await Engine::NextFrame{};
    if (!alive) co_return;
    // The load layer only logs a load that ends without its asset; an empty entry would stand
    // for the offer's id, so it counts as a failure and is left out.
    Engine::Ref<IAPOfferDataSO> offer = load->data();
    if (!load->status || !offer) co_return fail(" The bundle holds no offer data.");

    Engine::Log::Info(std::string(kLog) + "Downloaded OfferBundle [" + offerId + "] successfully.");
    handles_.push_back(load);
    LoadedOffers.push_back(offer);
    Run(onComplete);
}

void IAPOfferLoader::UnloadOfferBundle(const std::string& offerId) {
    Engine::Log::Error(std::string(kLog) + "Unload OfferBundle not supported yet. [" + offerId + "]");
}

// Compares ids in load order and returns the first match, so of two loads of one id the earlier is
// found. The pointer is held by LoadedOffers; the caller does not own it.
IAPOfferDataSO* IAPOfferLoader::FindLoadedOffer(const std::string& offerId) const {
    for (const Engine::Ref<IAPOfferDataSO>& offer : LoadedOffers)
        if (offer && offer->OfferId() == offerId) return offer.get();
    return nullptr;
}

}  // namespace Orvyn::Feature::IAPOffer
