#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "features/daily_reward/daily_reward_popup.h"
#include "features/daily_reward/daily_reward_prefabs.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::DailyReward::DailyRewardDataSO;
using Feature::DailyReward::DailyRewardManager;
using Feature::DailyReward::DailyRewardPrefabs;

// The configuration's shipped default value, exactly the text the remote configuration would
// hand over.
constexpr const char* kDefaultConfigAddress = "daily_reward/DailyRewardConfig";

}  // namespace

void AddDailyReward(MainSceneParts& parts) {
    DailyRewardDataSO::RegisterType();
    const Engine::Ref<DailyRewardDataSO> asset =
        Engine::DataAssets::Load<DailyRewardDataSO>(DailyRewardDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no daily reward data at \"") + DailyRewardDataSO::kAddress +
                           "\"; the daily reward is off");
    // Its record, which MainDataManager loads at the start.
    Service<Feature::DailyReward::DailyRewardDataManager>(parts.services,
                                                          Feature::DailyReward::DailyRewardDataManager::kDataId);
    auto* manager = Service<DailyRewardManager>(parts.services, "DailyRewardManager");
    manager->_dailyRewardDataSO = asset;
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::DailyRewardConfig>(parts.services, "DailyRewardConfig");
    config->dailyRewardDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "the daily reward is off");
    // Made when first looked up (see UI::LazyView): by the popup queue on a day with a reward.
    UI::LazyView* popup = UI::LazyView::Add<Feature::DailyReward::DailyRewardPopup>(
        parts.canvas, "DailyRewardPopup",
        [](Engine::Transform* c) { return UI::LazyView::RootOf(DailyRewardPrefabs::BuildDailyRewardPopup(c)); });
    manager->PopupMadeLate();
    const Engine::Ref<DailyRewardManager> held(manager);
    popup->WhenMade([held](Engine::GameObject& made) {
        auto* view = made.GetComponent<Feature::DailyReward::DailyRewardPopup>();
        if (DailyRewardManager* m = held.get(); m && view) m->HandPopup(*view);
    });
}

}  // namespace Orvyn::CoreGame::MainSceneContent
