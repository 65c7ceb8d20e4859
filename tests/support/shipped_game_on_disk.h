#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "analytics/data/analytics_record_journal.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "engine/input/pointer_event_data.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/loading/scene_names.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/platform_runtime.h"
#include "platform/services.h"
#include "platform/settings/platform_settings.h"
#include "scenes/game_scenes.h"
#include "scenes/start_up_reporter.h"

// The shipped game as the executable starts it, on a data folder of the disk: the platform's
// runtime over a temporary folder (the settings, the loopback backend, the real HTTP client),
// the scenes registered as the executable registers them, frames as the headless executable
// runs them. Each Start is a new process's start on the data folder current at the time (the
// runtime's own, unless a caller has made another one current since). No test framework here:
// the benchmarks use it.
class ShippedGameOnDisk {
public:
    ShippedGameOnDisk() {
        Platform::PlatformRuntime::Options options;
        options.dataDir = folder_.Path();
        runtime_.emplace(options);
    }
    ShippedGameOnDisk(const ShippedGameOnDisk&) = delete;
    ShippedGameOnDisk& operator=(const ShippedGameOnDisk&) = delete;

    const std::filesystem::path& DataFolder() const { return folder_.Path(); }
    std::string ConnectivityUrl() const { return runtime_->settings().Endpoints().connectivity; }
    // The loopback backend's port; 0 when it does not run.
    int BackendPort() const { return runtime_->backend() ? runtime_->backend()->Port() : 0; }

    // The process's state as a new process has it; the data folder stays.
    static void ResetProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Analytics::AnalyticsRecordJournal::ResetProcessState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::CoreGame::WelcomeBackRewardDataManager::ResetState();
        Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::ResetState();
        Engine::PlayerPrefs::Reload();
    }

    static size_t RequestsInFlight() {
        auto client = std::dynamic_pointer_cast<Platform::NetworkHttpClient>(Platform::Services::Http());
        return client ? client->InFlight() : 0;
    }
    // A frame on the virtual clock; while a reply is on its way the loop waits, as a device
    // waits for the network, and runs no frame.
    static void Frame(double dt) {
        while (RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        Engine::Step(dt);
    }

    // Registers the scenes and loads the loading scene; `content` also runs where the main
    // scene's content is placed.
    void Start(std::function<void(Orvyn::CoreGame::MainSceneParts&)> content = {}) {
        reporter_ = nullptr;
        game_ = nullptr;
        Orvyn::CoreGame::GameScenes::Options options;
        options.connectivityUrl = ConnectivityUrl();
        // The tracker's records go to the loopback backend, which confirms them, as the
        // executable's do; without it they would pile up to the queue's cap.
        options.trackingUrl = runtime_->settings().Endpoints().tracking;
        options.extraMainSceneContent = [this, content = std::move(content)](Orvyn::CoreGame::MainSceneParts& parts) {
            if (content) content(parts);
            reporter_ = parts.reporter;
            game_ = parts.gameManager;
        };
        Orvyn::CoreGame::GameScenes::Register(std::move(options));
        Engine::SceneManager::LoadScene(Orvyn::CoreGame::SceneNames::kLoadingScene);
    }
    // Whether the start has arrived (the start-up reporter has reported).
    bool Arrived() const { return reporter_ && reporter_->Reported(); }
    // The game manager of the last start, or nullptr before its main scene was built.
    Orvyn::CoreGame::GameManager* Game() const { return game_; }

    // Presses the named active button under `under`, as a tap does; whether one was there.
    static bool Press(Engine::Component& under, const std::string& name) {
        for (Engine::Button* button : under.GetComponentsInChildren<Engine::Button>(true)) {
            if (button->gameObject()->name() != name || !button->gameObject()->activeInHierarchy()) continue;
            Engine::PointerEventData click;
            click.button = Engine::PointerEventData::InputButton::Left;
            button->OnPointerClick(click);
            return true;
        }
        return false;
    }

private:
    Engine::ScopedTempDataPath folder_;
    std::optional<Platform::PlatformRuntime> runtime_;
    Orvyn::CoreGame::StartUpReporter* reporter_ = nullptr;
    Orvyn::CoreGame::GameManager* game_ = nullptr;
};
