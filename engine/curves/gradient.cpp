/*
 * Samples a colour along a progress value and converts gradients to and from JSON. SetKeys sorts
 * both key lists, and the constructors go through it, so Evaluate can hand either list to Find and
 * search it by halves. Reading and writing both pass through a plain GradientRecord, and a
 * finished read returns to the gradient through SetKeys, so loaded keys are sorted too.
 */
#include "engine/curves/gradient.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/math/mathf.h"

namespace Engine {

namespace {

// Where `time` falls among keys sorted by time: the pair to blend and the weight of the second.
template <class Key>
struct Span {
    const Key* a;
    const Key* b;
    float t;
};

template <class Key>
Span<Key> Find(const std::vector<Key>& keys, float time, GradientMode mode) {
    // Callers check for an empty list first, because front() and back() need a key. With a single
    // key these two lines answer for both sides of it.
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
    if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (mode == GradientMode::Fixed || next->time == time) return {&*next, &*next, 0.0f};
    // With keys at 0.2 and 0.6, time 0.3 gives a = 0.2, b = 0.6 and a weight of 0.1 / 0.4 = 0.25.
    // Two keys sharing a time make a hard step: the exact time takes the first, and later times
    // blend from the last.
    const Key& a = *(next - 1);
    const Key& b = *next;
    return {&a, &b, (time - a.time) / (b.time - a.time)};
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color result = Color::white();
    if (!colorKeys_.empty()) {
        auto span = Find(colorKeys_, time, mode_);
        // The weight from Find already lies in 0..1, so no clamp is needed.
        const Color c = Color::LerpUnclamped(span.a->color, span.b->color, span.t);
        result.r = c.r;
        result.g = c.g;
        result.b = c.b;
    }
    if (!alphaKeys_.empty()) {
        auto span = Find(alphaKeys_, time, mode_);
        result.a = Mathf::LerpUnclamped(span.a->alpha, span.b->alpha, span.t);
    }
    return result;
}

Engine::JsonDetail::Json FullJsonAdapter<Gradient>::Write(const Gradient& gradient) {
    GradientRecord record;
    for (const auto& key : gradient.colorKeys())
        record.colorKeys.push_back({{key.color.r, key.color.g, key.color.b, key.color.a}, key.time});
    record.alphaKeys = gradient.alphaKeys();
    record.mode = gradient.mode();
    return FullJson::ToValue(record);
}

bool FullJsonAdapter<Gradient>::Read(const Engine::JsonDetail::Json& json, Gradient& gradient) {
    if (!json.is_object()) return false;
    GradientRecord record;
    // The record starts from the gradient's present keys and mode, so a field the read leaves
    // untouched keeps its current value.
    for (const auto& key : gradient.colorKeys())
        record.colorKeys.push_back({{key.color.r, key.color.g, key.color.b, key.color.a}, key.time});
    record.alphaKeys = gradient.alphaKeys();
    record.mode = gradient.mode();
    FullJsonDetail::ReadContext context;
    FullJsonDetail::Read(json, record, context);  // a bad field throws, and fails the whole read
    std::vector<GradientColorKey> colorKeys;
    for (const auto& key : record.colorKeys)
        colorKeys.push_back({Color(key.color.r, key.color.g, key.color.b, key.color.a), key.time});
    if (record.mode != GradientMode::Blend && record.mode != GradientMode::Fixed) {
        Log::Warning("Gradient: unknown mode " + std::to_string(static_cast<int>(record.mode)) + ", blending instead");
        record.mode = GradientMode::Blend;
    }
    // The gradient changes only from here on, so a throw while reading leaves it as it was.
    gradient.SetKeys(std::move(colorKeys), std::move(record.alphaKeys));
    gradient.SetMode(record.mode);
    return true;
}

}  // namespace Engine
