#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace Engine {

// Named float, colour and vector values with the numeric ids the usual engine uses for
// them (here a stable hash of the name). Properties keep the order they were first set in.
class ShaderProperties {
public:
    static int PropertyToID(std::string_view name);

    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    bool Has(std::string_view name) const { return Find(PropertyToID(name)) != nullptr; }
    bool Has(int id) const { return Find(id) != nullptr; }

    // Reading a property that was never set gives zero (a colour of all zero).
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    Color GetColor(int id) const;
    void SetColor(int id, const Color& value);
    Vector4 GetVector(int id) const;
    void SetVector(int id, const Vector4& value);

    // Names by id, for the properties set through a name.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        int id = 0;
        std::string name;
        Vector4 value;
    };
    friend class Material;
    friend class MaterialPropertyBlock;
    const Entry* Find(int id) const;
    void Set(int id, const Vector4& value, std::string_view name = {});

    std::vector<Entry> values_;
};

// A material as effects see it: there are no shaders here, so a material is the set of
// named values effects write and read ("_Fill", "_Color", "_Noise_ST"), kept so the game
// reads its own values back and the renderer can use the common ones ("_Color"). A
// property exists once it is declared or set; reading a missing one gives zero and
// HasProperty says false.
class Material {
public:
    explicit Material(std::string name = "Default-Material") : name_(std::move(name)) {}
    // A copy with the same values, named "<name> (Instance)": what a renderer hands out when
    // one object needs values of its own.
    std::shared_ptr<Material> Instantiate() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Declares properties a shader would have, with their default values.
    void DeclareFloat(std::string_view property, float value = 0.0f) { SetFloat(property, value); }
    void DeclareColor(std::string_view property, const Color& value = Color::white()) { SetColor(property, value); }

    bool HasProperty(std::string_view property) const { return values_.Has(property); }
    bool HasProperty(int id) const { return values_.Has(id); }

    float GetFloat(std::string_view property) const { return values_.GetFloat(PropertyToID(property)); }
    void SetFloat(std::string_view property, float value) { values_.Set(PropertyToID(property), Vector4(value, 0, 0, 0), property); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    Color GetColor(std::string_view property) const { return values_.GetColor(PropertyToID(property)); }
    void SetColor(std::string_view property, const Color& value) {
        values_.Set(PropertyToID(property), Vector4(value.r, value.g, value.b, value.a), property);
    }
    Vector4 GetVector(std::string_view property) const { return values_.GetVector(PropertyToID(property)); }
    void SetVector(std::string_view property, const Vector4& value) { values_.Set(PropertyToID(property), value, property); }

    float GetFloat(int id) const { return values_.GetFloat(id); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    Color GetColor(int id) const { return values_.GetColor(id); }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    Vector4 GetVector(int id) const { return values_.GetVector(id); }
    void SetVector(int id, const Vector4& value) { values_.SetVector(id, value); }

    // The main colour ("_Color"); white until set.
    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }
    void SetColor(const Color& value) { SetColor("_Color", value); }

    static int PropertyToID(std::string_view property) { return ShaderProperties::PropertyToID(property); }
    const ShaderProperties& properties() const { return values_; }

private:
    std::string name_;
    ShaderProperties values_;
};

// Values that override a renderer's material for that renderer alone, without copying
// the material (a fade that touches many renderers).
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }
    void SetFloat(std::string_view property, float value) { values_.Set(Material::PropertyToID(property), Vector4(value, 0, 0, 0), property); }
    void SetColor(std::string_view property, const Color& value) {
        values_.Set(Material::PropertyToID(property), Vector4(value.r, value.g, value.b, value.a), property);
    }
    void SetVector(std::string_view property, const Vector4& value) { values_.Set(Material::PropertyToID(property), value, property); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    float GetFloat(std::string_view property) const { return values_.GetFloat(Material::PropertyToID(property)); }
    Color GetColor(std::string_view property) const { return values_.GetColor(Material::PropertyToID(property)); }
    Vector4 GetVector(std::string_view property) const { return values_.GetVector(Material::PropertyToID(property)); }
    bool HasProperty(std::string_view property) const { return values_.Has(property); }
    const ShaderProperties& properties() const { return values_; }

private:
    ShaderProperties values_;
};

}  // namespace Engine
