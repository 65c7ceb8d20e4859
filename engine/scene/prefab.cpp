#include "engine/scene/prefab.h"

#include <unordered_map>

#include "engine/core/instance_ids.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/loop/runtime.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {

namespace {
std::unordered_map<std::string, Prefab>& Table() {
    static std::unordered_map<std::string, Prefab> table;
    return table;
}

// Builds the template and places it before the creation callbacks run, as a clone is
// placed before its components wake up.
template <class Place>
GameObject* Build(const Prefab& prefab, Place&& place) {
    GameObject* root = nullptr;
    ConstructionScope scope;
    root = Prefabs::BuildRoot(prefab);
    if (root) place(*root);
    return root;
}
}  // namespace

GameObject* Prefabs::BuildRoot(const Prefab& prefab) {
    if (!prefab) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    Scene* scene = detail::TargetScene();
    // What a failed build leaves at the top of the scene is what was made since it began: ids
    // are handed out in order, so no copy of the scene's roots is taken for the rare failure.
    const int32_t newestBefore = detail::NewestInstanceId();
    GameObject* root = nullptr;
    try {
        root = (*prefab.builder_)();
    } catch (const std::exception& e) {
        Log::Error("Instantiate: building '" + prefab.address() + "' failed: " + e.what());
        // A half-built template must not linger in the scene.
        const int32_t newestNow = detail::NewestInstanceId();
        for (GameObject* made : scene->GetRootGameObjects())
            if (detail::MadeBetween(made->GetInstanceID(), newestBefore, newestNow)) Destroy(made);
        return nullptr;
    }
    if (!root || !root->IsAlive()) {
        Log::Error("Instantiate: the builder of '" + prefab.address() + "' made no root object");
        return nullptr;
    }
    root->SetName(root->name() + "(Clone)");
    return root;
}

Prefab Prefabs::Register(const std::string& address, Prefab::Builder builder) {
    Prefab prefab(address, std::make_shared<const Prefab::Builder>(std::move(builder)));
    Table()[address] = prefab;
    return prefab;
}

Prefab Prefabs::Get(const std::string& address) {
    auto it = Table().find(address);
    if (it == Table().end()) {
        Log::Error("No template is registered at '" + address + "'");
        return {};
    }
    return it->second;
}

bool Prefabs::Contains(const std::string& address) { return Table().count(address) > 0; }
void Prefabs::Clear() { Table().clear(); }

GameObject* Instantiate(const Prefab& prefab) {
    return Build(prefab, [](GameObject&) {});
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Instantiate(prefab, parent, false); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    return Build(prefab, [&](GameObject& root) {
        if (parent) root.transform()->SetParent(parent, worldPositionStays);
    });
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation) {
    return Build(prefab, [&](GameObject& root) { root.transform()->SetPositionAndRotation(position, rotation); });
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, [&](GameObject& root) {
        if (parent) root.transform()->SetParent(parent, false);
        root.transform()->SetPositionAndRotation(position, rotation);
    });
}

namespace detail {
void LogMissingComponent(const std::string& address, const std::type_info& type) {
    Log::Error("Instantiate: the root of '" + address + "' has no " + DemangledName(type));
}
}  // namespace detail

}  // namespace Engine
