/*
 * Keeps SDL textures and surfaces in a list ordered by last use, with a map from key to list node.
 * Find and Insert bring an entry to the front, and Evict frees from the back until both budgets
 * hold. List, map and byte total must change together. Returned pointers last until their entry is
 * replaced, evicted or cleared, as list nodes do not move.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>

namespace Engine {

TextureCache::TextureCache(size_t maxEntries, size_t maxBytes)
    : maxEntries_(maxEntries > 0 ? maxEntries : 1), maxBytes_(maxBytes) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Free(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.surface) SDL_FreeSurface(entry.surface);
    entry.texture = nullptr;
    entry.surface = nullptr;
}

TextureCache::Entry* TextureCache::Find(std::string_view key) {
    auto it = index_.find(std::string(key));
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->entry;
}

TextureCache::Entry* TextureCache::Put(std::string key, SDL_Texture* texture, int width, int height) {
    if (!texture) return nullptr;
    Entry entry;
    entry.texture = texture;
    entry.width = width;
    entry.height = height;
    return Insert(std::move(key), entry);
}

TextureCache::Entry* TextureCache::PutSurface(std::string key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    Entry entry;
    entry.surface = surface;
    entry.width = surface->w;
    entry.height = surface->h;
    return Insert(std::move(key), entry);
}

TextureCache::Entry* TextureCache::Insert(std::string key, const Entry& entry) {
    if (auto it = index_.find(key); it != index_.end()) {
        Free(it->second->entry);
        bytes_ -= it->second->bytes;
        entries_.erase(it->second);
        index_.erase(it);
    }
    Node node;
    node.key = key;
    node.entry = entry;
    // Four bytes a pixel, so 256 by 128 counts as 131072; a negative size counts as 0.
    node.bytes = static_cast<size_t>(entry.width > 0 ? entry.width : 0) * static_cast<size_t>(entry.height > 0 ? entry.height : 0) * 4u;
    bytes_ += node.bytes;
    entries_.push_front(std::move(node));
    index_.emplace(std::move(key), entries_.begin());
    Evict();
    return &entries_.front().entry;
}

bool TextureCache::WouldFree(std::string_view key, size_t bytes) const {
    if (Contains(key)) return true;
    // Mirrors the test in Evict as it would stand with one more entry.
    return !entries_.empty() && (entries_.size() + 1 > maxEntries_ || bytes_ + bytes > maxBytes_);
}

void TextureCache::Evict() {
    // The newest entry stays even when it alone is over the budget: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Node& last = entries_.back();
        Free(last.entry);
        bytes_ -= last.bytes;
        // The key is read from the node, so the index entry must go before pop_back destroys it.
        index_.erase(last.key);
        entries_.pop_back();
        ++evictions_;
    }
}

void TextureCache::Clear() {
    for (Node& node : entries_) Free(node.entry);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void TextureCache::Abandon() {
    for (Node& node : entries_) {
        // With the pointer cleared, Free skips SDL_DestroyTexture and releases just the surface.
        node.entry.texture = nullptr;
        Free(node.entry);
    }
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace Engine
