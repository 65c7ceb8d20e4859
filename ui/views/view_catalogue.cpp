/*
 * Keeps a table of view builders keyed by address and runs one on demand. Build compares the
 * parent's children before and after the builder ran, which tells it what was made, including
 * objects beside the view. That list lets Built::Owns decide whether an object belongs to the
 * build, and lets a failed build be removed again.
 */
#include "ui/views/view_catalogue.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Orvyn::UI {

namespace {

// Filled while the program loads, before any thread runs: no lock.
std::map<std::string, ViewCatalogue::Entry, std::less<>>& Table() {
    // Constructed at the first call, so initialisers in other source files can add entries in
    // whatever order they run.
    static std::map<std::string, ViewCatalogue::Entry, std::less<>> table;
    return table;
}

std::vector<Engine::GameObject*> ChildrenOf(Engine::Transform* parent) {
    std::vector<Engine::GameObject*> children;
    // Without a parent, new objects land among the scene's roots, so those are compared instead.
    if (!parent) {
        Engine::Scene* scene = Engine::detail::TargetScene();
        return scene ? scene->GetRootGameObjects() : children;
    }
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    return children;
}

}  // namespace

bool ViewCatalogue::Built::Owns(const Engine::Transform* transform) const {
    return std::any_of(made.begin(), made.end(), [transform](Engine::GameObject* object) {
        return object && object->IsAlive() && transform->IsChildOf(object->transform());
    });
}

bool ViewCatalogue::AddEntry(Entry entry) {
    // Copied, because the entry is moved into the table and must keep its own address.
    std::string address = entry.address;
    Table().insert_or_assign(std::move(address), std::move(entry));
    return true;
}

std::vector<const ViewCatalogue::Entry*> ViewCatalogue::Entries() {
    std::vector<const Entry*> entries;
    // Map nodes do not move, so these pointers outlast later additions; adding an address again
    // overwrites its entry in place.
    for (const auto& [address, entry] : Table()) entries.push_back(&entry);
    return entries;
}

const ViewCatalogue::Entry* ViewCatalogue::Find(std::string_view address) {
    auto it = Table().find(address);
    return it == Table().end() ? nullptr : &it->second;
}

ViewCatalogue::Built ViewCatalogue::Build(const Entry& entry, Engine::Transform* parent) {
    const std::vector<Engine::GameObject*> before = ChildrenOf(parent);
    Built built;
    std::string failure;
    {
        // As a template is built: the fields are set before anything wakes.
        Engine::ConstructionScope scope;
        try {
            built.view = entry.build(parent);
        } catch (const std::exception& e) {
            // Recorded rather than returned at once, so that objects made before the throw are
            // still collected and destroyed below.
            failure = std::string("building it threw: ") + e.what();
        }
    }
    for (Engine::GameObject* object : ChildrenOf(parent))
        if (std::find(before.begin(), before.end(), object) == before.end()) built.made.push_back(object);
    if (failure.empty() && (!built.view || !built.view->IsAlive())) failure = "its builder made no view";
    if (failure.empty()) return built;
    Engine::Log::Error("ViewCatalogue: '" + entry.address + "': " + failure);
    for (Engine::GameObject* object : built.made) Engine::Destroy(object);
    return {};
}

}  // namespace Orvyn::UI
