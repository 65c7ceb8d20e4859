#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace Engine {

// Writes a surface as an RGBA PNG (8 bits a channel, no interlacing) that any reader opens.
// A screenshot is written once and looked at, so the writer spends almost nothing on
// compression: runs of a colour and rows repeating the one above are squeezed, the rest
// goes out nearly as it is (a 1080 x 1920 screen of the game: about 400 KB in 7 ms).
class PngWriter {
public:
    // Empty when written; otherwise why not.
    static std::string Write(SDL_Surface* surface, const std::filesystem::path& path);
};

}  // namespace Engine
