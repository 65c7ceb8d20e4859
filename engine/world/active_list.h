#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine::detail {

// The live components of one kind (cameras, colliders, renderers, raycasters) in the order
// they became live. Components add themselves in OnEnable and leave in OnDisable, which
// Destroy and ResetEngine always run, so the list never holds a dead entry; the version
// counts changes for caches built over the list.
template <class T>
class ActiveList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
        ++version_;
    }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) items_.erase(it);
        ++version_;
    }
    const std::vector<T*>& items() const { return items_; }
    uint64_t version() const { return version_; }

private:
    std::vector<T*> items_;
    uint64_t version_ = 0;
};

}  // namespace Engine::detail
