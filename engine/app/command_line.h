#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace Engine {

// merge-zelkin [--data-dir DIR] [--headless] [--frames N | --seconds S] [--until-started]
//              [--screenshot FILE] [--drawn FILE] [--input FILE] [--config FILE] [--scene NAME]
//              [--clock UTC] [--frame-times FILE]
struct CommandLine {
    std::optional<std::string> dataDir;
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    // Ends the run after the frame in which the start arrived on the map or the merge board
    // (the start's measurements time exactly that), or at the frame or second limit if sooner.
    bool untilStarted = false;
    std::optional<std::string> screenshot;
    // Kept up to date with where each object is drawn (tests drive a window with it).
    std::optional<std::string> drawn;
    std::optional<std::string> input;
    std::optional<std::string> config;
    // Starts at this registered scene instead of the loading scene (developers, screenshots).
    std::optional<std::string> scene;
    // The device clock starts at this moment (UTC, in a zone without offset) and runs on from
    // there: a kept saved game's days, passes and offers stay current whenever it is started
    // (benchmarks, tests, developers).
    std::optional<DateTime> clock;
    // Each frame's processor time on the frame thread, written when the run ends (headless
    // runs: a recorded input's frames are then known by their time).
    std::optional<std::string> frameTimes;
    bool help = false;

    // The longest --seconds: 1e15 s is 6e16 frames at 60 a second, well inside int64_t.
    static constexpr double kMaxSeconds = 1e15;

    // nullopt with the reason in error when the arguments are not understood.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // Makes the folder when missing; the reason when it is not a folder the game can save in
    // (a file, a path that cannot be made, no write permission). A run that went on would
    // look like a new player and lose everything it saved.
    static std::optional<std::string> CheckDataFolder(const std::filesystem::path& folder);
    static const char* Usage();
};

}  // namespace Engine
