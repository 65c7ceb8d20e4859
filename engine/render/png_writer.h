#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace Engine {

// Writes a surface as an RGBA PNG at fast compression: a screenshot is written once and
// looked at, and the default level spent most of a screenshot's time squeezing a few per cent.
class PngWriter {
public:
    // Empty when written; otherwise why not.
    static std::string Write(SDL_Surface* surface, const std::filesystem::path& path);
};

}  // namespace Engine
