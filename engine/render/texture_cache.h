#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// The pictures made for one painter (PNGs, placeholder tiles, text lines), by key: as a
// texture of its SDL renderer, as pixels (a surface, for drawing straight into an offscreen
// picture), or both. Kept until the cache holds more than its entry or byte budget; then
// the least recently used go first. The cache owns what it holds and frees it with itself,
// so it must go before its renderer.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;  // ARGB8888 when set
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(size_t maxEntries = 2048, size_t maxBytes = size_t(256) << 20);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for the key, now the most recently used; nullptr when there is none. The
    // entry may be given a texture it lacks (the cache then owns that too).
    Entry* Find(std::string_view key);
    // Takes the texture over (what was under the key is freed), then evicts the least
    // recently used others while over budget. A null texture is not stored.
    Entry* Put(std::string key, SDL_Texture* texture, int width, int height);
    // The same for pixels.
    Entry* PutSurface(std::string key, SDL_Surface* surface);
    // Whether putting `bytes` of new pixels under the key would free an entry (the one under
    // the key, or the least recently used to stay in budget).
    bool WouldFree(std::string_view key, size_t bytes) const;
    void Clear();
    // Forgets every texture without destroying it: for a renderer that is already gone (and
    // took its textures with it). Surfaces are still freed.
    void Abandon();

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    bool Contains(std::string_view key) const { return index_.count(std::string(key)) != 0; }
    size_t evictions() const { return evictions_; }

private:
    struct Node {
        std::string key;
        Entry entry;
        size_t bytes = 0;
    };
    Entry* Insert(std::string key, const Entry& entry);
    static void Free(Entry& entry);
    void Evict();

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    size_t evictions_ = 0;
    std::list<Node> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace Engine
