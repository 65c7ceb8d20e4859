#pragma once

#include <string>

#include "board/items/base_core_item.h"
#include "board/items/item_record.h"
#include "engine/assets/data_assets.h"

namespace Orvyn::CoreGame {

// A main-board kind that keeps one record of type Record: fresh from its asset in Init, read
// from the cell's text in LoadItem, written back unchanged by GetData, so a loaded item that
// has not acted saves the very text it was loaded from. Base is BaseCoreItem or a shared base
// of several kinds below it (GeneratorItem).
template <class Record, CoreGame::ItemType kItemType, class Base = BaseCoreItem>
class RecordedCoreItem : public Base {
public:
    const CoreGame::BaseItemDataSO* BaseItemDataSO() const override { return asset_.get(); }
    CoreGame::ItemType ItemType() const override { return kItemType; }
    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override {
        asset_ = asset;
        record_ = Record{};
        record_.itemId = AssetItemId();
        this->SetSprite();
        this->JoinRegistries();
    }
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override {
        asset_ = asset;
        record_ = ReadItemRecord<Record>(data, AssetItemId(), Engine::detail::UnqualifiedTypeName(typeid(*this)));
        this->SetSprite();
        this->JoinRegistries();
    }
    std::string GetData() const override { return Persistence::SerializeItemData(record_); }

    const Record& PlayerData() const { return record_; }

protected:
    std::string AssetItemId() const { return asset_ ? asset_->itemId.stringId : std::string(); }

    Engine::Ref<CoreGame::BaseItemDataSO> asset_;
    Record record_;
};

}  // namespace Orvyn::CoreGame
