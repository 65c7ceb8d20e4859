#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Sound files are decoded once into chunks and kept while the backend lives; the game's
// sounds are short and few. Each voice is a mixer channel, and a channel remembers which voice
// owns it, so a stale voice id never stops the sound that reused its channel.
class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); sound stays silent");
            return false;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "); sound stays silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        owners_.assign(Mix_AllocateChannels(kInitialChannels), 0);
        open_ = true;
        return true;
    }

    const char* name() const override { return "mixer"; }

    int Play(const std::filesystem::path& file, bool loop, float volume) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return 0;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 && static_cast<int>(owners_.size()) < kMaxChannels) {
            owners_.resize(Mix_AllocateChannels(std::min(kMaxChannels, static_cast<int>(owners_.size()) * 2)), 0);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) {
            Log::Warning("Audio: every channel is busy; \"" + file.string() + "\" not played");
            return 0;
        }
        if (static_cast<size_t>(channel) >= owners_.size()) owners_.resize(channel + 1, 0);
        Mix_Volume(channel, MixerVolume(volume));
        const int voice = ++lastVoice_;
        owners_[channel] = voice;
        channels_[voice] = channel;
        return voice;
    }

    void Stop(int voice, double fadeOutSeconds) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        if (fadeOutSeconds > 0)
            Mix_FadeOutChannel(channel, static_cast<int>(fadeOutSeconds * 1000 + 0.5));
        else
            Mix_HaltChannel(channel);
        channels_.erase(voice);
    }

    void SetVolume(int voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    }

    void SetPaused(int voice, bool paused) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        if (paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }

private:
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
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) Log::Warning("Audio: cannot read \"" + key + "\" (" + Mix_GetError() + "); it plays silently");
        chunks_.emplace(key, chunk);  // a failure is remembered too: logged once
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> owners_;       // channel -> voice playing on it
    std::map<int, int> channels_;   // voice -> channel
    int lastVoice_ = 0;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerAudioBackend() {
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace Engine
