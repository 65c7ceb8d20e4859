#include "engine/render/placeholder.h"

#include <cstdint>
#include <vector>

namespace Engine {

namespace {

// FNV-1a: tiny, and its value is fixed by definition, so colours never shift between builds.
uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool IsAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
char ToUpper(unsigned char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); }

}  // namespace

Color Placeholder::ColorFor(std::string_view name) {
    const uint32_t hash = StableHash(name);
    const float hue = static_cast<float>(hash % 360u) / 360.0f;
    // A little spread in saturation and value keeps neighbouring hues apart.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 20u) / 100.0f;
    const float value = 0.70f + static_cast<float>((hash >> 17) % 16u) / 100.0f;
    return Color::HSVToRGB(hue, saturation, value, false);
}

std::string Placeholder::LabelFor(std::string_view name) {
    const size_t slash = name.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (const size_t dot = last.rfind('.'); dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);

    // Words break at anything but letters and digits, at a lower-to-upper step and where
    // letters meet digits ("Wood2" is two words).
    std::vector<std::string_view> words;
    size_t start = std::string_view::npos;
    for (size_t i = 0; i <= last.size(); ++i) {
        const unsigned char c = i < last.size() ? static_cast<unsigned char>(last[i]) : 0;
        const bool alnum = i < last.size() && IsAsciiAlnum(c);
        if (start != std::string_view::npos) {
            const unsigned char prev = static_cast<unsigned char>(last[i - 1]);
            const bool split = !alnum || (IsLower(prev) && IsUpper(c)) || (IsDigit(prev) != IsDigit(c));
            if (split) {
                words.push_back(last.substr(start, i - start));
                start = std::string_view::npos;
            }
        }
        if (alnum && start == std::string_view::npos) start = i;
    }
    std::string label;
    if (words.size() == 1) {
        label.push_back(ToUpper(static_cast<unsigned char>(words[0][0])));
        if (words[0].size() > 1) label.push_back(words[0][1]);
    } else {
        // Numbers stay whole ("kind_12" is "K12"): they are what tells neighbouring tiles apart.
        for (size_t i = 0; i < words.size() && label.size() < 3; ++i) {
            if (IsDigit(static_cast<unsigned char>(words[i][0]))) label += words[i].substr(0, 3 - label.size());
            else label.push_back(ToUpper(static_cast<unsigned char>(words[i][0])));
        }
    }
    return label.empty() ? "?" : label;
}

Color Placeholder::LabelColorOn(const Color& tile) {
    return tile.grayscale() > 0.6f ? Color(0.1f, 0.1f, 0.12f, 1.0f) : Color::white();
}

}  // namespace Engine
