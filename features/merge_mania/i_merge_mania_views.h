#pragma once

namespace Orvyn::MetaGame::MergeMania {

// Makes and removes merge mania's views for the handler: the bar under the home view's top
// area (first child of it) and the popup root with the play and end views under the popup
// parent, their components registered in the scene library. The scene's merge mania part
// answers it; without one the handler runs with no views.
class IMergeManiaViews {
public:
    virtual ~IMergeManiaViews() = default;
    // Makes them once; a second call keeps the views made.
    virtual void CreateViews() = 0;
    // Takes them out of the library and destroys them.
    virtual void ReleaseViews() = 0;
};

}  // namespace Orvyn::MetaGame::MergeMania
