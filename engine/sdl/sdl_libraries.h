#pragma once

namespace Engine {

// SDL, SDL_ttf, SDL_image and FreeType (which reads the colour glyphs) are opened when a
// window, a font, a picture or an offscreen frame first needs them, not at every start: SDL
// brings its audio, X11 and Wayland stacks and the others their codecs and shapers, which a
// headless run never uses and would load and relocate before main. The game calls the
// libraries' functions by their usual names (engine/sdl/sdl_functions.cpp defines each as a
// call through the function found here).
class SdlLibraries {
public:
    enum class Library { Sdl, Ttf, Image, FreeType };

    // True once the library was opened.
    static bool IsLoaded(Library library);
    // The library's function of that name, opening the library on first use; nullptr when
    // the library or the function is missing (logged once for each).
    static void* Function(Library library, const char* name);
    // Why SDL itself could not be opened: what SDL_GetError says then. The text stays
    // valid for the process.
    static const char* SdlLoadError();
};

}  // namespace Engine
