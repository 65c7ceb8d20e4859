#include "engine/render/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

// A screen is mostly runs of one colour and rows that repeat the row above; the pictures on
// it are small. So the deflate stream looks for exactly two matches, the pixel before and
// the same byte one row up, and codes everything with deflate's fixed codes: no hash chains
// and no code tables to build, which is where a general compressor spends its time. The file
// is a few times larger than a tuned one and costs a fraction of the time.

constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
constexpr size_t kWindow = 32768;
// IDAT chunks go out at about this size, so the writer never holds the whole stream.
constexpr size_t kChunkBytes = size_t(256) << 10;

uint32_t Reversed(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) {
        reversed = (reversed << 1) | (code & 1u);
        code >>= 1;
    }
    return reversed;
}

struct Code {
    uint32_t bits = 0;  // already in the order they are written (deflate sends codes high bit first)
    int length = 0;
};

// Deflate's fixed literal/length and distance codes, with a length's code and extra bits
// looked up by the length.
struct FixedCodes {
    std::array<Code, 288> literal{};
    std::array<Code, 259> lengthCode{};  // the symbol's code, then its extra bits, as one code
    FixedCodes() {
        for (uint32_t s = 0; s < 288; ++s) {
            if (s < 144)
                literal[s] = {Reversed(0x30 + s, 8), 8};
            else if (s < 256)
                literal[s] = {Reversed(0x190 + s - 144, 9), 9};
            else if (s < 280)
                literal[s] = {Reversed(s - 256, 7), 7};
            else
                literal[s] = {Reversed(0xC0 + s - 280, 8), 8};
        }
        static constexpr uint16_t kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr uint8_t kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (uint32_t length = kMinMatch; length <= kMaxMatch; ++length) {
            int k = 28;
            while (kBase[k] > length) --k;
            const Code symbol = literal[257 + static_cast<uint32_t>(k)];
            lengthCode[length] = {symbol.bits | ((length - kBase[k]) << symbol.length), symbol.length + kExtra[k]};
        }
    }
    // A distance's code and extra bits as one code.
    static Code Distance(uint32_t distance) {
        static constexpr uint16_t kBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        int k = 29;
        while (kBase[k] > distance) --k;
        const int extra = k < 4 ? 0 : k / 2 - 1;
        return {Reversed(static_cast<uint32_t>(k), 5) | ((distance - kBase[k]) << 5), 5 + extra};
    }
};

const FixedCodes& Codes() {
    static const FixedCodes codes;
    return codes;
}

// How many bytes from a and b agree, up to limit; b may overlap a from behind (a run).
size_t CommonLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (n + 8 <= limit) {
            uint64_t x = 0, y = 0;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y) return n + static_cast<size_t>(std::countr_zero(x ^ y) >> 3);
            n += 8;
        }
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

class PngFile {
public:
    explicit PngFile(std::FILE* file) : file_(file) {}

    bool Chunk(const char (&type)[5], const uint8_t* data, size_t size) {
        uint8_t head[8];
        PutBigEndian(head, static_cast<uint32_t>(size));
        std::memcpy(head + 4, type, 4);
        uLong crc = crc32(0L, head + 4, 4);
        if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
        uint8_t tail[4];
        PutBigEndian(tail, static_cast<uint32_t>(crc));
        return Put(head, 8) && (size == 0 || Put(data, size)) && Put(tail, 4);
    }
    bool Put(const void* data, size_t size) { return std::fwrite(data, 1, size, file_) == size; }
    static void PutBigEndian(uint8_t* at, uint32_t value) {
        at[0] = static_cast<uint8_t>(value >> 24);
        at[1] = static_cast<uint8_t>(value >> 16);
        at[2] = static_cast<uint8_t>(value >> 8);
        at[3] = static_cast<uint8_t>(value);
    }

private:
    std::FILE* file_;
};

// The zlib stream of the rows (each its filter byte, then R, G, B, A), one fixed-code
// block, sent out as IDAT chunks.
class RowDeflater {
public:
    RowDeflater(PngFile& png, size_t rowBytes)
        : png_(png),
          rowBytes_(rowBytes),
          up_(rowBytes <= kWindow ? FixedCodes::Distance(static_cast<uint32_t>(rowBytes)) : Code{}),
          before_(FixedCodes::Distance(4)) {
        out_.reserve(kChunkBytes + rowBytes * 2);
        out_.push_back(0x78);  // deflate, 32 KB window
        out_.push_back(0x01);  // the fastest level; the check bits make the pair a multiple of 31
        Put(1, 1);             // the last block
        Put(1, 2);             // with the fixed codes
    }

