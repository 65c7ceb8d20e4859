// merge-zelkin: boots the engine and the platform services, registers the scenes and runs
// the game.

#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devtools/development/build_channel.h"
#include "devtools/development/development_manager.h"
#include "engine/app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/input/input_replay.h"
#include "engine/input/sdl_input_source.h"
#include "engine/io/clean_end_mark.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/background_writes.h"
#include "engine/io/save_writer.h"
#include "engine/loop/engine.h"
#include "engine/loop/process_end.h"
#include "engine/loop/time.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/render/sample_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/started_device_clock.h"
#include "engine/window/window.h"
#include "gameflow/loading/scene_names.h"
#include "platform/http/network_http_client.h"
#include "platform/platform_runtime.h"
#include "platform/services.h"
#include "platform/settings/platform_settings.h"
#include "scenes/board_screen_report.h"
#include "scenes/game_scenes.h"
#include "scenes/start_up_reporter.h"

namespace {

constexpr const char* kLoadingScene = Orvyn::CoreGame::SceneNames::kLoadingScene;
constexpr const char* kVersionText = "1.0.0";
constexpr int kBuildVersion = Orvyn::Foundation::kShippedApplicationVersion;
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr const char* kLogFileName = Engine::CleanEndMark::kLogFileName;
// Another copy of the game runs on the data folder.
constexpr int kExitFolderInUse = 3;

// The channel is a property of this binary, fixed when it is compiled: a debug build is one
// the team made for itself, a release build is what the stores ship. Nothing on the device
// (the developer settings file included) may turn a release build into a development one.
#ifdef NDEBUG
constexpr Orvyn::DevTools::BuildChannel kBuildChannel = Orvyn::DevTools::BuildChannel::Production;
constexpr Engine::LogLevel kConsoleLevel = Engine::LogLevel::Warning;
#else
constexpr Orvyn::DevTools::BuildChannel kBuildChannel = Orvyn::DevTools::BuildChannel::Development;
constexpr Engine::LogLevel kConsoleLevel = Engine::LogLevel::Info;
#endif

// On the virtual clock the frames would outrun the network: the start's connectivity gate
// could see hundreds of frames pass before the loopback reply lands, and a fixed number of
// frames would end at a different point each run. While a request is on its way no frame
// runs, as a device's clock does not race ahead of its network; each request's own time-out
// bounds the wait.
void WaitForReplies() {
    auto client = std::dynamic_pointer_cast<Platform::NetworkHttpClient>(Platform::Services::Http());
    while (client && client->InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Where each named object is drawn in the current frame, as input takes positions: screen
// points from the bottom-left corner, the centre of each drawing in drawing order. A test
// that drives the window reads its clicks from here, so they follow the game's own layout.
// While the merge board is open, "cells" tells where each cell stands and what the player sees
// in it (a closed box, a wrapped item, an item's id), so a test can drag one item onto another. A text's entry carries what it reads, so a test can read
// a counter as the player does. Written only when it changed; false (logged) when it
// cannot be written.
bool WriteDrawn(const std::string& path, std::string& last) {
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    nlohmann::json drawn = nlohmann::json::array();
    for (const Engine::DrawCommand& command : frame.commands) {
        if (command.name.empty()) continue;
        nlohmann::json entry = {{"name", command.name},
                                {"x", command.rect.center().x},
                                {"y", static_cast<float>(frame.height) - command.rect.center().y},
                                {"width", command.rect.width},
                                {"height", command.rect.height}};
        if (command.kind == Engine::DrawCommand::Kind::Text) entry["text"] = command.text;
        drawn.push_back(std::move(entry));
    }
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& cell : Orvyn::CoreGame::BoardScreenReport::Cells())
        cells.push_back({{"row", cell.row}, {"column", cell.column}, {"x", cell.x}, {"y", cell.y}, {"item", cell.shown}});
    const std::string text = nlohmann::json{{"width", frame.width},
                                            {"height", frame.height},
                                            {"drawn", std::move(drawn)},
                                            {"cells", std::move(cells)}}
                                 .dump() +
                             "\n";
    if (text == last) return true;
    // A report the test reads as the game goes, not a save: through a temporary of this
    // write's own (another copy of the game may write the same file), and never synced on
    // the frame thread.
    if (!Engine::Files::WriteSharedReport(path, text)) {
        Engine::Log::Error("The drawn positions could not be written to " + path);
        return false;
    }
    last = text;
    return true;
}

// The frame thread's processor time, in microseconds.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// --frame-times: each headless frame as [its unscaled time in seconds, the frame thread's
// processor time in microseconds], so that a benchmark finds the frame of a recorded event.
bool WriteFrameTimes(const std::string& path, const std::vector<std::pair<double, double>>& frames) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [time, cpu] : frames) list.push_back({time, cpu});
    if (Engine::Files::WriteAllText(path, nlohmann::json{{"frames", std::move(list)}}.dump())) return true;
    Engine::Log::Error("The frame times could not be written to " + path);
    return false;
}

