#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/audio_system.h"

namespace Engine {

// The process's sound system. On first use it is silent and reads the event table
// (audio/events.json under the assets root, DefaultTableFile). It hooks its Update into the
// frame loop (render phase) by itself, and hooks in again at its first use after
// ResetEngine; that use also stops and invalidates every instance and sets the buses back
// (volume 1, unmuted), so each test starts from quiet buses. The app switches to the mixer
// with UseMixer when it has a window.
struct Audio {
    static AudioSystem& System();

    static AudioBus GetBus(std::string_view path) { return System().GetBus(path); }
    static AudioEventInstance CreateInstance(std::string_view pathOrId) { return System().CreateInstance(pathOrId); }
    static bool PlayOneShot(std::string_view pathOrId) { return System().PlayOneShot(pathOrId); }

    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Switches to the SDL2_mixer backend; false (logged, still silent) when no device opens.
    static bool UseMixer();

    // Replaces the system with a fresh one holding no events (only the master bus), on the
    // given backend (silent when none). For tests.
    static AudioSystem& ResetForTesting(std::unique_ptr<AudioBackend> backend = nullptr);

    static std::filesystem::path DefaultTableFile();
};

}  // namespace Engine
