/*
 * Resolves sprite ids to shared Sprite objects from two sources on disk: PNG files, found through
 * a listing of the sprites folder, and JSON atlas files that describe sprites by id. One
 * process-wide registry holds the listing, the merged atlas entries and the finished sprites. The
 * first Get or caption look-up reads the atlases, which lists the folder too. Get then builds a
 * sprite from its PNG or as a placeholder, lays the atlas entry over it and keeps it. Captions are
 * answered from the merged entries without making a sprite.
 */
#include "engine/assets/sprites.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/assets/sprite_captions.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Each field is optional so that a key left out keeps what the sprite already has: an entry with
// only a glyph leaves a PNG's size alone. Pivot and border take lists of any length here;
// ApplyAtlas checks the counts.
struct SpriteAtlasEntry {
    std::optional<float> width;
    std::optional<float> height;
    std::optional<std::vector<float>> pivot;
    std::optional<std::vector<float>> border;
    std::optional<float> pixelsPerUnit;
    std::optional<std::string> glyph;
    std::optional<int> level;
    std::optional<std::string> caption;
};
MZ_JSON_RECORD(SpriteAtlasEntry, width, height, pivot, border, pixelsPerUnit, glyph, level, caption)

struct SpriteAtlasFile {
    std::map<std::string, SpriteAtlasEntry> sprites;
};
MZ_JSON_RECORD(SpriteAtlasFile, sprites)

