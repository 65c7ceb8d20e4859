#pragma once

#include "engine/json/ordered_map.h"

namespace Orvyn::Foundation {

// A map from K1 to inner maps from K2 to V, both in insertion order. Indexing by a missing K1
// adds an empty inner map and returns it.
template <class K1, class K2, class V>
class MultiKeyDictionary : public Engine::OrderedMap<K1, Engine::OrderedMap<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.contains(key2);
    }
};

}  // namespace Orvyn::Foundation
