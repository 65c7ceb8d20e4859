#include "scenes/service_steps.h"

#include "board/bubbles/bubble_ad_controller.h"
#include "board/grid/item_handler.h"
#include "board/grid/sprite_handler.h"
#include "content/formats/game_content_source_parser.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "contracts/fan_out/fan_out.h"
#include "economy/energy/energy_offer.h"
#include "economy/offers/one_time_offer.h"
#include "economy/offers/one_time_offer_start.h"
#include "foundation/analytics/analytics_service_adapter.h"
#include "foundation/component/lazy_components.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/time_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/ad_controller.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/iap/iap_manager.h"
#include "ui/helpers/camera_view_port_handler.h"
#include "ui/layout/safe_area_bg_handler.h"
#include "ui/sound/sound_handler.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame {

namespace {

// The step of the one service of type T in the scene, when there is one.
template <class T, class Call>
void Bind(const KestrunFramework::CustomBehaviour& from, FanOut& steps, std::string_view row, Call call) {
    T* service = from.FindOne<T>();
    if (!service) return;
    // The fan-out runs the step only while the service lives, so the pointer is safe there.
    steps.Register(row, service, [service, call](const FanOutContext&) { call(*service); });
}

// The step of a view the scene may make late (in a UI::LazyView slot): a made one is bound as
// a service is; while its slot waits, the row hands the step to the slot, which runs it as it
// makes the view (at once, were it made before the row), so the look-up makes nothing.
template <class T, class Call>
void BindView(const KestrunFramework::CustomBehaviour& from, FanOut& steps, std::string_view row, Call call) {
    auto* slot = dynamic_cast<UI::LazyView*>(KestrunFramework::StandInWaitingFor(typeid(T)));
    if (!slot) {
        Bind<T>(from, steps, row, call);
        return;
    }
    steps.Register(row, slot, [slot, call](const FanOutContext&) {
        slot->WhenMade([call](Engine::GameObject& made) {
            if (T* view = made.GetComponentInChildren<T>(true)) call(*view);
        });
    });
}

}  // namespace

void ServiceSteps::Awake() {
    if (!ml()) return;
    IFanOutHost* host = FindOne<IFanOutHost>();
    if (!host) return;
    FanOut& steps = host->Steps();
    using namespace FanOutOrder;

    Bind<Foundation::AnalyticsServiceAdapter>(*this, steps, kAnalyticsServiceAdapterInit, [](auto& s) { s.Init(); });
    Bind<Persistence::RewardDataManager>(*this, steps, kRewardDataManagerInit, [](auto& s) { s.Init(); });
    Bind<Persistence::MainDataManager>(*this, steps, kMainDataManagerInit, [](auto& s) { s.Init(); });
    Bind<Foundation::TimeHandler>(*this, steps, kTimeHandlerInit, [](auto& s) { s.Init(); });
    Bind<Persistence::InternetChecker>(*this, steps, kInternetCheckerCheckInternet,
                                       [](auto& s) { s.StartInternetCheck(); });
    Bind<Foundation::TaskEngine>(*this, steps, kTaskEngineInit, [](auto& s) { s.Init(); });
    Bind<SpriteHandler>(*this, steps, kSpriteHandlerInit, [](auto& s) { s.Init(); });
    Bind<AdController>(*this, steps, kAdControllerInit, [](auto& s) { s.Init(); });
    Bind<BubbleAdController>(*this, steps, kBubbleAdControllerInit, [](auto& s) { s.Init(); });
    // The registry lives in the board root, so it is there only while the board is open; a
    // level change on the map screen has no bubble cap to set.
    steps.Register(kItemHandlerOnLevelChange, this, [this](const FanOutContext& context) {
        if (auto* items = FindOne<ItemHandler>()) items->OnLevelChange(context.level);
    });
    Bind<GameContentHandler>(*this, steps, kGameContentHandlerInit, [](auto& s) { s.Init(); });
    steps.Register(kGameContentHandlerOnLevelComplete, this, [this](const FanOutContext& context) {
        if (auto* content = FindOne<GameContentHandler>()) content->OnLevelComplete(context.level);
    });
    Bind<CoreLevelManager>(*this, steps, kCoreLevelManagerInit, [](auto& s) { s.Init(); });
    Bind<GameContentSourceParser>(*this, steps, kGameContentSourceParserSyncFromRuntimeAndGrantAtInitManagers,
                                  [](auto& s) { s.SyncFromRuntimeAndGrantAtInitManagers(); });
    // One row in two phases: the board's start and the end of every level change.
    Bind<GameContentSourceParser>(*this, steps, kGameContentSourceParserApplyPendingRemovals,
                                  [](auto& s) { s.ApplyPendingRemovals(); });
    Bind<Plugin::Ad::GameAdManager>(*this, steps, kGameAdManagerShowBannerAd, [](auto& s) { s.ShowBannerAd(); });
    Bind<Plugin::Ad::GameAdManager>(*this, steps, kGameAdManagerOnLevelChange, [](auto& s) { s.OnLevelChange(); });
    // Views that wake only when first shown, after their rows ran: the shop's energy offers, and
    // the one-time offer, whose start is a component of its own while the popup waits in its
    // slot (a look-up of the popup here would make it).
    BindView<Economy::Offers>(*this, steps, kOffersInit, [](auto& s) { s.Init(); });
    Bind<Economy::OneTimeOfferStart>(*this, steps, kOneTimeOfferInit, [](auto& s) { s.Init(); });
    // The store's products, fetched once the first screen is entered.
    Bind<Plugins_InAppPurchase::IAPManager>(*this, steps, kIAPManagerFetchAllProducts,
                                            [](auto& s) { s.FetchAllProducts(nullptr); });
    Bind<UI::SoundHandler>(*this, steps, kSoundHandlerInit, [](auto& s) { s.Init(); });
    Bind<UI::SoundHandler>(*this, steps, kSoundHandlerPlayMetaMusic, [](auto& s) { s.PlayMetaMusic(); });
    Bind<UI::SafeAreaBGHandler>(*this, steps, kSafeAreaBGHandlerSetView, [](auto& s) { s.SetView(); });
    // Every camera registered by the time loading completes fits the safe area, as the list
    // stands then (a copy: a handler's work may register another); none is no fault.
    steps.Register(kCameraViewPortHandlerApplySafeArea, this, [this](const FanOutContext&) {
        const auto cameras = FindAll<UI::CameraViewPortHandler>();
        for (const auto& camera : cameras)
            if (camera) camera->ApplySafeArea();
    });
}

}  // namespace Orvyn::CoreGame
