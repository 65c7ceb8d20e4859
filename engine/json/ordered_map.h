#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A map that remembers insertion order: entries live in a vector in the order they were
// first added, with a hash index for look-ups. Use it wherever the order of a map is
// observable (written to JSON, shown, logged, iterated to make a decision).
//
// Re-assigning an existing key keeps its place; erasing keeps the order of the rest.
// Iteration hands out std::pair<K, V>; change values through it, never keys.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
    }

    V& operator[](const K& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        return Append(K(key), V())->second;
    }
    V& operator[](K&& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        return Append(std::move(key), V())->second;
    }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return entries_[it->second].second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return entries_[it->second].second;
    }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // Returns the entry and whether it was added (true) or replaced in place (false).
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::forward<M>(value);
            return {entries_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
        }
        return {Append(K(key), V(std::forward<M>(value))), true};
    }
    // Adds only when the key is new; an existing entry stays as it is.
    std::pair<iterator, bool> insert(value_type entry) {
        if (auto it = find(entry.first); it != entries_.end()) return {it, false};
        return {Append(std::move(entry.first), std::move(entry.second)), true};
    }

    // Returns the number of entries removed (0 or 1).
    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        const size_type position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_type i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return 1;
    }
    iterator erase(const_iterator position) {
        const auto offset = position - entries_.cbegin();
        erase(position->first);
        return entries_.begin() + offset;
    }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(size_type count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(entries_.size());
        for (const auto& entry : entries_) result.push_back(entry.first);
        return result;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }

    // Equal when the same entries come in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    iterator Append(K&& key, V&& value) {
        entries_.emplace_back(std::move(key), std::move(value));
        try {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return entries_.end() - 1;
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, size_type, Hash, KeyEqual> index_;
};

}  // namespace Engine
