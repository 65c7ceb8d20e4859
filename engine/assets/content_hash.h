#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The check on bundle files: 64-bit FNV-1a over the bytes, written as 16 lowercase hex
// digits. It catches a truncated or damaged copy; it is not meant to resist tampering.
struct ContentHash {
    static uint64_t Fnv1a64(std::string_view bytes);
    static std::string ToHex(uint64_t hash);
    // Exactly 16 hex digits (either case); nullopt otherwise.
    static std::optional<uint64_t> ParseHex(std::string_view text);
    // The hash of a whole file; nullopt when it cannot be read.
    static std::optional<uint64_t> OfFile(const std::filesystem::path& file);
};

}  // namespace Engine
