#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "items/store/ItemManager.h"
#include "world/player/PlayerData.h"

// The data pack's item windows in the resource folder, and a bag to fill. Items: 1 a sword
// (equipment), 2 a potion (drug, quick use), 3 a gem, 4 a wing piece, 5 a book (prop), 6 a ring
// (equipment), 7 an elixir (quick use, detail type 2).
class ItemWindowsTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TableWriter w;
        auto row = [&](int id, int type, int quality, int quick, int detail) {
            ItemDef def;
            def.m_id = id;
            def.m_type = type;
            def.m_quality = quality;
            def.m_name = "item" + std::to_string(id);
            def.m_bagicon = "icon" + std::to_string(id);
            def.m_canquickuse = quick;
            def.m_detailtype = detail;
            def.m_usesex = 2;
            def.m_overlaycnt = 99;
            def.SavePublicData(w);
        };
        row(1, 3, 2, 0, 0);
        row(2, 5, 1, 1, 1);
        row(3, 2, 3, 0, 0);
        row(4, 12, 4, 0, 0);
        row(5, 4, 1, 0, 1);
        row(6, 3, 5, 0, 0);
        row(7, 5, 1, 1, 2);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        Start({{"UIBagPanel", DataFile("UI/UIBagPanel.xml")},
               {"UIPackage", DataFile("UI/UIPackage.xml")},
               {"UIWareHouse", DataFile("UI/UIWareHouse.xml")},
               {"UIQuickItem", DataFile("UI/UIQuickItem.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"UIResolveShop", DataFile("UI/UIResolveShop.xml")}});
        Bag().set_CurGridNum(50);
        Bag().set_CurBoxNum(100);
        Player().m_info.m_level = 1;
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }
    // An owned item in a slot of the bag (or the warehouse).
    static std::shared_ptr<Item> Put(int id, int slot, int count = 1, bool warehouse = false) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(1000 + slot + (warehouse ? 500 : 0));
        record.set_item_id(id);
        record.set_count(count);
        record.set_index(slot);
        auto item = std::make_shared<Item>(record);
        EXPECT_TRUE(warehouse ? Bag().AddWhouseItem(item) : Bag().AddItem(item));
        return item;
    }
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent.Frames())
            n += f.id == id ? 1 : 0;
        return n;
    }

    SentFrames sent;
};
