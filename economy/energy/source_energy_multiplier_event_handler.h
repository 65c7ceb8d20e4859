#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/generators/generator_services.h"
#include "contracts/neighbours/economy_services.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/base_config.h"
#include "ui/views/base_view.h"
#include "ui/views/lazy_ref.h"

namespace Orvyn::CoreGame::Economy {

// The generator energy multiplier: at 2x, 4x or 8x a tap of a simple generator costs that much
// energy and its item comes out 1, 2 or 3 levels higher (capped at the chain's end). A multiplier
// is selectable only while the stored energy reaches its minimum; reading the selection falls
// back to the highest affordable one (saved, and announced) when it no longer is.
class SourceEnergyMultiplierEventHandler : public KestrunFramework::CustomBehaviour,
                                           public ISourceEnergyMultiplier,
                                           public ISourceEnergyMultiplierEventHandler {
public:
    using Type = SourceEnergyMultiplierType;

    Engine::OwnedSignal<SourceEnergyMultiplierEventHandler, Type> onMultiplierChanged;
    std::shared_ptr<SourceEnergyMultiplierDataSO> _sourceEnergyMultiplierDataSO;
    // The introduction popup queued when the board first opens with the feature unlocked.
    // Made late by the scene (see UI::LazyRef): the event's intro is queued once.
    UI::LazyRef<UI::BaseView> introView;

    void Awake() override { LoadPlayerData(); }

    std::int32_t GetEnergyCost() const override { return CurrentMultiplier(); }
    std::string GetSpawnItemId(const std::string& baseSpawnItemId) const override;
    void TryAutoOpenIntroView() override;

    bool IsConfigEnable() const { return !_sourceEnergyMultiplierDataSO || _sourceEnergyMultiplierDataSO->isEventActive; }
    std::int32_t UnlockLevel() const { return _sourceEnergyMultiplierDataSO ? _sourceEnergyMultiplierDataSO->unlockLevel : 0; }
    bool IsUnlocked() const;
    bool IsEventActive() const { return IsConfigEnable() && IsUnlocked(); }

    std::int32_t CurrentMultiplier() const;
    std::int32_t CurrentTierOffset() const { return TierOffsetOf(CurrentMultiplier()); }
    Type SelectedMultiplierType() const;
    bool CanEnableMultiplier(Type type) const;
    bool HasMinimumEnergyRequired(Type type) const;
    std::int32_t GetMinimumEnergyRequired(Type type) const;
    Type GetHighestAvailableMultiplierType() const;
    void SelectMultiplier(Type type);
    std::string GetTierUpItemId(const std::string& itemId, std::int32_t offset) const;

    void LoadPlayerData() const;
    void SavePlayerData() const;
    bool IsIntroShown() const;
    void SaveIntroShown();
    void SetConfigData(const SourceEnergyMultiplierConfigData& configData);

private:
    void EnsureSelectedMultiplierTypeAvailable() const;
    void Announce(Type type) const;

    mutable Type _selectedMultiplierType = Type::OneX;
    mutable SourceEnergyMultiplierPlayerData _playerData;
    mutable bool _isPlayerDataLoaded = false;
    bool _isIntroAutoOpenQueued = false;
};

// The cycling order and the state records of the button and the popup.
struct SourceEnergyMultiplierStateObject {
    SourceEnergyMultiplierType _multiplierType = SourceEnergyMultiplierType::OneX;
    Engine::Ref<Engine::GameObject> _stateObject;

    void SetActive(SourceEnergyMultiplierType type) const { SetActive(type == _multiplierType, type); }
    void SetActive(bool active, SourceEnergyMultiplierType displayType) const;
    void UpdateStateObjectTexts(SourceEnergyMultiplierType displayType) const;
};

namespace SourceEnergyMultiplierUIUtility {

using Type = SourceEnergyMultiplierType;
using StateList = std::vector<std::optional<SourceEnergyMultiplierStateObject>>;

std::vector<Type> GetMultiplierSequence(const StateList& list);
Type GetNextMultiplierType(Type current, const StateList& list, const std::function<bool(Type)>& canEnable = {});
void RefreshStateObjects(const StateList& list, Type type);
std::string GetDescriptionText(Type type);
bool IsMultiplierText(const std::string& text);
bool IsDescriptionText(const std::string& text);
// The next multiplier of the list's cycle that the stored energy can pay, selected.
void SelectNextMultiplier(SourceEnergyMultiplierEventHandler& handler, const StateList& list);

}  // namespace SourceEnergyMultiplierUIUtility

// The board's multiplier button and the introduction popup: both cycle the selection.
class SourceEnergyMultiplierButton : public KestrunFramework::CustomBehaviour {
public:
    SourceEnergyMultiplierUIUtility::StateList _stateObjects{
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::OneX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::TwoX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::FourX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::EightX, {}}};

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
    void RefreshView();

protected:
    void SelectNextMultiplier();
    SourceEnergyMultiplierEventHandler* Handler() const;

private:
    std::uint64_t _token = 0;
};

class SourceEnergyMultiplierConfig : public Foundation::BaseConfig {
public:
    SourceEnergyMultiplierConfig();
    std::vector<SourceEnergyMultiplierConfigData> _configDataList;
    std::optional<SourceEnergyMultiplierConfigData> _configData;

    void Init(const std::string& value) override;
    void SetEventConfigData();
};

}  // namespace Orvyn::CoreGame::Economy