struct Registry {
    // The object table must outlive the sprites the registry owns, down to static destruction.
    Registry() { (void)detail::Objects(); }
    bool atlasRead = false;
    // Entries of all atlas files merged by id; the earliest file that names an id wins.
    std::unordered_map<std::string, SpriteAtlasEntry> atlas;
    // Placeholders are kept here too, so an id is resolved once. The unique_ptr keeps a sprite's
    // address fixed while the table grows.
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    // Every regular file under the sprites folder, read at the first look-up: most ids a start
    // asks for have no image (they are drawn from glyphs), and each would cost a look on the disk.
    std::optional<std::unordered_set<std::string>> images;
    // The atlas files, listed with the images.
    std::vector<fs::path> atlasFiles;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The sprites folder is walked once, for its images and its atlas files together: the first
// look-up needs both, and each walk opened and read every folder of it again.
void ListSpritesFolder(Registry& registry) {
    if (registry.images) return;
    // Having a value, even an empty set, means "listed". It is set before the walk, so a missing
    // or unreadable folder is not walked again at each look-up.
    registry.images.emplace();
    // ForgetImageListing drops only the images, so the old file list may still be here and would
    // otherwise be doubled.
    registry.atlasFiles.clear();
    std::error_code ec;
    const fs::path folder = Assets::SpritesFolder();
    // The error_code forms report through ec instead of throwing; a failure midway ends the loop
    // and keeps what was found so far.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        // The normalised text is the key, and ImageListed must build its key the same way for the
        // two to meet.
        registry.images->insert(it->path().lexically_normal().string());
        // The atlases are the JSON files directly in the folder, as Files::ListFiles finds them.
        if (it.depth() == 0 && Files::MatchesPattern(it->path().filename().string(), "*.json"))
            registry.atlasFiles.push_back(it->path());
    }
    if (ec) {
        std::error_code statusError;
        // A missing folder holds no images and no atlases; one that is there and cannot be read
        // whole is worth a line.
        if (fs::is_directory(folder, statusError))
            Log::Warning("Sprites: the folder " + folder.string() + " could not be listed whole: " + ec.message());
    }
    // A directory walk has no promised order; sorting by name makes the winner of a duplicate id
    // the same on every machine.
    std::sort(registry.atlasFiles.begin(), registry.atlasFiles.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
}

// Compares text, not files, so upper and lower case must match the name on disk even where the
// file system ignores case.
bool ImageListed(const fs::path& image) {
    Registry& registry = State();
    ListSpritesFolder(registry);
    return registry.images->contains(image.lexically_normal().string());
}

void ReadAtlases(Registry& registry) {
    // Set before reading, and left set when a file fails, so a broken atlas is logged once and not
    // at every look-up. Only Clear makes the atlases be read again.
    registry.atlasRead = true;
    ListSpritesFolder(registry);
    for (const fs::path& file : registry.atlasFiles) {
        std::optional<std::string> text = Files::ReadAllText(file);
        // A fresh object for each file: one that fails halfway adds none of its entries.
        SpriteAtlasFile atlas;
        if (!text || !FullJson::Populate(*text, atlas)) {
            Log::Error("Sprite atlas " + file.string() + " could not be read; its sprites keep their default sizes");
            continue;
        }
        for (auto& [id, entry] : atlas.sprites) {
            // emplace leaves an existing entry as it is. Entries are not merged field by field: if
            // a.json gives an id its width and b.json its glyph, only the width counts.
            if (!registry.atlas.emplace(id, entry).second)
                Log::Warning("Sprite atlas " + file.string() + ": sprite '" + id + "' is already described by an earlier atlas file");
        }
    }
}

// Judges each field by itself: a width of -5 is logged and the old width stays, while a good
// height in the same entry is still applied.
void ApplyAtlas(Sprite& sprite, const SpriteAtlasEntry& entry, std::string_view id) {
    const std::string where = "Sprite atlas entry '" + std::string(id) + "'";
    Rect rect = sprite.rect();
    if (entry.width) {
        if (*entry.width > 0) rect.width = *entry.width;
        else Log::Warning(where + ": width must be positive");
    }
    if (entry.height) {
        if (*entry.height > 0) rect.height = *entry.height;
        else Log::Warning(where + ": height must be positive");
    }
    sprite.SetRect(rect);
    if (entry.pivot) {
        if (entry.pivot->size() == 2) sprite.SetPivot(Vector2((*entry.pivot)[0], (*entry.pivot)[1]));
        else Log::Warning(where + ": pivot needs two numbers [x, y]");
    }
    if (entry.border) {
        const auto& b = *entry.border;
        if (b.size() == 4) sprite.SetBorder(Vector4(b[0], b[1], b[2], b[3]));
        else Log::Warning(where + ": border needs four numbers [left, bottom, right, top]");
    }
    if (entry.pixelsPerUnit) {
        if (*entry.pixelsPerUnit > 0) sprite.SetPixelsPerUnit(*entry.pixelsPerUnit);
        else Log::Warning(where + ": pixelsPerUnit must be positive");
    }
    if (entry.glyph) {
        if (std::optional<std::string> glyph = detail::GlyphText(*entry.glyph)) sprite.SetGlyph(std::move(*glyph));
        else Log::Warning(where + ": glyph '" + *entry.glyph + "' is neither a short text nor code points such as \"U+1F355\"; it shows its tile");
    }
    if (entry.level) {
        if (*entry.level >= 0 && *entry.level <= detail::kMaxGlyphLevel) sprite.SetLevel(*entry.level);
        else Log::Warning(where + ": level must be between 0 and " + std::to_string(detail::kMaxGlyphLevel));
    }
    // The caption is not stored in the sprite. This only logs the mistake when the sprite is made;
    // SpriteCaptions::Of applies the limit itself.
    if (entry.caption && entry.caption->size() > SpriteCaptions::kMaxBytes)
        Log::Warning(where + ": caption is longer than " + std::to_string(SpriteCaptions::kMaxBytes) +
                     " bytes; none is shown");
}

// Packs the code into one to four bytes, six bits to each byte after the first: 0x1F355 becomes F0
// 9F 8D 95. The caller has already refused surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Well-formed UTF-8 only: the font library would stop at the first bad byte and draw nothing.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte tell the length; a continuation byte in this place fits
        // no pattern and gives 0.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Checking the end first keeps the loop below inside the text when the last character is
        // cut short.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Ids are relative paths; one that climbs out of the folder or is absolute names no file.
std::optional<fs::path> RelativeImagePath(std::string_view id) {
    if (id.empty()) return std::nullopt;
    fs::path path(std::string(id) + ".png");
    // On Windows a path such as "C:x" is not absolute but still names a drive, hence the second
    // test.
    if (path.is_absolute() || path.has_root_name()) return std::nullopt;
    // Normalising first brings a hidden climb to the front: "a/../../b" becomes "../b.png" and is
    // refused, while "a/../b" becomes "b.png" and passes.
    fs::path normal = path.lexically_normal();
    const std::string text = normal.generic_string();
    if (text == ".." || text.rfind("../", 0) == 0) return std::nullopt;
    return normal;
}

}  // namespace

