/*
 * Hashes bytes with FNV-1a and converts the result to and from fixed-width hex; ToHex and ParseHex
 * are inverses, apart from letter case.
 */
#include "engine/assets/content_hash.h"

#include "engine/io/files.h"

namespace Engine {

uint64_t ContentHash::Fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    // Unsigned, so that bytes from 0x80 up are not sign-extended into the upper bits of the hash.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string ContentHash::ToHex(uint64_t hash) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit back: 0x1f sets 'f' at 15 and '1' at 14, and the rest stay '0'.
    for (int i = 15; i >= 0; --i) {
        text[static_cast<size_t>(i)] = kDigits[hash & 0xF];
        hash >>= 4;
    }
    return text;
}

std::optional<uint64_t> ContentHash::ParseHex(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Sixteen digits of 4 bits fill the 64 exactly, so nothing is shifted out.
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

std::optional<uint64_t> ContentHash::OfFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::ReadAllText(file);
    if (!bytes) return std::nullopt;
    return Fnv1a64(*bytes);
}

}  // namespace Engine
