#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace Engine {

enum class AudioStopMode { AllowFadeOut, Immediate };
enum class AudioPlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };
const char* AudioPlaybackStateName(AudioPlaybackState state);

struct AudioParameterDescription {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
};

// An authored sound event: a path ("event:/SFX/Merge"), an optional id (the reference an
// asset stores), the bus it plays through, its length and looping, and the file that sounds
// it when there is one. Without a file the event runs silently for its length.
struct AudioEventDescription {
    std::string path;
    std::string id;
    std::string bus = "bus:/";
    double length = 0;
    bool loop = false;
    std::filesystem::path file;  // empty: silent
    double fadeOut = 0.25;       // seconds a stop with fade-out takes
    float volume = 1;
    std::vector<AudioParameterDescription> parameters;
};

namespace detail {
struct AudioCore;
}

// A bus by path: "bus:/" is the master, "bus:/SFX" a child of it, "bus:/SFX/UI" a child of
// that. Volume multiplies and mute, pause and stopAllEvents apply to every event routed
// through the bus or a bus below it. A handle of an unknown bus, or of a system that is gone,
// is invalid: every call on it returns false (or the default).
class AudioBus {
public:
    AudioBus() = default;
    bool isValid() const;
    const std::string& path() const { return path_; }

    // Volumes are clamped to [0, 10] (above 1 amplifies, as the usual middleware allows).
    bool setVolume(float volume);
    float getVolume() const;
    // A muted bus keeps its events running, silently: their timing does not change.
    bool setMute(bool mute);
    bool getMute() const;
    bool setPaused(bool paused);
    bool getPaused() const;
    bool stopAllEvents(AudioStopMode mode);

private:
    friend class AudioSystem;
    std::weak_ptr<detail::AudioCore> core_;
    std::string path_;
};

// A playing (or ready to play) copy of an event. Starting a playing instance restarts it.
// An instance ends by itself after its event's length unless it loops; a stop with fade-out
// passes through Stopping for the event's fade-out time. After release the instance goes
// away as soon as it is stopped, and its handles become invalid. Calls on an invalid handle
// return false (or the default) without a log line: callers test isValid, as with the
// middleware the game was written for.
class AudioEventInstance {
public:
    AudioEventInstance() = default;
    bool isValid() const;
    bool start();
    bool stop(AudioStopMode mode);
    bool release();
    AudioPlaybackState getPlaybackState() const;
    // Only parameters the event declares; values are clamped to the declared range. An
    // unknown name is logged (once per event and name) and refused.
    bool setParameterByName(std::string_view name, float value);
    std::optional<float> getParameterByName(std::string_view name) const;
    bool setVolume(float volume);
    float getVolume() const;
    bool setPaused(bool paused);
    bool getPaused() const;
    // Seconds since the start (held while paused).
    double getTimelinePosition() const;
    // The event's path ("" for an invalid handle).
    std::string path() const;

    // Instance ids are unique for the process: equal handles name the same instance.
    bool operator==(const AudioEventInstance& other) const { return id_ == other.id_; }

private:
    friend class AudioSystem;
    std::weak_ptr<detail::AudioCore> core_;
    uint64_t id_ = 0;
};

// The sound system: buses, event descriptions and instances. Timelines follow the engine's
// unscaled clock (sound does not slow down with the time scale) and move on in Update,
// which the frame loop calls once a frame (see Audio). Main thread only.
class AudioSystem {
public:
    // Without a backend the system is silent.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Reads an event table:
    //   {"buses": ["bus:/Music", "bus:/SFX"],
    //    "events": [{"path": "event:/SFX/Merge", "id": "{...}", "bus": "bus:/SFX", "length": 0.6,
    //                "loop": false, "file": "sfx/merge.ogg", "fadeOut": 0.25, "volume": 1,
    //                "parameters": [{"name": "Level", "min": 0, "max": 8, "default": 0}]}]}
    // Files are relative to the table's folder. Bad entries are logged and skipped; false
    // when the file cannot be read or is not a table.
    bool LoadTable(const std::filesystem::path& file);
    bool LoadTableText(std::string_view text, const std::filesystem::path& baseFolder, std::string_view source);
    // Adds the bus and its parents.
    void AddBus(std::string_view path);
    // Adds or replaces (same path) an event; its bus is added when missing.
    void AddEvent(AudioEventDescription description);
    // By path, else by id; nullptr when none.
    const AudioEventDescription* FindEvent(std::string_view pathOrId) const;

    AudioBus GetBus(std::string_view path);
    // An invalid handle (logged once per name) for an unknown event.
    AudioEventInstance CreateInstance(std::string_view pathOrId);
    // Creates, starts and releases an instance: it plays to its end and goes away.
    bool PlayOneShot(std::string_view pathOrId);

    // Moves every timeline on to the engine clock's unscaled time.
    void Update();
    // Stops every instance at once and invalidates it, and sets every bus back to volume 1,
    // unmuted and running. Event descriptions stay.
    void ResetRuntime();
    size_t instanceCount() const;

    AudioBackend& backend();
    // Voices of the old backend stop; instances keep their timelines, silently until restarted.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    std::shared_ptr<detail::AudioCore> core_;
};

}  // namespace Engine
