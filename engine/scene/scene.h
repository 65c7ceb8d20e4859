#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: the roots of its hierarchy. Made and unloaded only by SceneManager.
class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const;
    // Live root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;

    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class GameObject;
    friend class Transform;
    friend struct SceneAccess;
    friend struct GameObjectAccess;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
