#pragma once

namespace Engine {

// While a scope is open, components added anywhere wait for their creation callbacks, so
// a builder can set their fields first, as an editor would have. When the outermost scope
// closes they get Awake and OnEnable in execution order, then creation order.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace Engine
