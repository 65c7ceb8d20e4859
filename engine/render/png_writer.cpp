#include "engine/render/png_writer.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace Engine {

namespace {

struct WriteFailure {
    char message[256] = {};
};

void OnError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<WriteFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Only plain data lives in this frame: libpng leaves it by longjmp on an error.
bool WriteRows(std::FILE* file, png_bytep* rows, int width, int height, WriteFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    // One cheap filter instead of trying all five on every row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string PngWriter::Write(SDL_Surface* surface, const std::filesystem::path& path) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return "no picture to write";
    // Byte order R, G, B, A in memory, as the PNG rows are.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return std::string("could not convert the picture: ") + SDL_GetError();
    std::string error;
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
    if (std::FILE* file = std::fopen(path.string().c_str(), "wb")) {
        WriteFailure failure;
        const bool written = WriteRows(file, rows.data(), rgba->w, rgba->h, failure);
        const bool closed = std::fclose(file) == 0;
        if (!written) error = failure.message[0] ? failure.message : "could not start the PNG writer";
        else if (!closed) error = "the file could not be completed";
    } else {
        error = "the file could not be opened";
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return error;
}

}  // namespace Engine
