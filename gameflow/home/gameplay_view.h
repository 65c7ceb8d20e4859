#pragma once

#include "contracts/seams/home_seams.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/i_back.h"

namespace Orvyn::CoreGame {

// The heads-up bar of the merge board: back to the map, shop and to-do. While it is shown
// it is on the back-key stack, so the back key with nothing else open leaves the board.
class GameplayView : public KestrunFramework::CustomBehaviour, public UI::IBack, public IGameplayView {
public:
    static constexpr const char* kShopLocation = "ShopButtonCore";

    Engine::Ref<Engine::GameObject> _notificationIcon;

    void ShowPopup() override;
    void HidePopup() override;
    void SetActiveTodoButton() override;
    void OnBack() override { OnBackToMapClick(); }
    void OnBackToMapClick();
    void OnTodoButtonClick();
    void OnShopButtonClicked();
    void OnTutorialShopButtonClick();
    void ScrollShopToDailyDealsForTutorial();

    void OnDestroy() override;

private:
    void OpenShop(bool countPopup);
};

}  // namespace Orvyn::CoreGame
