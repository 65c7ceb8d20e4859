#include <string>

#include "contracts/seams/progress_toast.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/bonus_bank/bonus_bank_config.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "features/bonus_bank/bonus_bank_handler.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "features/bonus_bank/bonus_bank_prefabs.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::BonusBank::BonusBankDataSO;
using Feature::BonusBank::BonusBankHandler;
using Feature::BonusBank::BonusBankPrefabs;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over.
constexpr const char* kDefaultConfigAddress = "bonus_bank/BonusBankConfig";
// The map's button sits in the home overlay's left column, below the star pass's and the advert
// pass's buttons and clear of the top bar, the right column's buttons and the bottom bar.
constexpr Engine::Vector2 kButtonAnchor{0, 1};
constexpr Engine::Vector2 kButtonPosition{90, -670};

}  // namespace

void AddBonusBank(MainSceneParts& parts) {
    BonusBankDataSO::RegisterType();
    const Engine::Ref<BonusBankDataSO> asset = Engine::DataAssets::Load<BonusBankDataSO>(BonusBankDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no bonus bank data at \"") + BonusBankDataSO::kAddress +
                           "\"; no vault fills");
    // The saved vault, which the handler finds in the library and MainDataManager loads at the start.
    Service<Feature::BonusBank::BonusBankDataManager>(parts.services,
                                                      Feature::BonusBank::BonusBankDataManager::kDataId);
    auto* handler = Service<BonusBankHandler>(parts.services, "BonusBankHandler");
    handler->bonusBankDataSO = asset;
    // The board bar's task toast, which the daily tasks built.
    handler->_feedbackToastMessageId = KestrunFramework::ComponentId(kProgressToastId);
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::BonusBankConfig>(parts.services, "BonusBankConfig");
    config->_bonusBankDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress);

    UI::LazyView* popup =
        UI::LazyView::Add<Feature::BonusBank::BonusBankPopup>(parts.canvas, "BonusBankPopup", [](Engine::Transform* c) {
            return UI::LazyView::RootOf(BonusBankPrefabs::BuildPopup(c));
        });
    const Engine::Ref<UI::ReConfirmationPopup> confirmation(BonusBankPrefabs::BuildLeaveConfirmation(parts.canvas));
    popup->WhenMade([confirmation](Engine::GameObject& made) {
        if (auto* view = made.GetComponent<Feature::BonusBank::BonusBankPopup>()) view->_leaveConfirmationPopup = confirmation;
    });
    auto* home = parts.homeView;
    if (!home) {
        Engine::Log::Error("GameScenes: no home screen; the vault has no button");
        return;
    }
    BonusBankPrefabs::BuildButton(home->transform(), kButtonAnchor, kButtonPosition);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
