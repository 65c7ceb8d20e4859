#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

// Where sound actually comes out. The audio system keeps every event's timeline itself and
// asks the backend only to play, fade, stop and set the volume of files, so the game's timing
// is the same with any backend, or none. Voices are ids > 0; 0 means "nothing plays".
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts the file (looping for ever when asked) at a volume in [0, 1]; 0 when it cannot.
    virtual int Play(const std::filesystem::path& file, bool loop, float volume) = 0;
    // Stops the voice, fading out over the seconds given (0: at once). Unknown voices are ignored.
    virtual void Stop(int voice, double fadeOutSeconds) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
};

// Plays nothing and opens no device: headless runs and tests.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int Play(const std::filesystem::path&, bool, float) override { return 0; }
    void Stop(int, double) override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}
};

// The SDL2_mixer backend, or nullptr (logged) when no audio device can be opened.
std::unique_ptr<AudioBackend> CreateMixerAudioBackend();

}  // namespace Engine
