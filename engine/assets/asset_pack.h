#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The shipped text assets read in one go: "assets.pack" beside the executable, made at build
// time from the assets folder (scripts/assets/make_asset_pack.py), holds the data assets, the
// terms and the sprite atlases with each file's size and modification time. A start then reads
// one file where it opened some four hundred. The pack is only ever a faster way to the same
// bytes: it is used while the assets folder in use is the one it was made from, and a file is
// taken from it only while the file on the disk has the size and time the pack noted; anything
// else (no pack, a pack that does not read, another assets folder, a file changed, added or
// missing since) is read from the folder as before.
class AssetPack {
public:
    static constexpr const char* kFileName = "assets.pack";

    // The file's bytes from the pack, or nullopt: read the file itself.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Test seam: the pack to use instead of the one beside the executable (the empty path: the
    // one beside the executable again). What was read of the previous pack is dropped.
    static void UseForTesting(const std::filesystem::path& pack);
    // How many files this process took from the pack.
    static size_t FilesReadForTesting();
};

}  // namespace Engine
