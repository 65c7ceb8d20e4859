#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Orvyn::TessaraSdk::Track {

// How a tracker takes the value of one of its keys.
enum class KeyRule { Set, Add, Count };

// A key of a tracker bound to the field it changes, for the three value kinds.
template <class Tracker>
struct IntKey {
    std::string_view key;
    std::int32_t Tracker::*field;
    KeyRule rule;
};
template <class Tracker>
struct DoubleKey {
    std::string_view key;
    double Tracker::*field;
};
template <class Tracker>
struct TextKey {
    std::string_view key;
    std::string Tracker::*field;
};

// Applies the value when the key is one of the table's; other keys change nothing.
template <class Tracker>
void ApplyInt(Tracker& tracker, std::span<const IntKey<Tracker>> keys, std::string_view key, std::int32_t value) {
    for (const IntKey<Tracker>& k : keys) {
        if (k.key != key) continue;
        std::int32_t& field = tracker.*(k.field);
        // Counters wrap rather than overflow, as the SDK's own numbers did.
        const auto wrappedAdd = [](std::int32_t a, std::int32_t b) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
        };
        if (k.rule == KeyRule::Set) field = value;
        else if (k.rule == KeyRule::Add) field = wrappedAdd(field, value);
        else field = wrappedAdd(field, 1);
        return;
    }
}
template <class Tracker>
void ApplyDouble(Tracker& tracker, std::span<const DoubleKey<Tracker>> keys, std::string_view key, double value) {
    for (const DoubleKey<Tracker>& k : keys)
        if (k.key == key) {
            tracker.*(k.field) += value;
            return;
        }
}
template <class Tracker>
void ApplyText(Tracker& tracker, std::span<const TextKey<Tracker>> keys, std::string_view key, std::string_view value) {
    for (const TextKey<Tracker>& k : keys)
        if (k.key == key) {
            tracker.*(k.field) = std::string(value);
            return;
        }
}

}  // namespace Orvyn::TessaraSdk::Track