    // `above` is the previous row or nullptr for the first.
    bool Row(const uint8_t* row, const uint8_t* above) {
        adler_ = adler32(adler_, row, static_cast<uInt>(rowBytes_));
        const FixedCodes& codes = Codes();
        const bool useAbove = above && up_.length > 0;
        size_t i = 0;
        while (i < rowBytes_) {
            const size_t limit = std::min(kMaxMatch, rowBytes_ - i);
            const size_t fromAbove = useAbove ? CommonLength(row + i, above + i, limit) : 0;
            // A row that repeats the one above (most of a screen) needs no second look.
            const size_t fromBefore = i >= 4 && fromAbove < limit ? CommonLength(row + i, row + i - 4, limit) : 0;
            const size_t length = std::max(fromAbove, fromBefore);
            if (length >= kMinMatch) {
                const Code& l = codes.lengthCode[length];
                Put(l.bits, l.length);
                const Code& d = fromAbove >= fromBefore ? up_ : before_;
                Put(d.bits, d.length);
                i += length;
                continue;
            }
            // Literals to the next pixel's start (the filter byte is alone in front).
            const size_t next = i == 0 ? 1 : std::min(rowBytes_, i + 4 - (i - 1) % 4);
            for (; i < next; ++i) {
                const Code& c = codes.literal[row[i]];
                Put(c.bits, c.length);
            }
        }
        return out_.size() < kChunkBytes || Send();
    }

    bool Finish() {
        const Code& end = Codes().literal[256];
        Put(end.bits, end.length);
        for (; bitCount_ > 0; bitCount_ -= 8) {
            out_.push_back(static_cast<uint8_t>(bits_));
            bits_ >>= 8;
        }
        bits_ = 0;
        bitCount_ = 0;
        uint8_t adler[4];
        PngFile::PutBigEndian(adler, static_cast<uint32_t>(adler_));
        out_.insert(out_.end(), adler, adler + 4);
        return Send();
    }

private:
    // Codes are at most 31 bits: whole 32-bit words leave the accumulator at once.
    void Put(uint32_t bits, int count) {
        bits_ |= static_cast<uint64_t>(bits) << bitCount_;
        bitCount_ += count;
        if (bitCount_ >= 32) {
            const uint8_t word[4] = {static_cast<uint8_t>(bits_), static_cast<uint8_t>(bits_ >> 8),
                                     static_cast<uint8_t>(bits_ >> 16), static_cast<uint8_t>(bits_ >> 24)};
            out_.insert(out_.end(), word, word + 4);
            bits_ >>= 32;
            bitCount_ -= 32;
        }
    }
    bool Send() {
        const bool sent = png_.Chunk("IDAT", out_.data(), out_.size());
        out_.clear();
        return sent;
    }

    PngFile& png_;
    size_t rowBytes_;
    Code up_;
    Code before_;
    std::vector<uint8_t> out_;
    uint64_t bits_ = 0;
    int bitCount_ = 0;
    uLong adler_ = adler32(0L, nullptr, 0);
};

// A PNG row held so that its pixels sit on whole words: the filter byte is the last byte of
// the first word, the pixels (R, G, B, A in memory) the words after it.
class PngRow {
public:
    explicit PngRow(int width) : words_(static_cast<size_t>(width) + 1, 0) {}
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(words_.data()) + 3; }

    // Filter "none", then the surface's row y.
    void Fill(const SDL_Surface* surface, int y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                           static_cast<size_t>(y) * surface->pitch);
        uint32_t* out = words_.data() + 1;
        const size_t width = words_.size() - 1;
        if (surface->format->format == SDL_PIXELFORMAT_ABGR8888) {
            std::copy_n(in, width, out);
            return;
        }
        // ARGB8888 holds B, G, R, A in memory: red and blue swap places.
        for (size_t x = 0; x < width; ++x) {
            const uint32_t p = in[x];
            out[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }

private:
    std::vector<uint32_t> words_;  // zero-filled: the filter byte stays 0
};

std::string WriteSurface(const SDL_Surface* surface, std::FILE* file) {
    PngFile png(file);
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13] = {};
    PngFile::PutBigEndian(header, static_cast<uint32_t>(surface->w));
    PngFile::PutBigEndian(header + 4, static_cast<uint32_t>(surface->h));
    header[8] = 8;  // bits a channel
    header[9] = 6;  // RGBA; compression, filter and interlace methods stay 0
    if (!png.Put(kSignature, sizeof kSignature) || !png.Chunk("IHDR", header, sizeof header))
        return "the file could not be written";
    const size_t rowBytes = 1 + static_cast<size_t>(surface->w) * 4;
    PngRow rows[2] = {PngRow(surface->w), PngRow(surface->w)};
    RowDeflater deflater(png, rowBytes);
    for (int y = 0; y < surface->h; ++y) {
        PngRow& row = rows[y % 2];
        row.Fill(surface, y);
        if (!deflater.Row(row.bytes(), y > 0 ? rows[(y + 1) % 2].bytes() : nullptr))
            return "the file could not be written";
    }
    if (!deflater.Finish() || !png.Chunk("IEND", nullptr, 0)) return "the file could not be written";
    return {};
}

}  // namespace

std::string PngWriter::Write(SDL_Surface* surface, const std::filesystem::path& path) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return "no picture to write";
    // The offscreen picture is ARGB8888 and goes out as it is; anything else is converted once.
    SDL_Surface* converted = nullptr;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return std::string("could not convert the picture: ") + SDL_GetError();
        surface = converted;
    }
    std::string error;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (std::FILE* file = std::fopen(path.string().c_str(), "wb")) {
        error = WriteSurface(surface, file);
        if (std::fclose(file) != 0 && error.empty()) error = "the file could not be completed";
    } else {
        error = "the file could not be opened";
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (converted) SDL_FreeSurface(converted);
    return error;
}

}  // namespace Engine
