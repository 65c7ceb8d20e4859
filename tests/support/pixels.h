#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/math/color.h"

// Reading back rendered pictures in screenshot tests.
namespace TestPixels {

// Top-left origin, y down, the way SDL stores the rows. A coordinate off the picture (or
// no picture at all) reads as clear black, which no opaque render produces, so a wrong
// probe fails its check instead of reading past the buffer.
inline Engine::Color32 PixelAt(SDL_Surface* surface, int x, int y) {
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Engine::Color32(0, 0, 0, 0);
    Uint32 value = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return Engine::Color32(r, g, b, a);
}

// Bottom-left origin, y up, as world and UI positions are laid out.
inline Engine::Color32 PixelAtFromBottom(SDL_Surface* surface, int x, int yUp) {
    if (surface == nullptr) return Engine::Color32(0, 0, 0, 0);
    return PixelAt(surface, x, surface->h - 1 - yUp);
}

// Red, green and blue each within `tolerance`; alpha is not compared, since what a check
// cares about is the colour that reached the picture.
inline ::testing::AssertionResult Near(const Engine::Color32& actual, const Engine::Color32& expected, int tolerance) {
    const bool close = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                       std::abs(actual.b - expected.b) <= tolerance;
    if (close) return ::testing::AssertionSuccess() << "pixel " << actual << " is within " << tolerance << " of " << expected;
    return ::testing::AssertionFailure() << "pixel " << actual << ", expected about " << expected;
}

}  // namespace TestPixels
