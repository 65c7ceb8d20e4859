#pragma once

#include <vector>

#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"
#include "engine/math/color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Blend interpolates between neighbouring keys; Fixed holds each key's value over the
// stretch that ends at it (a time takes the first key at or after it).
enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour over a 0..1 progress, from colour keys (rgb) and alpha keys kept apart, as
// authored in data assets. Outside its keys a gradient holds the nearest key. A new
// gradient is opaque white throughout.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    Color Evaluate(float time) const;

    // Keys are sorted by time (stable). No colour keys reads white, no alpha keys opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

// The JSON form in data assets:
// {"colorKeys": [{"color": {"r":1,"g":0,"b":0,"a":1}, "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}], "mode": 0}.
// The colour's own alpha is kept but not used: alpha comes from the alpha keys.
struct GradientColorRecord {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};
MZ_JSON_RECORD(GradientColorRecord, r, g, b, a)
struct GradientColorKeyRecord {
    GradientColorRecord color;
    float time = 0.0f;
};
MZ_JSON_RECORD(GradientColorKeyRecord, color, time)
MZ_JSON_RECORD(GradientAlphaKey, alpha, time)
struct GradientRecord {
    std::vector<GradientColorKeyRecord> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};
MZ_JSON_RECORD(GradientRecord, colorKeys, alphaKeys, mode)

template <>
struct FullJsonAdapter<Gradient> {
    static Engine::JsonDetail::Json Write(const Gradient& gradient);
    static bool Read(const Engine::JsonDetail::Json& json, Gradient& gradient);
};

}  // namespace Engine
