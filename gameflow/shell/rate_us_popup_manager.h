#pragma once

#include <cstdint>
#include <functional>

#include "contracts/neighbours/shell_services.h"
#include "contracts/seams/settings_seams.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame {

class RateUsPopup;

// Counts completed levels and queues the rate-us popup after every `_everyLevel`-th one
// until the player has given five stars. The settings and the area completion open the
// popup directly.
//
// An automatic entry can wait in the popup queue while the player gives five stars from the
// settings. Its turn then shows nothing; since the queue counts an entry as open from the
// moment it runs its action until the view reports its close, the close is reported here,
// or the queue would stay held for the rest of the run.
class RateUsPopupManager : public KestrunFramework::CustomBehaviour,
                           public IRateUsPopupManager,
                           public IRateUsFromSettings {
public:
    using Action = std::function<void()>;

    static constexpr const char* kRateUsClickedKey = "RateUsClickedPrefs";
    static constexpr const char* kTotalLevelCompleteKey = "TotalLevelCompletePrefs";

    // Editor data: the prompt comes after every this-many completed levels (never for 0 or
    // less), and the popup it shows.
    std::int32_t _everyLevel = 5;
    Engine::Ref<RateUsPopup> rateUsPopup;

    // 1 once the five-star button was tapped.
    Foundation::PersistantVariable<std::int32_t> RateUsClickedPrefs{kRateUsClickedKey, 0};
    // Completed levels counted so far.
    Foundation::PersistantVariable<std::int32_t> TotalLevelCompletePrefs{kTotalLevelCompleteKey, 0};

    // Registers its step with the game manager's fan-out.
    void Awake() override;
    // The game manager calls this at every level change.
    void UpdateCompleteLevel() override;
    // Shows the popup with the close action unless five stars were given; then the action
    // runs at once and nothing shows.
    void ShowRateUsPopUp(Action popupCloseAction) override;
    // Shows the popup whatever the flag.
    void ShowRateUsPopUpFromSettings(Action popupCloseAction) override;
    void FiveStarClicked() { RateUsClickedPrefs.SetValue(1); }
    bool IsFiveStarGiven() const { return RateUsClickedPrefs.Value() == 1; }

    // The queue's opening action of an automatic entry.
    void OpenAutomaticRateUs();

private:
    RateUsPopup* Popup() const;
};

}  // namespace Orvyn::CoreGame
