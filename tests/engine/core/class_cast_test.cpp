#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/class_cast.h"

namespace {

// A base, two interfaces laid at different places in the classes that take them, and classes
// that take one, both or neither: the kept answer must land on the same part a dynamic_cast
// finds in every object, the first asked of its class or not.
struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct ITicks {
    virtual ~ITicks() = default;
    virtual std::string Tick() const = 0;
};
struct IShows {
    virtual ~IShows() = default;
    virtual std::string Show() const = 0;
};
struct Plain : Base {};
struct Ticker : Base, ITicks {
    std::string Tick() const override { return "ticker " + std::to_string(base); }
};
struct Both : Base, IShows, ITicks {
    double padding[3] = {};
    std::string Tick() const override { return "both ticks " + std::to_string(base); }
    std::string Show() const override { return "both shows " + std::to_string(base); }
};
struct LateTicker : Ticker {
    long more[5] = {};
};

TEST(ClassCastTest, GivesWhatDynamicCastGivesForEveryObjectOfEveryClass) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(std::make_unique<Plain>());
        objects.push_back(std::make_unique<Ticker>());
        objects.push_back(std::make_unique<Both>());
        objects.push_back(std::make_unique<LateTicker>());
    }
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->base = static_cast<int>(i);

    for (int round = 0; round < 2; ++round) {
        for (const auto& object : objects) {
            Base* base = object.get();
            const Base* constant = base;
            SCOPED_TRACE(typeid(*base).name() + std::string(" object ") + std::to_string(base->base));
            EXPECT_EQ(Engine::ClassCast<ITicks>(base), dynamic_cast<ITicks*>(base));
            EXPECT_EQ(Engine::ClassCast<IShows>(base), dynamic_cast<IShows*>(base));
            EXPECT_EQ(Engine::ClassCast<const ITicks>(constant), dynamic_cast<const ITicks*>(constant));
            EXPECT_EQ(Engine::ClassCast<Ticker>(base), dynamic_cast<Ticker*>(base));
            if (ITicks* ticks = Engine::ClassCast<ITicks>(base)) {
                EXPECT_NE(ticks->Tick().find(std::to_string(base->base)), std::string::npos);
            }
        }
    }
    EXPECT_EQ(Engine::ClassCast<ITicks>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
