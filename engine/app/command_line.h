#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// merge-zelkin [--data-dir DIR] [--headless] [--frames N | --seconds S]
//              [--screenshot FILE] [--drawn FILE] [--input FILE] [--config FILE] [--scene NAME]
struct CommandLine {
    std::optional<std::string> dataDir;
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::string> screenshot;
    // Kept up to date with where each object is drawn (tests drive a window with it).
    std::optional<std::string> drawn;
    std::optional<std::string> input;
    std::optional<std::string> config;
    // Starts at this registered scene instead of the loading scene (developers, screenshots).
    std::optional<std::string> scene;
    bool help = false;

    // nullopt with the reason in error when the arguments are not understood.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Engine
