#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/random/random.h"

namespace Orvyn::Foundation {

namespace ListExtensionDetail {
void LogEmptyRandomPick();
}

// List helpers. The random ones draw from the given source (the engine's shared generator by
// default), so tests can script the draws.
struct ListExtension {
    // Appends the element unless an equal one is already listed.
    template <class T>
    static void AddIfNotContains(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
    }

    template <class T, class Range>
    static void AddRangeIfNotContains(std::vector<T>& list, const Range& elements) {
        for (const auto& element : elements) AddIfNotContains(list, static_cast<const T&>(element));
    }

    // The element at a uniform index in [0, count). An empty list has none: logged, and a
    // default-made element.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, Engine::RandomSource& random = Engine::Random::Source()) {
        if (list.empty()) {
            ListExtensionDetail::LogEmptyRandomPick();
            return T{};
        }
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    // False (and element reset) for a missing or empty list.
    template <class T>
    static bool TryGetRandomElement(const std::vector<T>* list, T& element,
                                    Engine::RandomSource& random = Engine::Random::Source()) {
        if (list == nullptr || list->empty()) {
            element = T{};
            return false;
        }
        element = (*list)[static_cast<std::size_t>(random.Range(0, static_cast<int>(list->size())))];
        return true;
    }
    template <class T>
    static bool TryGetRandomElement(const std::vector<T>& list, T& element,
                                    Engine::RandomSource& random = Engine::Random::Source()) {
        return TryGetRandomElement(&list, element, random);
    }

    // Each element draws a key in [0, 1], in list order; the list takes the order of the keys,
    // equal keys keeping their order.
    template <class T>
    static void Shuffle(std::vector<T>& list, Engine::RandomSource& random = Engine::Random::Source()) {
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(random.Value(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& key : keys) shuffled.push_back(std::move(list[key.second]));
        list = std::move(shuffled);
    }
};

// The shuffle of the shop packages' item ids: Fisher-Yates from the back, on a new
// clock-seeded standard generator (or the one given).
struct ListExtensions {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::SystemRandom random;
        Shuffle(list, random);
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, Engine::SystemRandom& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace Orvyn::Foundation
