// merge-zelkin: boots the engine and the platform services, registers the scenes and runs
// the game.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input_replay.h"
#include "engine/input/sdl_input_source.h"
#include "engine/io/data_path.h"
#include "engine/loop/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/sample_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/window.h"
#include "platform/platform_runtime.h"

namespace {

constexpr const char* kLoadingScene = "Loading Scene";
constexpr const char* kVersionText = "1.0.0";
constexpr int kBuildVersion = 1;
constexpr double kHeadlessFrame = 1.0 / 60.0;

void RegisterScenes() {
    Engine::SceneManager::RegisterScene(kLoadingScene, [](Engine::Scene&) { Engine::GameObject::Create("Loading"); });
    Engine::RegisterSampleScene();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = Engine::CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "merge-zelkin: %s\n%s", error.c_str(), Engine::CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(Engine::CommandLine::Usage(), stdout);
        return 0;
    }
    if (line->dataDir) Engine::DataPath::SetPersistent(*line->dataDir);
    Engine::Log::Info("Data folder: " + Engine::DataPath::Persistent().string());

    Engine::Window window;
    const bool windowed = !line->headless && window.Open("Merge Zelkin", 540, 960);

    Platform::PlatformRuntime::Options platformOptions;
    platformOptions.dataDir = Engine::DataPath::Persistent();
    if (line->config) platformOptions.configFile = std::filesystem::path(*line->config);
    platformOptions.windowed = windowed;
    platformOptions.versionText = kVersionText;
    platformOptions.buildVersion = kBuildVersion;
    int exitCode = 0;
    {
        Platform::PlatformRuntime platform(platformOptions);

        if (line->input && !Engine::InputReplay::PlayFile(*line->input)) {
            std::fprintf(stderr, "merge-zelkin: the recorded input '%s' cannot be replayed (see the log)\n", line->input->c_str());
            exitCode = 2;
        } else {
            RegisterScenes();
            const std::string firstScene = line->scene.value_or(kLoadingScene);
            if (!Engine::SceneManager::HasScene(firstScene)) {
                std::fprintf(stderr, "merge-zelkin: there is no scene named '%s'\n", firstScene.c_str());
                exitCode = 2;
            }
            Engine::SceneManager::LoadScene(firstScene);

            std::optional<int64_t> frameLimit = line->frames;
            if (line->seconds) frameLimit = static_cast<int64_t>(std::ceil(*line->seconds / kHeadlessFrame));

            if (exitCode != 0) {
                // nothing to run
            } else if (line->headless || (!windowed && frameLimit)) {
                // The virtual clock: as fast as the machine goes, each frame a sixtieth of a second.
                for (int64_t i = 0; (!frameLimit || i < *frameLimit) && !Engine::QuitRequested(); ++i) Engine::Step(kHeadlessFrame);
                Engine::SendApplicationQuit();
            } else {
                if (windowed) {
                    Engine::SdlInputSource::Install();
                    Engine::Audio::UseMixer();
                    Engine::RenderSystem::AttachWindow(window.native());
                } else {
                    Engine::Log::Info("Running without a window");
                }
                int64_t frames = 0;
                Engine::RunOptions options;
                options.beforeFrame = [&] {
                    if (frameLimit && frames++ >= *frameLimit) return false;
                    return !windowed || window.PumpEvents();
                };
                Engine::Run(options);
                if (windowed) Engine::SdlInputSource::Uninstall();
            }
            if (exitCode == 0 && line->screenshot && !Engine::RenderSystem::RenderToPng(*line->screenshot)) {
                std::fprintf(stderr, "merge-zelkin: the screenshot '%s' could not be written (see the log)\n", line->screenshot->c_str());
                exitCode = 1;
            }
        }
        Engine::RenderSystem::Shutdown();
        Engine::ResetEngine();
    }
    return exitCode;
}
