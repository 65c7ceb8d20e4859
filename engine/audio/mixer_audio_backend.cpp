/*
 * Plays sound files through SDL_mixer, whose functions are looked up at run time in the shared
 * library. CreateMixerAudioBackend binds the function table, opens the audio device and hands out
 * a backend only when both succeed; otherwise it returns nullptr. Play turns a path into a cached
 * chunk, puts it on a free channel and returns a positive voice number, or 0 when nothing sounds.
 * Later calls pass that number back, and it is checked against the channel's current owner before
 * the channel is touched.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

// The mixer's library is opened when the first window asks for sound, not at every start:
// headless runs and tests never play sound and should not pay for loading it. The header
// gives the types; the functions come from the library by name.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
};

// The pointer type comes from the member being filled, so the cast always matches the header's
// signature. The name is written to missing only on failure.
template <class F>
bool Bind(void* library, const char* name, F& function, std::string& missing) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) missing = name;
    return function != nullptr;
}

// The library's functions, loaded once and kept for the process; nullptr (logged once) when
// the library or one of its functions is missing.
const MixerLibrary* Mixer() {
    // The static's initializer runs once, so a failed load is remembered as well: later calls
    // return nullptr without searching again.
    static const MixerLibrary* loaded = [] () -> const MixerLibrary* {
        void* library = nullptr;
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.so", "libSDL2_mixer.so"})
            if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!library) {
            // dlerror describes the last name tried and may return null, hence the fallback text.
            const char* why = dlerror();
            Log::Warning(std::string("Audio: the mixer library cannot be loaded (") + (why ? why : "not found") +
                         "); sound stays silent");
            return nullptr;
        }
        static MixerLibrary mixer;
        std::string missing;
        // The chain stops at the first function that is absent, so missing holds exactly that name
        // for the warning.
        const bool bound = Bind(library, "Mix_OpenAudio", mixer.OpenAudio, missing) &&
                           Bind(library, "Mix_CloseAudio", mixer.CloseAudio, missing) &&
                           Bind(library, "Mix_AllocateChannels", mixer.AllocateChannels, missing) &&
                           Bind(library, "Mix_LoadWAV", mixer.LoadWAV, missing) &&
                           Bind(library, "Mix_FreeChunk", mixer.FreeChunk, missing) &&
                           Bind(library, "Mix_PlayChannel", mixer.PlayChannel, missing) &&
                           Bind(library, "Mix_Volume", mixer.Volume, missing) &&
                           Bind(library, "Mix_HaltChannel", mixer.HaltChannel, missing) &&
                           Bind(library, "Mix_FadeOutChannel", mixer.FadeOutChannel, missing) &&
                           Bind(library, "Mix_Pause", mixer.Pause, missing) &&
                           Bind(library, "Mix_Resume", mixer.Resume, missing);
        if (!bound) {
            Log::Warning("Audio: the mixer library has no " + missing + "; sound stays silent");
            dlclose(library);
            return nullptr;
        }
        return &mixer;
    }();
    return loaded;
}

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer scale, rounding to nearest: with a maximum of 128, 0.3 gives
// 38.4 + 0.5, cut to 38. Anything above 1 plays at the maximum, and the clamp at 0 matters because
// the mixer takes a negative volume as a query, not a setting.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Sound files are decoded once into chunks and kept while the backend lives; the game's
// sounds are short and few. Each voice is a mixer channel, and a channel remembers which voice
// owns it, so a stale voice id never stops the sound that reused its channel.
class MixerAudioBackend final : public AudioBackend {
public:
    explicit MixerAudioBackend(const MixerLibrary& mixer) : mix_(mixer) {}
    ~MixerAudioBackend() override {
        // A backend whose Open failed holds neither device nor chunks, and Open has already given
        // the subsystem back.
        if (!open_) return;
        // Channel -1 means all channels. Playback ends before the chunks it reads are freed, and
        // the chunks go before the device is closed.
        mix_.HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) mix_.FreeChunk(chunk);
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); sound stays silent");
            return false;
        }
        if (mix_.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "); sound stays silent");
            // SDL counts subsystem initializations, so this balances the one above. It comes after
            // the warning, which still needs the error text.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Sized by the number of channels the mixer reports, not the number requested. Owner 0
        // means no voice has used the channel yet.
        owners_.assign(mix_.AllocateChannels(kInitialChannels), 0);
        open_ = true;
        return true;
    }

    const char* name() const override { return "mixer"; }

    int Play(const std::filesystem::path& file, bool loop, float volume) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return 0;
        int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
        // With no free channel the pool doubles, 32 to 64 to 128 to 256, and the sound is tried
        // once more. At 256 it is refused instead.
        if (channel < 0 && static_cast<int>(owners_.size()) < kMaxChannels) {
            owners_.resize(mix_.AllocateChannels(std::min(kMaxChannels, static_cast<int>(owners_.size()) * 2)), 0);
            channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) {
            Log::Warning("Audio: every channel is busy; \"" + file.string() + "\" not played");
            return 0;
        }
        if (static_cast<size_t>(channel) >= owners_.size()) owners_.resize(channel + 1, 0);
        // The volume can only be set once the mixer has picked the channel, which may still carry
        // the level of its previous voice.
        mix_.Volume(channel, MixerVolume(volume));
        // Incremented before use, so the first voice is 1 and 0 stays free to mean failure or no
        // owner.
        const int voice = ++lastVoice_;
        owners_[channel] = voice;
        channels_[voice] = channel;
        return voice;
    }

    void Stop(int voice, double fadeOutSeconds) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        if (fadeOutSeconds > 0)
            mix_.FadeOutChannel(channel, static_cast<int>(fadeOutSeconds * 1000 + 0.5));
        else
            mix_.HaltChannel(channel);
        // Forgotten at once, even while a fade is still running: further calls with this voice do
        // nothing, and the fade finishes by itself.
        channels_.erase(voice);
    }

    void SetVolume(int voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) mix_.Volume(channel, MixerVolume(volume));
    }

    void SetPaused(int voice, bool paused) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        if (paused)
            mix_.Pause(channel);
        else
            mix_.Resume(channel);
    }

private:
    // Returns -1 for a voice that is unknown, stopped or displaced. If voice 5 ended on channel 3
    // and voice 9 then took it, owners_[3] is 9, so looking up 5 drops its entry and gives -1.
    int ChannelOf(int voice) {
        auto it = channels_.find(voice);
        if (it == channels_.end()) return -1;
        const int channel = it->second;
        if (owners_[channel] != voice) {
            channels_.erase(it);
            return -1;
        }
        return channel;
    }

    Mix_Chunk* Chunk(const std::filesystem::path& file) {
        const std::string key = file.string();
        // The key is the path as written, so two spellings of one file are decoded separately. A
        // stored null is returned here too, which makes Play give 0 without another read.
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = mix_.LoadWAV(key.c_str());
        if (!chunk) Log::Warning("Audio: cannot read \"" + key + "\" (" + Mix_GetError() + "); it plays silently");
        chunks_.emplace(key, chunk);  // a failure is remembered too: logged once
        return chunk;
    }

    const MixerLibrary& mix_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> owners_;       // channel -> voice playing on it
    std::map<int, int> channels_;   // voice -> channel
    int lastVoice_ = 0;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerAudioBackend() {
    const MixerLibrary* mixer = Mixer();
    if (!mixer) return nullptr;
    auto backend = std::make_unique<MixerAudioBackend>(*mixer);
    // The device is tried anew on each call, unlike the library load.
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace Engine
