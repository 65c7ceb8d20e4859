/*
 * Keeps the popup's faces in step with the handler's selected multiplier. Enabling subscribes to
 * the handler's change signal and disabling removes that subscription, while a tap passes the
 * cycling to SelectNextMultiplier and then redraws. The handler is looked up afresh on each use,
 * so the methods that need it cope with its absence.
 */
#include "economy/energy/source_energy_multiplier_view.h"

namespace Orvyn::CoreGame::Economy {

SourceEnergyMultiplierEventHandler* SourceEnergyMultiplierView::Handler() const {
    return FindOne<SourceEnergyMultiplierEventHandler>();
}

void SourceEnergyMultiplierView::OnEnable() {
    SourceEnergyMultiplierEventHandler* handler = Handler();
    // Without the feature's handler there is nothing to switch off; the faces stay as built.
    if (!handler) return;
    if (!handler->IsEventActive()) {
        gameObject()->SetActive(false);
        return;
    }
    _token = handler->onMultiplierChanged.Add(this, [this](SourceEnergyMultiplierType) { RefreshView(); });
    RefreshView();
}

void SourceEnergyMultiplierView::OnDisable() {
    // Zero stands for no subscription, as when OnEnable switched the object off before
    // subscribing, and then nothing is removed.
    if (SourceEnergyMultiplierEventHandler* handler = Handler(); handler && _token)
        handler->onMultiplierChanged.Remove(_token);
    _token = 0;
}

void SourceEnergyMultiplierView::BeforeShowFX() {
    BaseView::BeforeShowFX();
    RefreshView();
}

void SourceEnergyMultiplierView::RefreshView() {
    if (SourceEnergyMultiplierEventHandler* handler = Handler())
        SourceEnergyMultiplierUIUtility::RefreshStateObjects(_stateObjects, handler->SelectedMultiplierType());
}

void SourceEnergyMultiplierView::OnSwitchStateButtonClick() {
    if (SourceEnergyMultiplierEventHandler* handler = Handler())
        SourceEnergyMultiplierUIUtility::SelectNextMultiplier(*handler, _stateObjects);
    RefreshView();
}

void SourceEnergyMultiplierView::OnCloseButtonClick() { HideView(); }

std::vector<Engine::Ref<Engine::GameObject>> SourceEnergyMultiplierView::StateFaces() const {
    std::vector<Engine::Ref<Engine::GameObject>> faces;
    // Empty entries are skipped, so the result can be shorter than _stateObjects.
    for (const auto& record : _stateObjects)
        if (record) faces.push_back(record->_stateObject);
    return faces;
}

}  // namespace Orvyn::CoreGame::Economy
