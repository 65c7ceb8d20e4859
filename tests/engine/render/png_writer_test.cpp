/*
 * Checks the PNG writer by painting surfaces with chosen pixel patterns, writing them to a
 * temporary folder and examining the files in two independent ways. CheckStructure walks the raw
 * bytes with zlib alone, so a wrong checksum or row size is named directly, while PixelsThatDiffer
 * has SDL_image decode the file and compares pixels. Paint must run before the write, and both
 * checks after it. Further tests bound the size of a screen-like picture and pin the messages
 * returned for a null surface and a missing folder.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/render/png_writer.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Owns one SDL surface and frees it on every way out of a scope, including the early return of a
// failed ASSERT. It may hold null, which callers test for through the member.
struct Surface {
    SDL_Surface* surface = nullptr;
    explicit Surface(SDL_Surface* s) : surface(s) {}
    ~Surface() {
        if (surface) SDL_FreeSurface(surface);
    }
    // A copy would free the same surface twice.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// The caller must make sure that four bytes exist from `at`. The cast through unsigned char keeps
// bytes of 128 and above from sign-extending over the higher ones. Bytes 00 00 02 1C give 2 * 256
// + 28 = 540.
uint32_t BigEndian(const std::string& bytes, size_t at) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// The file read as a decoder must: the signature, each chunk's checksum, and the image
// data inflated (its own checksum included) to exactly a filter byte and the RGBA pixels
// of every row. Empty when all holds; otherwise what does not.
std::string CheckStructure(const fs::path& file, int width, int height) {
    // A file that cannot be read counts as empty, so it is reported as having no signature.
    const std::string bytes = Files::ReadAllText(file).value_or("");
    if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return "no PNG signature";
    std::string data;
    bool ended = false;
    for (size_t at = 8; at < bytes.size() && !ended;) {
        // Twelve bytes is the smallest chunk: length, type and checksum of four bytes each, with
        // no data.
        if (at + 12 > bytes.size()) return "a chunk is cut short";
        const uint32_t length = BigEndian(bytes, at);
        if (at + 12 + length > bytes.size()) return "a chunk is cut short";
        const std::string type = bytes.substr(at + 4, 4);
        const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes starting at the type.
        if (crc32(0L, typeAndData, length + 4) != BigEndian(bytes, at + 8 + length))
            return "chunk " + type + ": bad checksum";
        if (type == "IHDR" && (BigEndian(bytes, at + 8) != static_cast<uint32_t>(width) ||
                               BigEndian(bytes, at + 12) != static_cast<uint32_t>(height)))
            return "the header has another size";
        // The image data is one zlib stream that may be split over several chunks, so the pieces
        // are joined before inflating.
        if (type == "IDAT") data += bytes.substr(at + 8, length);
        ended = type == "IEND";
        // A header chunk holds 13 data bytes, so from offset 8 the next chunk starts at 8 + 12 +
        // 13 = 33.
        at += 12 + length;
    }
    if (!ended) return "no end chunk";
    const size_t rowBytes = 1 + static_cast<size_t>(width) * 4;
    // The spare byte lets a stream that is one byte too long inflate and be reported by its size.
    // For a 1 x 1 picture a row is 5 bytes and the buffer 6.
    std::vector<Bytef> raw(rowBytes * static_cast<size_t>(height) + 1);
    // Goes in as the buffer's capacity and comes back as the number of bytes inflated.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    const int result =
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()));
    if (result != Z_OK) return "the image data does not inflate (zlib " + std::to_string(result) + ")";
    if (rawSize != rowBytes * static_cast<size_t>(height))
        return "the image data has " + std::to_string(rawSize) + " bytes";
    return {};
}

// Pixels whose R, G, B, A differ between the surface and the file read back.
int PixelsThatDiffer(SDL_Surface* written, const fs::path& file) {
    // Both sides are converted to one format so that four bytes can be compared per pixel,
    // whatever format the surface or the decoder uses.
    Surface expected(SDL_ConvertSurfaceFormat(written, SDL_PIXELFORMAT_ABGR8888, 0));
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded.surface) return -1;
    Surface read(SDL_ConvertSurfaceFormat(loaded.surface, SDL_PIXELFORMAT_ABGR8888, 0));
    // Returns -1, which no count of pixels can equal, for an unreadable file or another size; this
    // also keeps the loop inside both surfaces.
    if (read.surface->w != written->w || read.surface->h != written->h) return -1;
    int differing = 0;
    for (int y = 0; y < written->h; ++y) {
        // Rows are stepped by each surface's own pitch, since a row may be padded beyond its
        // pixels.
        const auto* a = static_cast<const uint8_t*>(expected.surface->pixels) + y * expected.surface->pitch;
        const auto* b = static_cast<const uint8_t*>(read.surface->pixels) + y * read.surface->pitch;
        for (int x = 0; x < written->w; ++x) differing += std::memcmp(a + x * 4, b + x * 4, 4) != 0;
    }
    return differing;
}

enum class Fill { OneColour, Noise, Stripes, ScreenLike };

// Pixels that exercise each way a run is coded: long runs of one colour, no runs at all,
// rows that repeat the row above, and partial matches where only some channels agree.
void Paint(SDL_Surface* surface, Fill fill) {
    // The fixed seed paints the same noise on every run, so a failure can be repeated.
    std::mt19937 random(47);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            uint8_t r = 0, g = 0, b = 0, a = 255;
            switch (fill) {
                case Fill::OneColour: r = 20, g = 200, b = 90; break;
                case Fill::Noise:
                    r = static_cast<uint8_t>(random()), g = static_cast<uint8_t>(random()),
                    b = static_cast<uint8_t>(random()), a = static_cast<uint8_t>(random());
                    break;
                case Fill::Stripes:
                    // Nothing depends on y, so all rows are equal. Red holds for three pixels
                    // while green and alpha change at each one, and values past 255 wrap: x = 129
                    // gives 43 * 40 = 1720, stored as 184.
                    r = static_cast<uint8_t>(x / 3 * 40), g = static_cast<uint8_t>(x % 7), b = 7,
                    a = static_cast<uint8_t>(255 - x % 2);
                    break;
                case Fill::ScreenLike:
                    r = static_cast<uint8_t>(y < surface->h / 2 ? 30 : 240), g = static_cast<uint8_t>(x / 17 * 9),
                    b = 60;
                    // Scatters a speck on one pixel in 97 along a row; it changes red and alpha
                    // but leaves green and blue matching the neighbours.
                    if ((x * 31 + y * 17) % 97 == 0)
                        r = static_cast<uint8_t>(random()), a = static_cast<uint8_t>(random());
                    break;
            }
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGBA(surface->format, r, g, b, a));
        }
    }
}

}  // namespace

TEST(PngWriterTest, WhatIsWrittenReadsBackToTheSamePixels) {
    ScopedTempDataPath folder;
    // The widest case has rows of 9,000 * 4 + 1 = 36,001 bytes, against a window of 32,768.
    struct Case {
        const char* name;
        int width, height;
        Uint32 format;
        Fill fill;
    };
    // 9,000 pixels make a row longer than deflate's window, so no row may refer to the one above.
    const Case cases[] = {
        {"one pixel", 1, 1, SDL_PIXELFORMAT_ARGB8888, Fill::Noise},
        {"one colour", 300, 200, SDL_PIXELFORMAT_ARGB8888, Fill::OneColour},
        {"noise", 257, 61, SDL_PIXELFORMAT_ARGB8888, Fill::Noise},
        {"stripes", 130, 40, SDL_PIXELFORMAT_ARGB8888, Fill::Stripes},
        {"a screen", 540, 960, SDL_PIXELFORMAT_ARGB8888, Fill::ScreenLike},
        {"rows wider than the window", 9000, 4, SDL_PIXELFORMAT_ARGB8888, Fill::ScreenLike},
        {"bytes already in file order", 99, 30, SDL_PIXELFORMAT_ABGR8888, Fill::Noise},
        {"another format", 64, 33, SDL_PIXELFORMAT_RGB565, Fill::Stripes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, c.format));
        ASSERT_NE(surface.surface, nullptr);
        Paint(surface.surface, c.fill);
        const fs::path file = folder.Path() / (std::string(c.name) + ".png");
        // An empty string means success. The assertion ends the whole test, so cases after a
        // failed write do not run.
        ASSERT_EQ(PngWriter::Write(surface.surface, file), "");
        EXPECT_EQ(CheckStructure(file, c.width, c.height), "");
        EXPECT_EQ(PixelsThatDiffer(surface.surface, file), 0);
    }
}

TEST(PngWriterTest, AScreenOfRunsIsSqueezed) {
    ScopedTempDataPath folder;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    Paint(surface.surface, Fill::ScreenLike);
    const fs::path file = folder.Path() / "screen.png";
    ASSERT_EQ(PngWriter::Write(surface.surface, file), "");
    // The limit is a twentieth of the raw pixels: 2,073,600 / 20 = 103,680 bytes.
    EXPECT_LT(fs::file_size(file), 540u * 960u * 4u / 20u);
}

TEST(PngWriterTest, FailuresAreReportedNotWritten) {
    ScopedTempDataPath folder;
    EXPECT_EQ(PngWriter::Write(nullptr, folder.Path() / "none.png"), "no picture to write");
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(PngWriter::Write(surface.surface, folder.Path() / "missing" / "folder.png"),
              "the file could not be opened");
    // The writer must not create the missing parent folder on its own.
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}
