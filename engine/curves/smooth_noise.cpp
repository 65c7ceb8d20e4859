/*
 * Computes repeatable 2D gradient noise. PerlinNoise finds the lattice cell around a point, hashes
 * its four corners to gradient directions, and blends the corner values with faded weights before
 * mapping the result to 0..1.
 */
#include "engine/curves/smooth_noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// The classic improved-noise permutation, doubled so corner look-ups never wrap.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index into the table, so 256 reads the same entry as 0. That makes the cell
// at 255 join up with the cell at 0, and lets callers add offsets freely.
int Hash(int i) { return kPermutation[static_cast<size_t>(i & 255)]; }

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero first and second derivatives at both ends, so
// neighbouring cells meet without a visible crease.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of the offset with one of eight gradient directions picked by the hash.
double Gradient(int hash, double x, double y) {
    // Only the low three bits count: a hash of 13 gives 5, which is -x.
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

float PerlinNoise(float x, float y) {
    // NaN and infinity have no cell, so they get the midpoint value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    // Reduce the lattice cell modulo 256 in floating point first: huge inputs stay defined.
    const int xi = static_cast<int>(fx - 256.0 * std::floor(fx / 256.0));
    // Floor rather than truncation keeps negative cells in 0..255: cell -1 becomes -1 + 256 = 255,
    // and 257 becomes 1.
    const int yi = static_cast<int>(fy - 256.0 * std::floor(fy / 256.0));
    const double dx = x - fx, dy = y - fy;
    const double u = Fade(dx), v = Fade(dy);
    // The first letter is the x corner and the second the y corner, so ab is the left corner one
    // row up.
    const int aa = Hash(Hash(xi) + yi), ab = Hash(Hash(xi) + yi + 1);
    const int ba = Hash(Hash(xi + 1) + yi), bb = Hash(Hash(xi + 1) + yi + 1);
    // Each corner takes its offset from itself, hence the - 1.0 on the far sides. At a
    // whole-number point both weights are 0 and the near corner's offset is zero, so n is 0.
    const double bottom = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0, dy), u);
    const double top = Lerp(Gradient(ab, dx, dy - 1.0), Gradient(bb, dx - 1.0, dy - 1.0), u);
    const double n = Lerp(bottom, top, v);  // within about [-1, 1]
    const double result = 0.5 + 0.5 * n;
    // Rescaling turns n = 0.2 into 0.6; the clamp catches values that land just outside the range.
    return static_cast<float>(result < 0.0 ? 0.0 : result > 1.0 ? 1.0 : result);
}

}  // namespace Engine
