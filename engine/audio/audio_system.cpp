/*
 * Runs sound events on timelines of its own and uses a backend only to play their files. All state
 * sits in one shared AudioCore; the buses and instances given to callers are handles holding a
 * weak pointer and a path or id, so a stale handle finds nothing and returns defaults.
 * CreateInstance makes a record, start passes its file to the backend, and Update moves each
 * timeline on, sends changed volume and pause, ends what has run out and erases released records.
 * Volume and pause setters change only the state; the backend hears of them at the next Update.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/loop/time.h"

namespace Engine {

namespace detail {

// A bus's own settings only. Those of its parents are combined when needed, so muting a parent
// does not change what a child's getMute reports.
struct AudioBusState {
    float volume = 1;
    bool mute = false;
    bool paused = false;
};

struct AudioInstanceState {
    // Shared with the event list, so an instance keeps its description when AddEvent replaces the
    // event.
    std::shared_ptr<const AudioEventDescription> event;
    AudioPlaybackState state = AudioPlaybackState::Stopped;
    // Time played since start, pauses left out. It does not wrap round for a looping event.
    double position = 0;
    // What is left of the fade; counted down only while the state is Stopping.
    double fadeLeft = 0;
    double lastClock = 0;
    bool paused = false;
    // The owner has let go: the record is erased as soon as it is stopped.
    bool released = false;
    float volume = 1;
    // One value for each of the event's declared parameters, at the same index.
    std::vector<float> parameters;
    // 0 when nothing is heard through this record: no file, a refused Play, or a voice left to
    // fade out.
    int voice = 0;
    // The last values given to the backend, compared in Update so that only changes are sent; -1
    // means none yet.
    float sentVolume = -1;
    bool sentPaused = false;
};

struct AudioCore {
    std::unique_ptr<AudioBackend> backend;
    // std::less<> allows look-ups by string_view without building a string.
    std::map<std::string, AudioBusState, std::less<>> buses;
    std::vector<std::shared_ptr<const AudioEventDescription>> events;
    // Ordered by id, which is creation order: updates and bus-wide stops walk it in that order.
    std::map<uint64_t, AudioInstanceState> instances;
    // Keys of the warnings already logged; ResetRuntime empties it.
    std::set<std::string, std::less<>> warned;
    std::vector<uint64_t> updateIds;

    AudioInstanceState* Find(uint64_t id) {
        auto it = instances.find(id);
        return it == instances.end() ? nullptr : &it->second;
    }

    // The bus and its parents up to the master, as views of the path: asked for every playing
    // instance every frame.
    template <class F>
    void ForChain(std::string_view bus, F&& visit) const {
        // Expects a normalised path, as AddEvent stores it. "bus:/SFX/UI" visits itself, then
        // "bus:/SFX", then "bus:/".
        std::string_view path = bus;
        for (;;) {
            if (auto it = buses.find(path); it != buses.end()) visit(it->second);
            if (path == "bus:/") return;
            // The slash of "bus:/" is at index 4. When it is the last one found, the bus is
            // directly below the master, and cutting there would give "bus:", which is no bus.
            const size_t slash = path.rfind('/');
            path = slash <= 4 ? std::string_view("bus:/") : path.substr(0, slash);
        }
    }

    float EffectiveVolume(const AudioInstanceState& instance) const {
        float volume = instance.volume * instance.event->volume;
        // Multiplies down the chain: instance 0.5, event 0.8, bus 0.5 and master 1 give 0.2. A
        // mute sets 0, which the later factors cannot raise.
        ForChain(instance.event->bus, [&](const AudioBusState& b) { volume = b.mute ? 0.0f : volume * b.volume; });
        return volume;
    }

    // One paused bus anywhere up the chain is enough.
    bool Paused(const AudioInstanceState& instance) const {
        bool paused = instance.paused;
        ForChain(instance.event->bus, [&](const AudioBusState& b) { paused = paused || b.paused; });
        return paused;
    }

    void SilenceVoice(AudioInstanceState& instance, double fadeOut) {
        if (instance.voice) backend->Stop(instance.voice, fadeOut);
        // The id is dropped at once even when the backend is still fading the voice; the rest of
        // that fade is the backend's, and later volume or pause changes no longer reach it.
        instance.voice = 0;
        instance.sentVolume = -1;
        instance.sentPaused = false;
    }

    void Start(AudioInstanceState& instance) {
        // Starting again while playing cuts the old voice, so a record has at most one.
        SilenceVoice(instance, 0);
        instance.state = AudioPlaybackState::Starting;
        instance.position = 0;
        instance.fadeLeft = 0;
        // A record made and started between two updates still has 0 here; without this line the
        // next Update would add the whole running time of the program to its position.
        instance.lastClock = Time::unscaledTimeAsDouble();
        // An event without a file still goes through its states and lasts its length, only
        // unheard.
        if (!instance.event->file.empty()) {
            instance.sentVolume = EffectiveVolume(instance);
            instance.voice = backend->Play(instance.event->file, instance.event->loop, instance.sentVolume);
            // Play has no pause argument, so a sound started under a paused bus is paused right
            // after it.
            if (instance.voice && Paused(instance)) {
                backend->SetPaused(instance.voice, true);
                instance.sentPaused = true;
            }
        }
    }

    void Stop(AudioInstanceState& instance, AudioStopMode mode) {
        if (instance.state == AudioPlaybackState::Stopped) return;
        const double fade = mode == AudioStopMode::AllowFadeOut ? std::max(0.0, instance.event->fadeOut) : 0.0;
        // First soft stop: the voice goes to the backend to fade, and the state stays Stopping
        // until Update has counted the same time down.
        if (fade > 0 && instance.state != AudioPlaybackState::Stopping) {
            instance.state = AudioPlaybackState::Stopping;
            instance.fadeLeft = fade;
            SilenceVoice(instance, fade);
            return;
        }
        // A second soft stop must not restart the fade or cut it short.
        if (instance.state == AudioPlaybackState::Stopping && mode == AudioStopMode::AllowFadeOut) return;
        instance.state = AudioPlaybackState::Stopped;
        SilenceVoice(instance, 0);
    }

    // Drops a released instance once it has stopped; true when it is gone.
    bool Collect(uint64_t id) {
        auto it = instances.find(id);
        if (it == instances.end()) return true;
        // A record not yet released stays, so its owner can start it again.
        if (!it->second.released || it->second.state != AudioPlaybackState::Stopped) return false;
        // Ends the record's life: callers must not use a reference to it after this returns true.
        instances.erase(it);
        return true;
    }

    void WarnOnce(const std::string& key, const std::string& message) {
        if (warned.insert(key).second) Log::Warning(message);
    }
};

}  // namespace detail

namespace {

using detail::AudioCore;
using detail::AudioInstanceState;
using nlohmann::json;

uint64_t NextInstanceId() {
    // Shared by all systems and never reset, so a handle from before a reset cannot meet a newer
    // instance. Ids begin at 1.
    static uint64_t last = 0;
    return ++last;
}

// "bus:/A/B/" -> "bus:/A/B"; nullopt when the text is not a bus path.
std::optional<std::string> NormaliseBus(std::string_view path) {
    constexpr std::string_view prefix = "bus:/";
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    // The prefix itself is never shortened, so "bus:/" stays whole.
    std::string out(path);
    while (out.size() > prefix.size() && out.back() == '/') out.pop_back();
    return out;
}

bool RoutesThrough(const std::string& eventBus, const std::string& bus) {
    if (bus == "bus:/" || eventBus == bus) return true;
    // The character after the shared part must be a slash: "bus:/SFX" covers "bus:/SFX/UI" but not
    // "bus:/SFX2".
    return eventBus.size() > bus.size() && eventBus.compare(0, bus.size(), bus) == 0 && eventBus[bus.size()] == '/';
}

}  // namespace

const char* AudioPlaybackStateName(AudioPlaybackState state) {
    switch (state) {
        case AudioPlaybackState::Playing: return "Playing";
        case AudioPlaybackState::Sustaining: return "Sustaining";
        case AudioPlaybackState::Stopped: return "Stopped";
        case AudioPlaybackState::Starting: return "Starting";
        case AudioPlaybackState::Stopping: return "Stopping";
    }
    return "Stopped";
}

// ---- AudioBus --------------------------------------------------------------------------

namespace {
// Runs `use` on the live bus; the default of its result type when the bus or system is gone.
template <class F, class Result = std::invoke_result_t<F, AudioCore&, detail::AudioBusState&>>
Result WithBus(const std::weak_ptr<AudioCore>& weak, const std::string& path, F&& use) {
    // The locked pointer keeps the core alive until `use` returns.
    auto core = weak.lock();
    if (!core) return Result{};
    auto it = core->buses.find(path);
    if (it == core->buses.end()) return Result{};
    return use(*core, it->second);
}
}  // namespace

bool AudioBus::isValid() const {
    return WithBus(core_, path_, [](AudioCore&, detail::AudioBusState&) { return true; });
}
bool AudioBus::setVolume(float volume) {
    return WithBus(core_, path_, [volume](AudioCore&, detail::AudioBusState& b) {
        // Only NaN differs from itself. std::clamp would let it through into every later product,
        // so it becomes 1.
        b.volume = volume == volume ? std::clamp(volume, 0.0f, 10.0f) : 1.0f;
        return true;
    });
}
float AudioBus::getVolume() const {
    auto core = core_.lock();
    if (!core) return 0;
    auto it = core->buses.find(path_);
    return it == core->buses.end() ? 0.0f : it->second.volume;
}
bool AudioBus::setMute(bool mute) {
    return WithBus(core_, path_, [mute](AudioCore&, detail::AudioBusState& b) {
        b.mute = mute;
        return true;
    });
}
bool AudioBus::getMute() const {
    return WithBus(core_, path_, [](AudioCore&, detail::AudioBusState& b) { return b.mute; });
}
bool AudioBus::setPaused(bool paused) {
    return WithBus(core_, path_, [paused](AudioCore&, detail::AudioBusState& b) {
        b.paused = paused;
        return true;
    });
}
bool AudioBus::getPaused() const {
    return WithBus(core_, path_, [](AudioCore&, detail::AudioBusState& b) { return b.paused; });
}
bool AudioBus::stopAllEvents(AudioStopMode mode) {
    const std::string path = path_;
    return WithBus(core_, path_, [mode, &path](AudioCore& core, detail::AudioBusState&) {
        // Ids are gathered first because Collect erases from the map being walked.
        std::vector<uint64_t> ids;
        for (auto& [id, instance] : core.instances)
            if (RoutesThrough(instance.event->bus, path)) ids.push_back(id);
        for (uint64_t id : ids) {
            if (auto* instance = core.Find(id)) core.Stop(*instance, mode);
            core.Collect(id);
        }
        return true;
    });
}

// ---- AudioEventInstance ------------------------------------------------------------------

namespace {
// Runs `use` on the live instance; the default of its result type when it or the system is gone.
template <class F, class Result = std::invoke_result_t<F, AudioCore&, AudioInstanceState&>>
Result WithInstance(const std::weak_ptr<AudioCore>& weak, uint64_t id, F&& use) {
    // `use` may end in Collect, so the record is not touched again once it returns.
    auto core = weak.lock();
    if (!core) return Result{};
    AudioInstanceState* instance = core->Find(id);
    if (!instance) return Result{};
    return use(*core, *instance);
}
}  // namespace

bool AudioEventInstance::isValid() const {
    return WithInstance(core_, id_, [](AudioCore&, AudioInstanceState&) { return true; });
}
// Also restarts an instance that is playing, and works again after a stop as long as it was not
// released.
bool AudioEventInstance::start() {
    return WithInstance(core_, id_, [](AudioCore& core, AudioInstanceState& i) {
        core.Start(i);
        return true;
    });
}
bool AudioEventInstance::stop(AudioStopMode mode) {
    const uint64_t id = id_;
    return WithInstance(core_, id_, [mode, id](AudioCore& core, AudioInstanceState& i) {
        core.Stop(i, mode);
        // With no fade, a released instance is erased here, and `i` is dead from then on.
        core.Collect(id);
        return true;
    });
}
// A playing instance runs on and is erased by Update when it ends; one that is stopped or was
// never started is erased at once, and its handle turns invalid.
bool AudioEventInstance::release() {
    const uint64_t id = id_;
    return WithInstance(core_, id_, [id](AudioCore& core, AudioInstanceState& i) {
        i.released = true;
        core.Collect(id);
        return true;
    });
}
AudioPlaybackState AudioEventInstance::getPlaybackState() const {
    auto core = core_.lock();
    AudioInstanceState* instance = core ? core->Find(id_) : nullptr;
    // Written out so that a missing instance reads Stopped whatever the enum's zero value is; a
    // caller waiting for the end of a released sound gets its answer.
    return instance ? instance->state : AudioPlaybackState::Stopped;
}
bool AudioEventInstance::setParameterByName(std::string_view name, float value) {
    return WithInstance(core_, id_, [name, value](AudioCore& core, AudioInstanceState& i) {
        const auto& declared = i.event->parameters;
        for (size_t k = 0; k < declared.size(); ++k) {
            if (declared[k].name != name) continue;
            // std::clamp needs its bounds in order, so a table entry with min 1 and max 0 is read
            // as 0 to 1.
            const float low = std::min(declared[k].minimum, declared[k].maximum);
            const float high = std::max(declared[k].minimum, declared[k].maximum);
            i.parameters[k] = value == value ? std::clamp(value, low, high) : declared[k].defaultValue;
            return true;
        }
        // Logged once for each event and name, as a caller may set a parameter every frame.
        core.WarnOnce(i.event->path + "#" + std::string(name),
                      "Audio: event \"" + i.event->path + "\" has no parameter \"" + std::string(name) + "\"");
        return false;
    });
}
std::optional<float> AudioEventInstance::getParameterByName(std::string_view name) const {
    // The return type is spelled out because the two returns, a float and nullopt, would not
    // agree. A missing instance gives nullopt as well.
    return WithInstance(core_, id_, [name](AudioCore&, AudioInstanceState& i) -> std::optional<float> {
        const auto& declared = i.event->parameters;
        for (size_t k = 0; k < declared.size(); ++k)
            if (declared[k].name == name) return i.parameters[k];
        return std::nullopt;
    });
}
bool AudioEventInstance::setVolume(float volume) {
    return WithInstance(core_, id_, [volume](AudioCore&, AudioInstanceState& i) {
        i.volume = volume == volume ? std::clamp(volume, 0.0f, 10.0f) : 1.0f;
        return true;
    });
}
float AudioEventInstance::getVolume() const {
    auto core = core_.lock();
    AudioInstanceState* instance = core ? core->Find(id_) : nullptr;
    return instance ? instance->volume : 0.0f;
}
bool AudioEventInstance::setPaused(bool paused) {
    return WithInstance(core_, id_, [paused](AudioCore&, AudioInstanceState& i) {
        i.paused = paused;
        return true;
    });
}
bool AudioEventInstance::getPaused() const {
    return WithInstance(core_, id_, [](AudioCore&, AudioInstanceState& i) { return i.paused; });
}
double AudioEventInstance::getTimelinePosition() const {
    return WithInstance(core_, id_, [](AudioCore&, AudioInstanceState& i) { return i.position; });
}
std::string AudioEventInstance::path() const {
    return WithInstance(core_, id_, [](AudioCore&, AudioInstanceState& i) { return i.event->path; });
}

// ---- AudioSystem -------------------------------------------------------------------------

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : core_(std::make_shared<AudioCore>()) {
    // The backend is never null, so the calls on it need no test.
    core_->backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The master bus exists from the start; every chain of parents ends at it.
    core_->buses.emplace("bus:/", detail::AudioBusState{});
}

AudioSystem::~AudioSystem() {
    for (auto& [id, instance] : core_->instances) core_->SilenceVoice(instance, 0);
}

void AudioSystem::AddBus(std::string_view path) {
    auto bus = NormaliseBus(path);
    if (!bus) {
        Log::Warning("Audio: \"" + std::string(path) + "\" is not a bus path (bus:/...); ignored");
        return;
    }
    std::string p = *bus;
    for (;;) {
        // Adds the bus and each missing parent: "bus:/A/B" also brings "bus:/A". try_emplace
        // leaves the settings of a bus that exists untouched.
        core_->buses.try_emplace(p);
        if (p == "bus:/") return;
        const size_t slash = p.rfind('/');
        p = slash <= 4 ? std::string("bus:/") : p.substr(0, slash);
    }
}

void AudioSystem::AddEvent(AudioEventDescription description) {
    if (description.path.empty()) {
        Log::Warning("Audio: an event without a path ignored");
        return;
    }
    auto bus = NormaliseBus(description.bus);
    if (!bus) {
        Log::Warning("Audio: event \"" + description.path + "\" names the bus \"" + description.bus +
                     "\", which is not a bus path; it plays through the master bus");
        bus = "bus:/";
    }
    description.bus = *bus;
    AddBus(description.bus);
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative lengths.
    if (!(description.length >= 0)) description.length = 0;
    auto shared = std::make_shared<const AudioEventDescription>(std::move(description));
    // A later event with the same path takes the place of the earlier one; running instances go on
    // with the description they hold.
    for (auto& existing : core_->events) {
        if (existing->path == shared->path) {
            existing = shared;
            return;
        }
    }
    core_->events.push_back(std::move(shared));
}

// A path match anywhere in the list beats an id match. The pointer is good until an event of the
// same path is added.
const AudioEventDescription* AudioSystem::FindEvent(std::string_view pathOrId) const {
    for (const auto& e : core_->events)
        if (e->path == pathOrId) return e.get();
    // Events without an id have an empty one, which an empty name would otherwise match.
    if (pathOrId.empty()) return nullptr;
    for (const auto& e : core_->events)
        if (e->id == pathOrId) return e.get();
    return nullptr;
}

bool AudioSystem::LoadTable(const std::filesystem::path& file) {
    auto text = Files::ReadAllText(file);
    if (!text) {
        Log::Error("Audio: no event table at " + file.string());
        return false;
    }
    return LoadTableText(*text, file.parent_path(), file.string());
}

bool AudioSystem::LoadTableText(std::string_view text, const std::filesystem::path& baseFolder, std::string_view source) {
    const std::string where(source);
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Audio: the event table " + where + " is not a JSON object; nothing loaded");
        return false;
    }
    auto warn = [&](const std::string& what) { Log::Warning("Audio: " + where + ": " + what); };
    if (auto buses = root.find("buses"); buses != root.end() && buses->is_array()) {
        for (const auto& b : *buses) {
            if (b.is_string())
                AddBus(b.get<std::string>());
            else
                warn("a bus that is not a string skipped");
        }
    }
    auto events = root.find("events");
    // A table with only buses counts as loaded.
    if (events == root.end() || !events->is_array()) return true;
    for (const auto& e : *events) {
        // The tests run in this order because operator[] on a constant object needs the key to be
        // present.
        if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) {
            warn("an event without a path skipped");
            continue;
        }
        AudioEventDescription d;
        d.path = e["path"].get<std::string>();
        // Gathers every wrong field, so an event gets one warning for them and is still added with
        // the rest of its values.
        bool broken = false;
        auto text = [&](const char* key, std::string& out) {
            if (auto it = e.find(key); it != e.end()) {
                if (it->is_string()) out = it->get<std::string>();
                else broken = true;
            }
        };
        auto number = [&](const char* key, auto& out) {
            if (auto it = e.find(key); it != e.end()) {
                // Converts to the type of the target, so the same lambda fills double and float
                // fields.
                if (it->is_number()) out = it->get<std::decay_t<decltype(out)>>();
                else broken = true;
            }
        };
        text("id", d.id);
        text("bus", d.bus);
        number("length", d.length);
        number("fadeOut", d.fadeOut);
        number("volume", d.volume);
        if (auto it = e.find("loop"); it != e.end()) {
            if (it->is_boolean()) d.loop = it->get<bool>();
            else broken = true;
        }
        std::string file;
        text("file", file);
        if (auto it = e.find("parameters"); it != e.end() && it->is_array()) {
            for (const auto& p : *it) {
                if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                    broken = true;
                    // Drops only the nameless parameter; the event's others are kept.
                    continue;
                }
                AudioParameterDescription parameter;
                parameter.name = p["name"].get<std::string>();
                auto read = [&](const char* key, float fallback) {
                    auto v = p.find(key);
                    if (v == p.end()) return fallback;
                    if (v->is_number()) return v->get<float>();
                    broken = true;
                    return fallback;
                };
                parameter.minimum = read("min", 0.0f);
                parameter.maximum = read("max", 1.0f);
                // Read after the minimum, which it falls back to: with min 2 and no default the
                // parameter starts at 2.
                parameter.defaultValue = read("default", parameter.minimum);
                d.parameters.push_back(std::move(parameter));
            }
        }
        if (broken) warn("event \"" + d.path + "\" has fields of the wrong kind; their defaults are used");
        if (d.length < 0 || d.fadeOut < 0) {
            warn("event \"" + d.path + "\" has a negative length or fade-out; 0 is used");
            d.length = std::max(0.0, d.length);
            d.fadeOut = std::max(0.0, d.fadeOut);
        }
        if (!file.empty()) {
            // A relative file is looked up from the folder given with the table, not from the
            // working directory.
            std::filesystem::path resolved = std::filesystem::path(file).is_absolute() ? std::filesystem::path(file)
                                                                                       : baseFolder / file;
            if (Files::Exists(resolved))
                d.file = std::move(resolved);
            else
                warn("event \"" + d.path + "\": no sound file " + resolved.string() + "; it runs silently");
        }
        AddEvent(std::move(d));
    }
    return true;
}

AudioBus AudioSystem::GetBus(std::string_view path) {
    AudioBus bus;
    auto normalised = NormaliseBus(path);
    if (!normalised || !core_->buses.count(*normalised)) {
        // Keyed by the text as given; the caller receives a handle tied to no bus, and no bus is
        // created.
        core_->WarnOnce("bus#" + std::string(path), "Audio: no bus \"" + std::string(path) + "\"");
        return bus;
    }
    bus.core_ = core_;
    bus.path_ = *normalised;
    return bus;
}

AudioEventInstance AudioSystem::CreateInstance(std::string_view pathOrId) {
    AudioEventInstance handle;
    std::shared_ptr<const AudioEventDescription> event;
    // Searches by itself instead of using FindEvent, which gives a bare pointer: the record must
    // share ownership of the description. The order is the same, path before id.
    for (const auto& e : core_->events)
        if (e->path == pathOrId) event = e;
    if (!event && !pathOrId.empty())
        for (const auto& e : core_->events)
            if (e->id == pathOrId) event = e;
    if (!event) {
        core_->WarnOnce("event#" + std::string(pathOrId), "Audio: no event \"" + std::string(pathOrId) + "\"");
        return handle;
    }
    AudioInstanceState state;
    state.event = event;
    // Gives the list its full length from the start, so setParameterByName can write by index.
    for (const auto& p : event->parameters) state.parameters.push_back(p.defaultValue);
    const uint64_t id = NextInstanceId();
    // The new record is Stopped and not released, so it stays through updates until its owner
    // starts or releases it.
    core_->instances.emplace(id, std::move(state));
    handle.core_ = core_;
    handle.id_ = id;
    return handle;
}

bool AudioSystem::PlayOneShot(std::string_view pathOrId) {
    AudioEventInstance instance = CreateInstance(pathOrId);
    if (!instance.isValid()) return false;
    instance.start();
    // The record is Starting by now, so releasing does not erase it; Update does, once the sound
    // has ended.
    instance.release();
    return true;
}

void AudioSystem::Update() {
    AudioCore& core = *core_;
    const double now = Time::unscaledTimeAsDouble();
    // Collecting erases from the map, so the walk goes over a copy of the ids; its storage is
    // kept for the next frame's.
    std::vector<uint64_t> ids = std::exchange(core.updateIds, {});
    ids.clear();
    for (const auto& [id, instance] : core.instances) ids.push_back(id);
    for (uint64_t id : ids) {
        AudioInstanceState* i = core.Find(id);
        if (!i) continue;
        // A clock that steps back adds no time instead of rewinding the timeline.
        const double passed = std::max(0.0, now - i->lastClock);
        // Moved on for paused and stopped records too, so the time spent in a pause is not added
        // on resuming.
        i->lastClock = now;
        if (i->state == AudioPlaybackState::Stopped) {
            core.Collect(id);
            continue;
        }
        const bool paused = core.Paused(*i);
        if (i->voice && paused != i->sentPaused) {
            core.backend->SetPaused(i->voice, paused);
            i->sentPaused = paused;
        }
        // A pause freezes both position and fade, and a sound started while paused remains
        // Starting.
        if (paused) continue;
        if (i->state == AudioPlaybackState::Starting) i->state = AudioPlaybackState::Playing;
        i->position += passed;
        if (i->state == AudioPlaybackState::Stopping) {
            // With a fade of 0.5 and frames of 0.2 the rest goes 0.3, 0.1, -0.1, so the third
            // update stops it.
            i->fadeLeft -= passed;
            if (i->fadeLeft <= 0) i->state = AudioPlaybackState::Stopped;
        }
        // A looping event ends only by a stop; any other ends at its length, even in the middle of
        // a fade.
        if (!i->event->loop && i->position >= i->event->length) {
            i->position = std::max(i->position, i->event->length);
            i->state = AudioPlaybackState::Stopped;
        }
        if (i->state == AudioPlaybackState::Stopped) {
            // The timeline decides the end, not the file: a sound longer than the event's length
            // is cut here.
            core.SilenceVoice(*i, 0);
            core.Collect(id);
            continue;
        }
        if (i->voice) {
            const float volume = core.EffectiveVolume(*i);
            // Bus changes reach a playing voice here, as the product is worked out anew each
            // frame.
            if (volume != i->sentVolume) {
                core.backend->SetVolume(i->voice, volume);
                i->sentVolume = volume;
            }
        }
    }
    // Gives the storage back for the next frame, keeping the larger of the two.
    if (ids.capacity() > core.updateIds.capacity()) core.updateIds = std::move(ids);
}

// Events, bus names and the backend stay. Instances go, so every handle to one turns invalid, and
// warnings may be logged once more.
void AudioSystem::ResetRuntime() {
    for (auto& [id, instance] : core_->instances) core_->SilenceVoice(instance, 0);
    core_->instances.clear();
    for (auto& [path, bus] : core_->buses) bus = detail::AudioBusState{};
    core_->warned.clear();
}

size_t AudioSystem::instanceCount() const { return core_->instances.size(); }

AudioBackend& AudioSystem::backend() { return *core_->backend; }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids belong to the backend that gave them out, so they are stopped there before it
    // goes. The timelines run on, but a playing instance stays silent until it is started again.
    for (auto& [id, instance] : core_->instances) core_->SilenceVoice(instance, 0);
    core_->backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

}  // namespace Engine
