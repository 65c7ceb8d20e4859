#pragma once

#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/assets/sprites.h"
#include "engine/io/temp_data_path.h"
#include "support/engine_fixture.h"

namespace assets_test {

// The classes of the shipped sample files.
class SampleDataSO : public Engine::DataAsset {
public:
    std::string title;
    int count = 0;
    std::vector<std::string> tags;
    MZ_JSON_RECORD_INTRUSIVE(SampleDataSO, title, count, tags)
};

class SampleThemeDataSO : public Engine::DataAsset {
public:
    std::string themeName;
    int stageCount = 0;
    std::vector<std::string> stageNames;
    MZ_JSON_RECORD_INTRUSIVE(SampleThemeDataSO, themeName, stageCount, stageNames)
};

class SamplePaletteDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> colors;
    MZ_JSON_RECORD_INTRUSIVE(SamplePaletteDataSO, colors)
};

// A small hierarchy, as the item data classes will be.
class BaseItemTestSO : public Engine::DataAsset {
public:
    int itemId = 0;
    std::string itemName;
    int loadedCalls = 0;
    void OnLoaded() override { ++loadedCalls; }
    MZ_JSON_RECORD_INTRUSIVE(BaseItemTestSO, itemId, itemName)
};

class GeneratorItemTestSO : public BaseItemTestSO {
public:
    int capacity = 0;
};
MZ_JSON_RECORD_DERIVED(GeneratorItemTestSO, BaseItemTestSO, capacity)

class OtherTestSO : public Engine::DataAsset {
public:
    bool flag = false;
    MZ_JSON_RECORD_INTRUSIVE(OtherTestSO, flag)
};

inline void RegisterTestTypes() {
    Engine::DataAssets::Register<SampleDataSO>();
    Engine::DataAssets::Register<SampleThemeDataSO>();
    Engine::DataAssets::Register<SamplePaletteDataSO>();
    Engine::DataAssets::Register<BaseItemTestSO>();
    Engine::DataAssets::Register<GeneratorItemTestSO>();
    Engine::DataAssets::Register<OtherTestSO>();
}

// A PNG signature and header chunk: enough for the size, which is all the asset layer reads.
inline std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [&bytes](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // CRC, unchecked here
    return bytes;
}

}  // namespace assets_test

// Every asset test starts with empty stores, no loaded assets and a fresh data folder.
class AssetsTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        ResetAssets();
        assets_test::RegisterTestTypes();
    }
    void TearDown() override {
        ResetAssets();
        EngineTest::TearDown();
    }

    static void ResetAssets() {
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        Engine::Sprites::Clear();
    }

    static void Frame() { Engine::Step(1.0 / 60.0); }

    // Frames run until the handle is done; -1 when it is not done after the limit.
    template <class T>
    static int FramesUntilDone(const Engine::AsyncHandle<T>& handle, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (handle.isDone()) return frame;
        }
        return -1;
    }
};
