/*
 * Decides when the rating popup opens. Completed levels arrive through the fan-out step and are
 * counted in a saved variable; at each multiple of the interval an entry joins the popup queue,
 * which later calls OpenAutomaticRateUs. The five-star flag is checked both when queueing and when
 * opening, since it can change in between. Automatic and direct requests end in
 * ShowRateUsPopUpFromSettings, which itself ignores the flag.
 */
#include "gameflow/shell/rate_us_popup_manager.h"

#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "gameflow/shell/rate_us_popup.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/i_auto_popup_handler.h"

namespace Orvyn::CoreGame {

void RateUsPopupManager::Awake() {
    RegisterFanOutStep(*this, FanOutOrder::kRateUsPopupManagerUpdateCompleteLevel,
                       [this](const FanOutContext&) { UpdateCompleteLevel(); });
}

void RateUsPopupManager::UpdateCompleteLevel() {
    const std::int32_t completed = TotalLevelCompletePrefs.Value() + 1;
    // Saved before the checks, so the count goes on when no prompt is due.
    TotalLevelCompletePrefs.SetValue(completed);
    // The interval is tested before the remainder, which would otherwise divide by zero. With 5,
    // the counts 5 and 10 pass; 7 leaves 2 and stops here.
    if (IsFiveStarGiven() || _everyLevel <= 0 || completed % _everyLevel != 0) return;
    RateUsPopup* popup = Popup();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    // The count has already moved on, so a prompt missed here is not retried before the next
    // multiple.
    if (!popup || !queue) {
        Engine::Log::Warning("RateUsPopupManager: no rate-us popup or popup queue in the scene; no prompt");
        return;
    }
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup),
                              Engine::BindTo(this, &RateUsPopupManager::OpenAutomaticRateUs));
}

void RateUsPopupManager::OpenAutomaticRateUs() {
    RateUsPopup* popup = Popup();
    if (!popup) return;
    if (IsFiveStarGiven()) {
        // Nothing opens, so nothing would ever report this entry's close.
        Engine::Log::Info("RateUsPopupManager: five stars already given; the queued prompt is dropped");
        if (auto* queue = FindOne<UI::IAutoPopupHandler>()) queue->OnPopupClose(popup);
        return;
    }
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    ShowRateUsPopUp(nullptr);
}

void RateUsPopupManager::ShowRateUsPopUp(Action popupCloseAction) {
    if (IsFiveStarGiven()) {
        if (popupCloseAction) popupCloseAction();
        return;
    }
    ShowRateUsPopUpFromSettings(std::move(popupCloseAction));
}

void RateUsPopupManager::ShowRateUsPopUpFromSettings(Action popupCloseAction) {
    RateUsPopup* popup = Popup();
    if (!popup) {
        Engine::Log::Warning("RateUsPopupManager: no rate-us popup in the scene");
        // No popup means no hide to run the action later, so it runs now or the caller would wait
        // for good.
        if (popupCloseAction) popupCloseAction();
        return;
    }
    // Replaces any action left from before, even with an empty one.
    popup->RegisterPopupCloseAction(std::move(popupCloseAction));
    popup->ShowView();
}

RateUsPopup* RateUsPopupManager::Popup() const {
    // The editor's reference comes first, then a search; callers must expect null.
    if (RateUsPopup* popup = rateUsPopup.get()) return popup;
    return FindOne<RateUsPopup>();
}

}  // namespace Orvyn::CoreGame
