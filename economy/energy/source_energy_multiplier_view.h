#pragma once

#include <cstdint>
#include <vector>

#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::Economy {

// The multiplier's introduction and selection popup: it shows the selected multiplier's face
// and cycles the selection as the board's button does. The board's first start with the
// feature unlocked queues it once; it hides itself while the feature is off or locked.
class SourceEnergyMultiplierView : public UI::BaseView {
public:
    SourceEnergyMultiplierUIUtility::StateList _stateObjects{
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::OneX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::TwoX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::FourX, {}},
        SourceEnergyMultiplierStateObject{SourceEnergyMultiplierType::EightX, {}}};

    void OnEnable() override;
    void OnDisable() override;
    void BeforeShowFX() override;
    void OnSwitchStateButtonClick();
    void OnCloseButtonClick() override;
    void RefreshView();
    // The faces of the state records, for the checks that every wired object was built.
    std::vector<Engine::Ref<Engine::GameObject>> StateFaces() const;

private:
    SourceEnergyMultiplierEventHandler* Handler() const;

    std::uint64_t _token = 0;
};

}  // namespace Orvyn::CoreGame::Economy
