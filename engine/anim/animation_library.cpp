/*
 * Loads animator controllers and skeletons by name and keeps them in two caches. A lookup goes
 * through State, which first drops entries of an outdated assets root, then tries the cache, and
 * only then reads and parses the JSON file. Registered entries lie in the same maps as loaded
 * ones, which is why they win over files and also why they vanish with them.
 */
#include "engine/anim/animation_library.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace Engine {

namespace {

struct LibraryState {
    std::optional<std::filesystem::path> folder;  // the override; else the assets root's data/anim
    uint64_t rootGeneration = 0;
    // std::map: nothing here is iterated for anything observable, and names stay sorted in a debugger.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
};

// What was read from files belongs to the assets root it came from.
LibraryState& State() {
    static LibraryState state;
    // With a folder override set, a change of the assets root leaves the caches alone, since the
    // files do not come from that root.
    if (!state.folder && state.rootGeneration != Assets::RootGeneration()) {
        state.rootGeneration = Assets::RootGeneration();
        state.controllers.clear();
        state.skeletons.clear();
    }
    return state;
}

// A leading slash could make the joined path leave the folder, and so could a ".." part.
// "popups/InOut" passes and "popups/../InOut" does not, while a name such as "a..b" is fine
// because only whole parts are compared.
bool ValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// The file's text, or nullopt with the reason logged.
std::optional<std::string> ReadNamed(std::string_view kind, std::string_view name) {
    if (!ValidName(name)) {
        Log::Error(std::string(kind) + " name \"" + std::string(name) + "\" is not a plain relative name");
        return std::nullopt;
    }
    // The ending is appended as text, so a dot within the name is kept: "a.b" becomes "a.b.json".
    const auto path = AnimationLibrary::Folder() / (std::string(name) + ".json");
    auto text = Files::ReadAllText(path);
    if (!text) Log::Error(std::string(kind) + " \"" + std::string(name) + "\" not found at " + path.string());
    return text;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
    auto& cache = State().controllers;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = ReadNamed("Animator controller", name)) controller = AnimatorController::Parse(*text, std::string(name));
    // A null result is stored as well, so a failed name is neither read nor logged again on each
    // lookup.
    cache.emplace(std::string(name), controller);
    return controller;
}

std::shared_ptr<const SkeletonData> AnimationLibrary::Skeleton(std::string_view name) {
    auto& cache = State().skeletons;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> skeleton;
    if (auto text = ReadNamed("Skeleton", name)) skeleton = SkeletonData::Parse(*text, std::string(name));
    cache.emplace(std::string(name), skeleton);
    return skeleton;
}

void AnimationLibrary::Register(std::string_view name, std::shared_ptr<const AnimatorController> controller) {
    // Replaces whatever is cached under the name, a remembered failure included. Holders of the
    // earlier shared pointer keep their object.
    State().controllers.insert_or_assign(std::string(name), std::move(controller));
}

void AnimationLibrary::Register(std::string_view name, std::shared_ptr<const SkeletonData> skeleton) {
    State().skeletons.insert_or_assign(std::string(name), std::move(skeleton));
}

std::filesystem::path AnimationLibrary::Folder() {
    const auto& folder = State().folder;
    return folder ? *folder : Assets::DataFolder() / "anim";
}

void AnimationLibrary::SetFolder(std::filesystem::path folder) {
    // Entries from the old folder must not answer for the new one. Registered entries go too, so
    // register after changing the folder.
    Clear();
    if (folder.empty())
        State().folder.reset();
    else
        State().folder = std::move(folder);
}

// The folder override stays in force.
void AnimationLibrary::Clear() {
    State().controllers.clear();
    State().skeletons.clear();
}

}  // namespace Engine
