// The SDL, SDL_ttf, SDL_image and FreeType functions the game calls, defined here as calls
// through the libraries opened on first use (engine/sdl/sdl_libraries.h), so that the
// executable links none of them. Each definition is checked against the library's own declaration. When a
// library or a function is missing, the call answers as the library does on failure (a null
// object, an error code, no event); a missing SDL makes SDL_GetError say why.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <type_traits>

#include "engine/sdl/sdl_libraries.h"

// Defines one library function as a forwarder. The assertion compares the written signature with
// the header's at compile time, as the cast from a plain pointer would hide a mismatch. The local
// static looks the function up on the first call and keeps the answer, nullptr included, so a
// failed lookup is neither repeated nor logged again by this forwarder. FAILED is evaluated only
// when the function is missing, and anew on each such call, which lets SDL_GetError compute its
// text there. The same name serves as definition, assertion message and lookup key.
#define MZ_SDL_FORWARD(LIBRARY, FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS)                                \
    static_assert(std::is_same_v<decltype(&::NAME), RESULT(*) PARAMETERS>, #NAME " is declared otherwise"); \
    RESULT NAME PARAMETERS {                                                                                \
        static const auto function = reinterpret_cast<decltype(&::NAME)>(                                   \
            Engine::SdlLibraries::Function(Engine::SdlLibraries::Library::LIBRARY, #NAME));                 \
        if (!function) return FAILED;                                                                       \
        return function ARGUMENTS;                                                                          \
    }

// PARAMETERS and ARGUMENTS carry their own parentheses, so the commas inside them do not split the
// macro's arguments. A function without a result passes void() as FAILED, an expression of type
// void that a void function may return. The other values follow each function's own convention:
// SDL_PollEvent must answer 0, because a loop such as while (SDL_PollEvent(&event)) would take -1
// for an event and never end. Output parameters are not written on failure, so after
// SDL_GetWindowSize the caller's width and height keep what they held before.
#define MZ_SDL(FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS) \
    MZ_SDL_FORWARD(Sdl, FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS)
// Status calls such as TTF_Init and TTF_SizeUTF8 fail with -1, while questions about a font answer
// 0: its height and ascent are then zero and TTF_GlyphIsProvided32 reports every glyph as absent.
// With -1 there, a caller testing for non-zero would believe that the glyph exists.
#define MZ_TTF(FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS) \
    MZ_SDL_FORWARD(Ttf, FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS)
// IMG_Init answers with a bit mask of the formats it started, not a status, so its failure value
// is 0. A -1 has every bit set, and a test such as (IMG_Init(flags) & flags) == flags would pass
// with no library present. IMG_SavePNG does return a status and fails with -1.
#define MZ_IMG(FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS) \
    MZ_SDL_FORWARD(Image, FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS)
// FreeType reports success as 0, so the calls returning FT_Error need a non-zero failure value.
// FT_Get_Char_Index is the exception: it returns a glyph index, where 0 means that the face has no
// glyph for the character.
#define MZ_FT(FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS) \
    MZ_SDL_FORWARD(FreeType, FAILED, RESULT, NAME, PARAMETERS, ARGUMENTS)

// Asking whether a part was started never opens the library: while it is not open, nothing is.
Uint32 SDL_WasInit(Uint32 flags) {
    // Written out instead of using the macro because of the extra test below; the signature check
    // is the same.
    static_assert(std::is_same_v<decltype(&::SDL_WasInit), Uint32 (*)(Uint32)>);
    // Must stay ahead of the static lookup. Function() would open the library, and the static
    // would then fix its answer. Returning here leaves the static uninitialised, so a later call,
    // made after something else has opened SDL, still finds the real function. If opening failed,
    // IsLoaded stays false and the answer remains 0.
    if (!Engine::SdlLibraries::IsLoaded(Engine::SdlLibraries::Library::Sdl)) return 0;
    // Reached only with the library open, so this resolves a name and loads nothing.
    static const auto function = reinterpret_cast<decltype(&::SDL_WasInit)>(
        Engine::SdlLibraries::Function(Engine::SdlLibraries::Library::Sdl, "SDL_WasInit"));
    // Zero is a mask with no bits set, so none of the subsystems asked about appears started.
    return function ? function(flags) : 0;
}

// Follows the same steps as SDL_WasInit, but on SDL_ttf's own entry: SDL being open does not count
// here. The first forwarded call, normally TTF_Init, opens the library, and from then on the
// library itself answers.
int TTF_WasInit(void) {
    static_assert(std::is_same_v<decltype(&::TTF_WasInit), int (*)(void)>);
    // Without this test, merely asking would load SDL_ttf and what it depends on.
    if (!Engine::SdlLibraries::IsLoaded(Engine::SdlLibraries::Library::Ttf)) return 0;
    static const auto function = reinterpret_cast<decltype(&::TTF_WasInit)>(
        Engine::SdlLibraries::Function(Engine::SdlLibraries::Library::Ttf, "TTF_WasInit"));
    // Zero means not started, which also holds when the library lacks the function.
    return function ? function() : 0;
}

// clang-format off
MZ_SDL(Engine::SdlLibraries::SdlLoadError(), const char*, SDL_GetError, (void), ())
MZ_SDL(void(), void, SDL_free, (void* memory), (memory))

// Start and events
MZ_SDL(-1, int, SDL_InitSubSystem, (Uint32 flags), (flags))
MZ_SDL(void(), void, SDL_QuitSubSystem, (Uint32 flags), (flags))
MZ_SDL(0, int, SDL_PollEvent, (SDL_Event* event), (event))
MZ_SDL(-1, int, SDL_PushEvent, (SDL_Event* event), (event))
MZ_SDL(SDL_FALSE, SDL_bool, SDL_SetHintWithPriority, (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
MZ_SDL(SDL_FALSE, SDL_bool, SDL_ResetHint, (const char* name), (name))
MZ_SDL(nullptr, char*, SDL_GetClipboardText, (void), ())
MZ_SDL(-1, int, SDL_SetClipboardText, (const char* text), (text))
MZ_SDL(void(), void, SDL_DisableScreenSaver, (void), ())
MZ_SDL(void(), void, SDL_EnableScreenSaver, (void), ())

// Windows
MZ_SDL(nullptr, const char*, SDL_GetCurrentVideoDriver, (void), ())
MZ_SDL(nullptr, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
MZ_SDL(void(), void, SDL_DestroyWindow, (SDL_Window* window), (window))
MZ_SDL(nullptr, SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
MZ_SDL(0, Uint32, SDL_GetWindowID, (SDL_Window* window), (window))
MZ_SDL(void(), void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))

// Surfaces
MZ_SDL(nullptr, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
MZ_SDL(nullptr, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom, (void* pixels, int width, int height, int depth, int pitch, Uint32 format), (pixels, width, height, depth, pitch, format))
MZ_SDL(nullptr, SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface* src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
MZ_SDL(void(), void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
MZ_SDL(-1, int, SDL_LockSurface, (SDL_Surface* surface), (surface))
MZ_SDL(void(), void, SDL_UnlockSurface, (SDL_Surface* surface), (surface))
MZ_SDL(-1, int, SDL_FillRect, (SDL_Surface* dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
MZ_SDL(-1, int, SDL_UpperBlit, (SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect), (src, srcrect, dst, dstrect))
MZ_SDL(-1, int, SDL_SoftStretchLinear, (SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, const SDL_Rect* dstrect), (src, srcrect, dst, dstrect))
MZ_SDL(-1, int, SDL_SetSurfaceBlendMode, (SDL_Surface* surface, SDL_BlendMode blendMode), (surface, blendMode))
MZ_SDL(0, Uint32, SDL_MapRGBA, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (format, r, g, b, a))
MZ_SDL(void(), void, SDL_GetRGBA, (Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b, Uint8* a), (pixel, format, r, g, b, a))

// Renderers and textures
MZ_SDL(nullptr, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags))
MZ_SDL(nullptr, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface* surface), (surface))
MZ_SDL(nullptr, SDL_Renderer*, SDL_GetRenderer, (SDL_Window* window), (window))
MZ_SDL(void(), void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer))
MZ_SDL(-1, int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h))
MZ_SDL(-1, int, SDL_RenderSetLogicalSize, (SDL_Renderer* renderer, int w, int h), (renderer, w, h))
MZ_SDL(void(), void, SDL_RenderGetLogicalSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h))
MZ_SDL(-1, int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect))
MZ_SDL(-1, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode))
MZ_SDL(-1, int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
MZ_SDL(-1, int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer))
MZ_SDL(-1, int, SDL_RenderFillRectF, (SDL_Renderer* renderer, const SDL_FRect* rect), (renderer, rect))
MZ_SDL(-1, int, SDL_RenderCopyF, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect), (renderer, texture, srcrect, dstrect))
MZ_SDL(-1, int, SDL_RenderCopyExF, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip), (renderer, texture, srcrect, dstrect, angle, center, flip))
MZ_SDL(-1, int, SDL_RenderGeometry, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices, const int* indices, int num_indices), (renderer, texture, vertices, num_vertices, indices, num_indices))
MZ_SDL(-1, int, SDL_RenderFlush, (SDL_Renderer* renderer), (renderer))
MZ_SDL(void(), void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer))
MZ_SDL(nullptr, SDL_Texture*, SDL_CreateTexture, (SDL_Renderer* renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h))
MZ_SDL(nullptr, SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer* renderer, SDL_Surface* surface), (renderer, surface))
MZ_SDL(void(), void, SDL_DestroyTexture, (SDL_Texture* texture), (texture))
MZ_SDL(-1, int, SDL_SetTextureAlphaMod, (SDL_Texture* texture, Uint8 alpha), (texture, alpha))
MZ_SDL(-1, int, SDL_SetTextureColorMod, (SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
MZ_SDL(-1, int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode))
MZ_SDL(-1, int, SDL_SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode))

