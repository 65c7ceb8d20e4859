#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// The object type of the project's JSON value: members in the order they were first added (the
// order records are written in), found in constant time. nlohmann's own order-keeping map
// searches linearly, which made reading a record with thousands of keys quadratic.
//
// The members live in a vector, so iterating and writing cost what they did. An object of up to
// kIndexFrom members is searched in place, as small objects are the common case and need no
// allocation beyond the vector; a larger one keeps an index from the key text to the member's
// position. The index holds views of the keys in the vector: it is rebuilt whenever the vector
// moves its members (growth, erasing, copying), and every mutation keeps it whole, so readers on
// several threads may share a const object as before.
//
// Semantics follow nlohmann's ordered map: a key added again keeps its place (operator[] and
// emplace leave an existing member as it is), erasing keeps the order of the others, and two
// objects are equal when they hold the same members in the same order. The template's
// parameters after the value are those nlohmann passes (a comparator and an allocator); the
// member vector uses the standard allocator and keys compare for equality.
template <class Key, class T, class IgnoredCompare = std::less<>, class IgnoredAllocator = void>
class JsonObjectMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using Container = std::vector<value_type>;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reference = value_type&;
    using const_reference = const value_type&;
    // Transparent, so look-ups by a string view or a literal make no temporary key.
    using key_compare = std::equal_to<>;

    static constexpr size_type kIndexFrom = 16;

    JsonObjectMap() = default;
    template <class It>
    JsonObjectMap(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }
    JsonObjectMap(std::initializer_list<value_type> init) : JsonObjectMap(init.begin(), init.end()) {}
    JsonObjectMap(const JsonObjectMap& other) : entries_(other.entries_) { Reindex(0); }
    JsonObjectMap(JsonObjectMap&& other) noexcept
        : entries_(std::move(other.entries_)), index_(std::move(other.index_)) {
        other.Clear();
    }
    JsonObjectMap& operator=(const JsonObjectMap& other) {
        if (this != &other) {
            JsonObjectMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    JsonObjectMap& operator=(JsonObjectMap&& other) noexcept {
        if (this != &other) {
            // A moved vector keeps its buffer, so the moved index still points at live keys.
            entries_ = std::move(other.entries_);
            index_ = std::move(other.index_);
            other.Clear();
        }
        return *this;
    }
    ~JsonObjectMap() = default;

    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        if (auto it = find(View(key)); it != end()) return {it, false};
        const auto* before = entries_.data();
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        try {
            if (entries_.data() != before)
                Reindex(0);
            else
                Reindex(entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            Reindex(0);
            throw;
        }
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return emplace(std::move(entry.first), std::move(entry.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key)).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }

    template <class K>
    iterator find(const K& key) {
        return begin() + static_cast<difference_type>(Position(View(key)));
    }
    template <class K>
    const_iterator find(const K& key) const {
        return begin() + static_cast<difference_type>(Position(View(key)));
    }
    template <class K>
    size_type count(const K& key) const {
        return Position(View(key)) == entries_.size() ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return count(key) != 0;
    }

    // Erasing keeps the order of the members after the erased ones; their positions change, so
    // their part of the index is rebuilt.
    template <class K>
        requires(!std::is_convertible_v<K, const_iterator>)
    size_type erase(const K& key) {
        auto it = find(key);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(const_iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto from = static_cast<size_type>(first - cbegin());
        if (first == last) return begin() + static_cast<difference_type>(from);
        // The index's views of the moved members would point at other keys' text once the
        // members shift, so they leave the index before the vector changes.
        if (Indexed())
            for (size_type i = from; i < entries_.size(); ++i) index_.erase(View(entries_[i].first));
        entries_.erase(first, last);
        Reindex(from);
        return begin() + static_cast<difference_type>(from);
    }

    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    size_type max_size() const noexcept { return entries_.max_size(); }
    void clear() noexcept { Clear(); }
    void reserve(size_type count) {
        const auto* before = entries_.data();
        entries_.reserve(count);
        if (entries_.data() != before) Reindex(0);
    }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }

    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) { return a.entries_ == b.entries_; }
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) { return a.entries_ <=> b.entries_; }

private:
    using View = std::basic_string_view<typename Key::value_type, typename Key::traits_type>;

    bool Indexed() const noexcept { return entries_.size() > kIndexFrom; }

    size_type Position(View key) const {
        if (Indexed()) {
            auto it = index_.find(key);
            return it == index_.end() ? entries_.size() : it->second;
        }
        for (size_type i = 0; i < entries_.size(); ++i)
            if (View(entries_[i].first) == key) return i;
        return entries_.size();
    }

    // Brings the index in step with the members from `from` on (all of them when the vector
    // has moved them); an object small enough to be searched in place keeps none.
    void Reindex(size_type from) {
        if (!Indexed()) {
            index_.clear();
            return;
        }
        if (from == 0 || index_.empty()) {
            index_.clear();
            index_.reserve(entries_.size());
            from = 0;
        }
        for (size_type i = from; i < entries_.size(); ++i) index_.insert_or_assign(View(entries_[i].first), i);
    }

    void Clear() noexcept {
        entries_.clear();
        index_.clear();
    }

    Container entries_;
    std::unordered_map<View, size_type> index_;
};

}  // namespace Engine
