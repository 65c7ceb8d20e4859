#pragma once

#include <gtest/gtest.h>

#include "engine/io/temp_data_path.h"
#include "platform/http/local_backend.h"
#include "support/engine_fixture.h"

namespace PlatformTest {

// The loopback backend serving a data folder of its own for the whole test.
class LoopbackBackendTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath temp;
    Platform::LocalBackend backend{temp.Path()};

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(backend.Start());
    }
    void TearDown() override {
        backend.Stop();
        EngineTest::TearDown();
    }
};

}  // namespace PlatformTest
