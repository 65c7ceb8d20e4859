#include "contracts/neighbours/managers_initialized.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/game/game_manager.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The SDK-driven features hold the SDK's messages until the game manager has initialised every
// manager; they sit above the game flow and ask through this.
class AllManagersInitialized : public KestrunFramework::CustomBehaviour, public IAllManagersInitialized {
public:
    bool IsAllManagersInitialized() const override {
        const auto* game = FindOne<GameManager>();
        return game && game->IsAllManagersInitialized();
    }
};

}  // namespace

void AddSdkFeatureGate(MainSceneParts& parts) {
    Service<AllManagersInitialized>(parts.services, "AllManagersInitialized");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
