#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

struct IMark {
    virtual ~IMark() = default;
    int mark = 7;
};
struct IUnused {
    virtual ~IUnused() = default;
};
// The interface comes first, so the Component sits after it: a cast that forgot to adjust the
// pointer would land on the interface.
struct Marked : IMark, Behaviour {};
struct MoreMarked : Marked {};
struct Plain : Behaviour {};

}  // namespace

// Each class's answer is kept, so what a cast answers the second time, for another object of the
// class, or for a class below one already asked about, must still be what dynamic_cast answers,
// pointer for pointer.
TEST_F(EngineTest, AComponentCastAnswersAsDynamicCastForEveryClassAndEveryAsking) {
    GameObject* object = GameObject::Create("marks");
    Component* components[] = {object->AddComponent<Marked>(), object->AddComponent<Plain>(),
                               object->AddComponent<MoreMarked>(), object->AddComponent<Marked>(),
                               object->transform()};
    for (int asking = 0; asking < 2; ++asking) {
        for (Component* c : components) {
            SCOPED_TRACE(::testing::Message() << typeid(*c).name() << ", asking " << asking);
            EXPECT_EQ(ComponentAs<Marked>(c), dynamic_cast<Marked*>(c));
            EXPECT_EQ(ComponentAs<MoreMarked>(c), dynamic_cast<MoreMarked*>(c));
            EXPECT_EQ(ComponentAs<IMark>(c), dynamic_cast<IMark*>(c));
            EXPECT_EQ(ComponentAs<Behaviour>(c), dynamic_cast<Behaviour*>(c));
            EXPECT_EQ(ComponentAs<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentAs<IUnused>(c), nullptr);
            EXPECT_EQ(ComponentAs<Transform>(c), dynamic_cast<Transform*>(c));
            const Component* constant = c;
            EXPECT_EQ(ComponentAs<Marked>(constant), dynamic_cast<const Marked*>(constant));
        }
    }
    EXPECT_EQ(ComponentAs<IMark>(components[2])->mark, 7);
    EXPECT_EQ(ComponentAs<Marked>(static_cast<Component*>(nullptr)), nullptr);
}