// Set once the main scene is built: tells when the start has arrived (--until-started).
Engine::Ref<Orvyn::CoreGame::StartUpReporter> startUpReporter;

bool StartArrived() {
    const Orvyn::CoreGame::StartUpReporter* reporter = startUpReporter.get();
    return reporter && reporter->Reported();
}

// The processor time of every thread from exec to the frame the start arrived in: what the
// player waited for, where a figure of the whole process also holds the exit after it.
// Logged once, after that frame.
void LogStartArrival() {
    static bool logged = false;
    if (logged || !StartArrived()) return;
    logged = true;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return;
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    char line[128];
    std::snprintf(line, sizeof line, "Start arrived after %.1f ms of processor time (%.1f user, %.1f system)",
                  ms(usage.ru_utime) + ms(usage.ru_stime), ms(usage.ru_utime), ms(usage.ru_stime));
    Engine::Log::Info(line);
}

void RegisterScenes(const Platform::PlatformRuntime& platform) {
    Orvyn::CoreGame::GameScenes::Options options;
    options.applicationVersion = kBuildVersion;
    options.connectivityUrl = platform.settings().Endpoints().connectivity;
    options.trackingUrl = platform.settings().Endpoints().tracking;
    options.extraMainSceneContent = [](Orvyn::CoreGame::MainSceneParts& parts) {
        startUpReporter = Engine::Ref<Orvyn::CoreGame::StartUpReporter>(parts.reporter);
    };
    Orvyn::CoreGame::GameScenes::Register(std::move(options));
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
    // Lives to the process's end: threads of the platform read the clock until they are joined.
    static std::optional<Engine::StartedDeviceClock> startedClock;
    if (line->clock) {
        startedClock.emplace(*line->clock);
        Engine::Clocks::Set(&*startedClock, nullptr);
    }
    if (line->dataDir) {
        if (auto why = Engine::CommandLine::CheckDataFolder(*line->dataDir)) {
            std::fprintf(stderr, "merge-zelkin: %s\n", why->c_str());
            return 2;
        }
        Engine::DataPath::SetPersistent(*line->dataDir);
    }
    // Two copies on one folder would each overwrite what the other saved: the second is
    // refused before it touches anything there, and before it would take a half-done write of
    // the first for a kill's leftover, or the last run's clean-end mark for its own.
    Engine::DataFolderLock folderLock;
    {
        const std::filesystem::path folder = Engine::DataPath::Unsettled();
        std::string why;
        switch (folderLock.Acquire(folder, why)) {
            case Engine::DataFolderLock::Result::Locked: break;
            case Engine::DataFolderLock::Result::InUse:
                std::fprintf(stderr, "merge-zelkin: %s\n", why.c_str());
                return kExitFolderInUse;
            case Engine::DataFolderLock::Result::Failed:
                std::fprintf(stderr, "merge-zelkin: %s\n", why.c_str());
                return 2;
        }
        // Before the log is started anew, which would no longer match the mark.
        Engine::DataPath::SettleHeld(folder);
    }
    // A release build's console shows what needs attention; every line goes to the file.
    Engine::LogOutputs::SetConsoleLevel(kConsoleLevel);
    const bool logOpen = Engine::LogOutputs::OpenFile(Engine::DataPath::Persistent() / kLogFileName);
    Engine::Log::Info("Data folder: " + Engine::DataPath::Persistent().string());
    // What an older version left open to every local user (the sign-in id among it) is
    // narrowed once here; everything made from now on is created for this user alone.
    Engine::Files::RestrictToOwnerOnce(Engine::DataPath::Persistent());
    // Saves leave the frame thread from here on; pause, quit and the end below put them on the disk.
    Engine::SaveWriter::Start();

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
            Orvyn::DevTools::BuildChannelSetting::Set(kBuildChannel);
            RegisterScenes(platform);
            const std::string firstScene = line->scene.value_or(kLoadingScene);
            if (!Engine::SceneManager::HasScene(firstScene)) {
                std::fprintf(stderr, "merge-zelkin: there is no scene named '%s'\n", firstScene.c_str());
                exitCode = 2;
            }
            Engine::SceneManager::LoadScene(firstScene);

            std::optional<int64_t> frameLimit = line->frames;
            std::vector<std::pair<double, double>> frameTimes;
            if (line->seconds) frameLimit = static_cast<int64_t>(std::ceil(*line->seconds / kHeadlessFrame));

            if (exitCode != 0) {
                // nothing to run
            } else if (line->headless || (!windowed && frameLimit)) {
                // The virtual clock: as fast as the machine goes, each frame a sixtieth of a second.
                for (int64_t i = 0; (!frameLimit || i < *frameLimit) && !Engine::QuitRequested(); ++i) {
                    WaitForReplies();
                    const double before = line->frameTimes ? ThreadCpuMicroseconds() : 0;
                    Engine::Step(kHeadlessFrame);
                    if (line->frameTimes)
                        frameTimes.emplace_back(Engine::Time::unscaledTime(), ThreadCpuMicroseconds() - before);
                    LogStartArrival();
                    if (line->untilStarted && StartArrived()) break;
                }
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
                std::string lastDrawn;
                Engine::RunOptions options;
                // The developer settings' frame rate; the engine has no global of its own for it.
                options.targetFrameRate = Orvyn::DevTools::DevelopmentManager::TARGET_FRAME_RATE;
                // In real time --seconds means seconds of the clock: the frame rate is the
                // developer settings', not the virtual clock's sixtieth of a second.
                const auto started = std::chrono::steady_clock::now();
                options.beforeFrame = [&] {
                    LogStartArrival();
                    if (line->untilStarted && StartArrived()) return false;
                    if (line->seconds) {
                        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= *line->seconds)
                            return false;
                    } else if (frameLimit && frames >= *frameLimit) {
                        return false;
                    }
                    // A few times a second is enough for a test to follow the screen.
                    if (line->drawn && frames % 10 == 0) WriteDrawn(*line->drawn, lastDrawn);
                    ++frames;
                    return !windowed || window.PumpEvents();
                };
                Engine::Run(options);
                if (windowed) Engine::SdlInputSource::Uninstall();
            }
            std::string unwritten;
            if (exitCode == 0 && line->frameTimes && !WriteFrameTimes(*line->frameTimes, frameTimes)) exitCode = 1;
            if (exitCode == 0 && line->drawn && !WriteDrawn(*line->drawn, unwritten)) exitCode = 1;
            if (exitCode == 0 && line->screenshot && !Engine::RenderSystem::RenderToPng(*line->screenshot)) {
                std::fprintf(stderr, "merge-zelkin: the screenshot '%s' could not be written (see the log)\n", line->screenshot->c_str());
                exitCode = 1;
            }
        }
        Engine::RenderSystem::Shutdown();
        // A sanitised build frees every object, so its leak check still sees what the game keeps.
#if defined(__SANITIZE_ADDRESS__)
        Engine::ResetEngine();
#else
        Engine::EndForProcessExit();
#endif
    }
    Engine::SaveWriter::Stop();
    // The stand-ins' files still on their way (the cloud's accounts, the store's books).
    Engine::BackgroundWrites::Drain();
    // Every write of this run is on the disk or was given up: the next start may skip its
    // sweep, unless a file's write or deletion failed (the start's own sweep's among them),
    // which may have left a journal or a temporary for it.
    if (logOpen && Engine::Files::FailuresLogged() == 0)
        Engine::CleanEndMark::EndCleanly(Engine::DataPath::Persistent());
    else
        Engine::LogOutputs::CloseFile();
    return exitCode;
}
