#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "contracts/seams/popup_seams.h"
#include "engine/json/ordered_map.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "gameflow/popups/popup_last_open_player_data.h"

namespace Orvyn::CoreGame {

class PopupLastOpenTrackerConfig;

// A popup taking part in the rotation: how to open it and when it may open (no condition:
// always).
struct PopupRegistrationInfo {
    std::function<void()> OpenAction;
    std::function<bool()> CanShowCondition;
};

// The popup rotation: keeps when each rotated offer popup was last opened and, when asked
// once the start-up popups are over, opens the one whose condition holds and that the player
// saw least recently. Gated by its remote configuration, the current level and the calendar
// day. The rotated popups stamp their own openings through OnPopupOpened, however they were
// opened, so the rotation favours the one unseen for longest by any road.
class PopupLastOpenTracker : public KestrunFramework::CustomBehaviour, public IPopupLastOpenTracker {
public:
    static constexpr std::string_view PlayerDataKey = "PopupLastOpenPlayerData";

    // Registers its fan-out rows.
    void Awake() override;

    // Start-up, when loading completes: LoadPlayerData, then RegisterAllPopups.
    void LoadPlayerData() override;
    void RegisterAllPopups() override;

    void RegisterPopup(const std::string& popupId, std::function<void()> openAction,
                       std::function<bool()> canShowCondition);
    void UnregisterPopup(const std::string& popupId);
    // Stamps the popup's last opening with the game clock's now and saves.
    void OnPopupOpened(const std::string& popupId) override;
    // Opens the oldest showable popup; false when the rotation is locked or none qualifies.
    bool TryOpenOldestPopup();
    bool CanShowPopup(const std::string& popupId) const;

    // The showable popup opened longest ago (registration order breaks ties); empty when none.
    std::string GetOldestPopupId() const;
    Engine::DateTime GetLastOpenTime(const std::string& popupId) const;
    bool HasRegisteredPopups() const { return !_registeredPopups.empty(); }
    std::int32_t GetRegisteredPopupCount() const { return static_cast<std::int32_t>(_registeredPopups.size()); }
    bool HasPopupData(const std::string& popupId) const { return GetPopupData(popupId) != nullptr; }
    const TrackedPopupData* GetPopupData(const std::string& popupId) const;
    bool IsSystemUnlocked() const;

    // The two rotated popups' conditions and openers.
    bool CanShowBonusBankPopup() const;
    bool CanShowStarPassOrChefPassOffer() const;
    void OpenBonusBankPopup() const;
    void OpenStarPassOrChefPassOffer() const;

    const PopupLastOpenPlayerData& PlayerData() const { return _playerData; }

private:
    // The saved record is read before the first use: a rotated popup that shows before the
    // start-up has loaded it must not write a new record over the saved one.
    void EnsureLoaded() const;
    void Save() const;
    TrackedPopupData* FindEntry(const std::string& popupId) const;

    Engine::OrderedMap<std::string, PopupRegistrationInfo> _registeredPopups;
    mutable PopupLastOpenPlayerData _playerData;
    mutable bool loaded_ = false;
    Foundation::PersistantVariable<PopupLastOpenPlayerData> _playerDataPersistentVariable{
        std::string(PlayerDataKey), PopupLastOpenPlayerData{}, Foundation::JsonSerializationService::Service()};
};

}  // namespace Orvyn::CoreGame
