/*
 * Opens each library at most once, trying its file names in order, and looks functions up in it by
 * name. One mutex guards opening, lookup and the error text, while the loaded flag is atomic so
 * that IsLoaded can read it without the lock.
 */
#include "engine/sdl/sdl_libraries.h"

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace Engine {

namespace {

struct LibraryState {
    const char* title;
    std::initializer_list<const char*> fileNames;  // the runtime package's name first
    void* handle = nullptr;
    bool tried = false;
    std::string error;  // set once, when opening failed
    std::atomic<bool> loaded{false};
};

std::mutex g_mutex;

std::array<LibraryState, 4>& States() {
    // The order must match the Library enum, whose values index this array: Library::Ttf is 1 and
    // selects "SDL_ttf".
    static std::array<LibraryState, 4> states{{
        {"SDL", {"libSDL2-2.0.so.0", "libSDL2-2.0.so", "libSDL2.so"}, nullptr, false, {}, {}},
        {"SDL_ttf", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.so", "libSDL2_ttf.so"}, nullptr, false, {}, {}},
        {"SDL_image", {"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.so", "libSDL2_image.so"}, nullptr, false, {}, {}},
        {"FreeType", {"libfreetype.so.6", "libfreetype.so"}, nullptr, false, {}, {}},
    }};
    return states;
}

LibraryState& StateOf(SdlLibraries::Library library) { return States()[static_cast<size_t>(library)]; }

// Called with g_mutex held. The libraries stay open for the process: the functions handed
// out are kept by their callers.
void* Open(LibraryState& state) {
    // A failed attempt counts too: later calls get nullptr without searching or logging again.
    if (state.tried) return state.handle;
    state.tried = true;
    for (const char* name : state.fileNames)
        if ((state.handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!state.handle) {
        // Describes the last file name tried, since each failed dlopen replaces the message.
        const char* why = dlerror();
        state.error =
            std::string("the ") + state.title + " library cannot be loaded (" + (why ? why : "not found") + ")";
        Log::Error("SDL: " + state.error + "; what needs it is left out");
        return nullptr;
    }
    state.loaded = true;
    return state.handle;
}

}  // namespace

bool SdlLibraries::IsLoaded(Library library) { return StateOf(library).loaded; }

void* SdlLibraries::Function(Library library, const char* name) {
    std::lock_guard lock(g_mutex);
    LibraryState& state = StateOf(library);
    void* handle = Open(state);
    if (!handle) return nullptr;
    void* function = dlsym(handle, name);
    if (!function) Log::Error(std::string("SDL: the ") + state.title + " library has no " + name + "; it is left out");
    return function;
}

const char* SdlLibraries::SdlLoadError() {
    std::lock_guard lock(g_mutex);
    const LibraryState& state = StateOf(Library::Sdl);
    if (!state.tried) return "";
    // An empty error after an attempt means that SDL opened but lacks the function. The returned
    // pointer stays valid because the states are static and the text is set only once.
    return state.error.empty() ? "SDL has no SDL_GetError" : state.error.c_str();
}

}  // namespace Engine
