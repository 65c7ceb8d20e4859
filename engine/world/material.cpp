/*
 * Stores properties in a flat list searched by id, with every value held as a Vector4 whatever its
 * type. The type is not recorded, so a colour read as a float gives its red part.
 */
#include "engine/world/material.h"

#include <cstdint>

namespace Engine {

int ShaderProperties::PropertyToID(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids written down anywhere keep their meaning.
    uint32_t hash = 2166136261u;
    // Unsigned bytes keep the hash the same whether or not plain char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The pointer leads into the vector, so it must not be kept across a Set or Clear.
const ShaderProperties::Entry* ShaderProperties::Find(int id) const {
    for (const auto& e : values_)
        if (e.id == id) return &e;
    return nullptr;
}

void ShaderProperties::Set(int id, const Vector4& value, std::string_view name) {
    for (auto& e : values_) {
        if (e.id == id) {
            e.value = value;
            // An entry first set by id gains its name here; a name it already has is never
            // replaced.
            if (e.name.empty() && !name.empty()) e.name = std::string(name);
            return;
        }
    }
    values_.push_back(Entry{id, std::string(name), value});
}

float ShaderProperties::GetFloat(int id) const {
    const Entry* e = Find(id);
    return e ? e->value.x : 0.0f;
}
// Overwrites all four parts, so a colour stored under this id loses its green, blue and alpha.
void ShaderProperties::SetFloat(int id, float value) { Set(id, Vector4(value, 0, 0, 0)); }

Color ShaderProperties::GetColor(int id) const {
    const Entry* e = Find(id);
    return e ? Color(e->value.x, e->value.y, e->value.z, e->value.w) : Color();
}
void ShaderProperties::SetColor(int id, const Color& value) { Set(id, Vector4(value.r, value.g, value.b, value.a)); }

Vector4 ShaderProperties::GetVector(int id) const {
    const Entry* e = Find(id);
    return e ? e->value : Vector4();
}
void ShaderProperties::SetVector(int id, const Vector4& value) { Set(id, value); }

std::vector<std::string> ShaderProperties::Names() const {
    std::vector<std::string> names;
    for (const auto& e : values_)
        if (!e.name.empty()) names.push_back(e.name);
    return names;
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(name_ + " (Instance)");
    // The values are copied, so later writes to either material do not reach the other.
    copy->values_ = values_;
    return copy;
}

}  // namespace Engine
