#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "foundation/assets/asset_operation_handles.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::IAPOffer {

// Downloads and loads the offers' bundles ("{offerId}_Offer") through the asset layer's three
// faces (IAssetManager, IDownloader, ILoader, found in the component library), one routine per
// offer on this component's frame loop. Loaded offers stay for the whole run.
//
// A load that ends without its data asset is a failure: the offer is left out of LoadedOffers
// (logged once), so no empty entry stands for its id.
class IAPOfferLoader : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Every offer loaded, in the order in which the loads finished; only grows.
    std::vector<Engine::Ref<IAPOfferDataSO>> LoadedOffers;

    // Loads every offer of the list; exactly one action runs, once: onComplete after the last
    // success, or onFailed at the first failure (later results still join LoadedOffers). An
    // empty list runs neither.
    void DownloadAndLoadOfferBundles(const std::vector<std::string>& offerIds, Action onComplete, Action onFailed);
    // One offer; one of its actions runs once.
    void DownloadAndLoadOfferBundle(const std::string& offerId, Action onComplete, Action onFailed);
    // Not supported: logged; bundles stay loaded.
    void UnloadOfferBundle(const std::string& offerId);

    // The loaded offer of that id, or null.
    IAPOfferDataSO* FindLoadedOffer(const std::string& offerId) const;

private:
    Engine::Routine LoadOffer(std::string offerId, Action onComplete, Action onFailed);
    // The load handles hold the loaded assets' references.
    std::vector<std::shared_ptr<Foundation::LoadOperationHandle<IAPOfferDataSO>>> handles_;
};

}  // namespace Orvyn::Feature::IAPOffer
