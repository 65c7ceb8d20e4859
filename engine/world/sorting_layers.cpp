/*
 * Keeps the ordered list of sorting layers, in which a layer's position gives its sorting value
 * and its id is the lasting handle. Ids come from a counter that only Reset turns back, so
 * reordering leaves held ids intact. Layer 0 stays in the list through every change, which lets
 * failed lookups fall back to it.
 */
#include "engine/world/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

namespace {

struct State {
    std::vector<SortingLayers::Layer> layers{{0, "Default"}};
    int nextId = 1;
};

State& S() {
    static State state;
    return state;
}

// The pointer leads into the layer vector, so it must be used before the list is changed.
const SortingLayers::Layer* FindByName(std::string_view name) {
    for (const auto& layer : S().layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

}  // namespace

const std::vector<SortingLayers::Layer>& SortingLayers::layers() { return S().layers; }

void SortingLayers::SetLayers(const std::vector<std::string>& names) {
    State& s = S();
    std::vector<Layer> ordered;
    for (const std::string& name : names) {
        if (name.empty() || std::any_of(ordered.begin(), ordered.end(), [&](const Layer& l) { return l.name == name; })) {
            Log::Warning("Sorting layers: skipped " + (name.empty() ? std::string("an empty name") : "the repeated name '" + name + "'"));
            continue;
        }
        // Looks in the old list, which is replaced only at the end, so known names keep their ids.
        // With Default 0, A 1 and B 2, setting B, Default, C gives ids 2, 0, 3.
        const Layer* known = FindByName(name);
        ordered.push_back(known ? *known : Layer{s.nextId++, name});
    }
    // A list that leaves Default out gets it at the front; naming it lets the caller choose its
    // place.
    if (std::none_of(ordered.begin(), ordered.end(), [](const Layer& l) { return l.id == 0; }))
        ordered.insert(ordered.begin(), Layer{0, "Default"});
    s.layers = std::move(ordered);
}

int SortingLayers::Add(std::string_view name) {
    if (const Layer* known = FindByName(name)) return known->id;
    if (name.empty()) {
        Log::Warning("Sorting layers: a layer needs a name");
        return 0;
    }
    State& s = S();
    s.layers.push_back(Layer{s.nextId++, std::string(name)});
    return s.layers.back().id;
}

// Numbering starts from 1 again, so an id kept from before can come to mean a different layer.
void SortingLayers::Reset() { S() = State{}; }

int SortingLayers::NameToID(std::string_view name) {
    if (const Layer* known = FindByName(name)) return known->id;
    Log::Warning("Sorting layer '" + std::string(name) + "' does not exist; using Default");
    return 0;
}

std::string SortingLayers::IDToName(int id) {
    for (const auto& layer : S().layers)
        if (layer.id == id) return layer.name;
    return {};
}

bool SortingLayers::IsValid(int id) {
    const auto& layers = S().layers;
    return std::any_of(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; });
}

// Returns the position, not the id: after the reordering to B, Default, C, id 2 has value 0. An
// unknown id also gives 0, the first position, whichever layer holds it.
int SortingLayers::GetLayerValueFromID(int id) {
    const auto& layers = S().layers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return 0;
}

int SortingLayers::GetLayerValueFromName(std::string_view name) {
    const Layer* known = FindByName(name);
    return known ? GetLayerValueFromID(known->id) : 0;
}

}  // namespace Engine