// Fonts
MZ_TTF(-1, int, TTF_Init, (void), ())
MZ_TTF(nullptr, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
MZ_TTF(void(), void, TTF_CloseFont, (TTF_Font* font), (font))
MZ_TTF(void(), void, TTF_SetFontStyle, (TTF_Font* font, int style), (font, style))
MZ_TTF(0, int, TTF_FontHeight, (const TTF_Font* font), (font))
MZ_TTF(0, int, TTF_FontAscent, (const TTF_Font* font), (font))
MZ_TTF(0, int, TTF_GlyphIsProvided32, (TTF_Font* font, Uint32 ch), (font, ch))
MZ_TTF(-1, int, TTF_SizeUTF8, (TTF_Font* font, const char* text, int* w, int* h), (font, text, w, h))
MZ_TTF(nullptr, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* font, const char* text, SDL_Color fg), (font, text, fg))

// Pictures
MZ_IMG(0, int, IMG_Init, (int flags), (flags))
MZ_IMG(nullptr, SDL_Surface*, IMG_Load, (const char* file), (file))
MZ_IMG(-1, int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file))

// Colour glyphs (a missing FreeType answers with its "cannot open resource" error)
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_Init_FreeType, (FT_Library* library), (library))
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_Done_FreeType, (FT_Library library), (library))
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_New_Face, (FT_Library library, const char* filepathname, FT_Long face_index, FT_Face* aface), (library, filepathname, face_index, aface))
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_Done_Face, (FT_Face face), (face))
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_Select_Size, (FT_Face face, FT_Int strike_index), (face, strike_index))
MZ_FT(0, FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong charcode), (face, charcode))
MZ_FT(FT_Err_Cannot_Open_Resource, FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags), (face, glyph_index, load_flags))
// clang-format on
