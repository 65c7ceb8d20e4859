#pragma once

#include <string>
#include <vector>

namespace Engine {

// Where an addressable asset lives: its address, the bundle that holds it and the bundles
// that must be on the device before it can load.
struct ResourceLocation {
    std::string primaryKey;    // the address
    std::string bundle;
    std::string file;          // path inside the bundle
    // "DataAsset" (a .json file), "Sprite" (a .png file) or "None" (an address without data)
    std::string resourceType;
    std::vector<std::string> labels;
    // The holding bundle first, then what it depends on, each once.
    std::vector<std::string> dependencies;

    bool operator==(const ResourceLocation&) const = default;
};

// Test switches: what an operation on a key does instead of its work.
enum class FailureMode { None, Fail, Hang };

// Which operations a switch applies to.
enum class AssetOperationKind { Any, Locations, DownloadSize, Download, Load };

}  // namespace Engine
