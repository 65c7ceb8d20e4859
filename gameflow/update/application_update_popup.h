#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class IStartUpGameManager;

// Asks the player to update. An optional update can be postponed, which lets the start go
// on; a forced one offers only the store page. The back key never closes it.
class ApplicationUpdatePopup : public UI::BaseView {
public:
    static constexpr const char* kDefaultStoreId = "com.orvyn.mergezelkin";

    // Editor data: the postpone button's object and the application's store identifier.
    Engine::Ref<Engine::GameObject> updateLater;
    std::string applicationStoreId = kDefaultStoreId;

    // Hides the postpone button for good.
    void SetPopupAsForceUpdate();
    bool IsForceUpdate() const { return _forceUpdate; }

    // Opens the app's store page; the popup stays.
    void OnUpdateNowClick();
    // Hides the popup and lets the start go on. Refused for a forced update.
    void OnUpdateLaterClick();
    void OnBack() override;

    // The store page: "market://details?id=" and the store identifier.
    std::string StoreLink() const;

    IStartUpGameManager* GetGameManager() const;

private:
    bool _forceUpdate = false;
};

}  // namespace Orvyn::CoreGame