namespace detail {

std::optional<std::string> GlyphText(std::string_view text) {
    std::string glyph;
    if (text.rfind("U+", 0) == 0 || text.rfind("u+", 0) == 0) {
        // Code points, "U+1F355" or several joined by spaces ("U+2B50 U+FE0F").
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            // Every group needs its own prefix: "U+2B50 FE0F" is refused as a whole.
            if (i + 2 > text.size() || (text[i] != 'U' && text[i] != 'u') || text[i + 1] != '+') return std::nullopt;
            i += 2;
            uint32_t code = 0;
            size_t digits = 0;
            for (; i < text.size() && text[i] != ' '; ++i, ++digits) {
                const char c = text[i];
                const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
                // Six digits reach the highest code point, 10FFFF, and keep the sum far from
                // overflowing. Leading zeros count as digits.
                if (value < 0 || digits >= 6) return std::nullopt;
                code = code * 16 + static_cast<uint32_t>(value);
            }
            // Surrogates are halves of UTF-16 pairs and have no UTF-8 form of their own.
            if (digits == 0 || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
            AppendUtf8(glyph, code);
        }
    } else {
        if (!IsUtf8(text)) return std::nullopt;
        glyph = std::string(text);
    }
    // The limit is in bytes, not characters: eight code points of four bytes each just fit.
    if (glyph.empty() || glyph.size() > kMaxGlyphBytes) return std::nullopt;
    return glyph;
}

std::optional<std::pair<int, int>> ReadPngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The 8-byte signature, the first chunk's length and type (4 bytes each), then width at 16 and
    // height at 20. A shorter file fails the read.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) return std::nullopt;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (size_t i = 0; i < kSignature.size(); ++i)
        if (header[i] != kSignature[i]) return std::nullopt;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    // PNG stores numbers with the high byte first: 00 00 01 00 is 256.
    auto be32 = [&header](size_t at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]);
    };
    const uint32_t width = be32(16);
    const uint32_t height = be32(20);
    // The format allows up to 2^31 - 1; zero is invalid.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

// On null, Get falls back to a placeholder, which still receives its atlas entry.
std::unique_ptr<Sprite> MakeImageSprite(std::string name, const fs::path& file) {
    auto size = ReadPngSize(file);
    if (!size) {
        Log::Error("Sprite '" + name + "': " + file.string() + " is not a PNG image");
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(std::move(name), static_cast<float>(size->first), static_cast<float>(size->second));
    sprite->SetImageFile(file);
    return sprite;
}

}  // namespace detail

fs::path Sprites::ImagePathOf(std::string_view id) {
    std::optional<fs::path> relative = RelativeImagePath(id);
    if (!relative) return {};
    return Assets::SpritesFolder() / *relative;
}

// Tells only that a file of that name was listed. Its content is not looked at, so Get may still
// return a placeholder for it.
bool Sprites::HasImage(std::string_view id) {
    fs::path path = ImagePathOf(id);
    return !path.empty() && ImageListed(path);
}

Ref<Sprite> Sprites::Get(std::string_view id) {
    Registry& registry = State();
    const std::string key(id);
    // The key is the id as written, so "a/b" and "a/./b" are two sprites that share one image
    // file.
    if (auto it = registry.sprites.find(key); it != registry.sprites.end()) return Ref<Sprite>(it->second.get());
    if (!registry.atlasRead) ReadAtlases(registry);

    std::unique_ptr<Sprite> sprite;
    const fs::path image = ImagePathOf(id);
    if (image.empty()) {
        Log::Warning("Sprite id '" + key + "' is not a path inside the sprites folder; it shows as a placeholder");
    } else if (ImageListed(image)) {
        sprite = detail::MakeImageSprite(key, image);
    }
    if (!sprite) sprite = std::make_unique<Sprite>(key);
    // Applied after the image, so the atlas overrides the PNG: a 64x64 picture with an entry width
    // of 200 becomes 200x64.
    if (auto entry = registry.atlas.find(key); entry != registry.atlas.end()) ApplyAtlas(*sprite, entry->second, key);

    Sprite* raw = sprite.get();
    registry.sprites.emplace(key, std::move(sprite));
    return Ref<Sprite>(raw);
}

// The reference points into the merged atlas and is good until Sprites::Clear.
const std::string& SpriteCaptions::Of(const std::string& id) {
    static const std::string kNone;
    Registry& registry = State();
    if (!registry.atlasRead) ReadAtlases(registry);
    const auto entry = registry.atlas.find(id);
    if (entry == registry.atlas.end() || !entry->second.caption) return kNone;
    const std::string& caption = *entry->second.caption;
    return caption.size() <= SpriteCaptions::kMaxBytes ? caption : kNone;
}

// Resetting both atlasRead and the listing makes the next look-up go back to the disk for
// everything.
void Sprites::Clear() {
    Registry& registry = State();
    registry.sprites.clear();
    registry.atlas.clear();
    registry.atlasRead = false;
    registry.images.reset();
}

// Sprites already made stay as they are: an id resolved as a placeholder remains one until Clear,
// even when its PNG has since been written.
void Sprites::ForgetImageListing() { State().images.reset(); }

size_t Sprites::Count() { return State().sprites.size(); }

}  // namespace Engine
