/*
 * Gives the shop tests a common ground: a small item table, the layouts, an empty choice in the
 * hint window and a recorder for sent frames. SetUp loads the table before the UI starts. A case
 * then fills the bag with Put and the shop with Goods, calls Open with a mode, finds its
 * components with Part and reads requests with Of. The shop data, player and hint are shared
 * statics, so a case sets what it depends on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "shop/UIShop.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// The data pack's shop layouts and a small item table: 1 a green sword (coin, sells 3:50), 2 a
// violet sword that cannot be sold, 3 a blue gem (sells 1:20), 4 a potion (buys 1:300, sells 2:5),
// 5 an honour item (sells 3:10), 6 a golden sword (sells 3:100), 7 a blue ring (sells 3:40, ticked in
// advance), 8 a violet ring (sells 4:70), 9 a gold-priced book (buys 2:50).
class ShopTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TableWriter w;
        // Appends one row to the shared writer. Prices come as pairs of type and amount: row 4 is
        // bought for 300 of type 1 and sold for 5 of type 2, and a pair of 0, 0 means no price.
        auto row = [&](int id, int type, int quality, int buyType, int buyPrice, int sellType, int sellPrice,
                       int autoSelect = 0) {
            ItemDef def;
            def.m_id = id;
            def.m_type = type;
            def.m_quality = quality;
            def.m_name = "item" + std::to_string(id);
            def.m_bagicon = "icon" + std::to_string(id);
            def.m_usesex = 2;
            def.m_overlaycnt = 99;
            def.m_buytype = buyType;
            def.m_buyprice = buyPrice;
            def.m_selltype = sellType;
            def.m_sellprice = sellPrice;
            def.m_autoSelect = autoSelect;
            def.SavePublicData(w);
        };
        row(1, 3, 2, 1, 100, 3, 50);
        row(2, 3, 4, 1, 100, 0, 0);
        row(3, 2, 3, 0, 0, 1, 20);
        row(4, 5, 1, 1, 300, 2, 5);
        row(5, 9, 1, 0, 0, 3, 10);
        row(6, 3, 5, 0, 0, 3, 100);
        row(7, 3, 3, 0, 0, 3, 40, 1);
        row(8, 3, 4, 0, 0, 4, 70);
        row(9, 4, 2, 2, 50, 0, 0);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        Start({{"UIShop", DataFile("UI/UIShop.xml")},
               {"UIShopSell", DataFile("UI/UIShopSell.xml")},
               {"UISkill", DataFile("UI/UISkill.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        Bag().set_CurGridNum(50);
        Player().m_info.m_level = 1;
        CommonHint::ResetShared();
    }
    // The hint's text and callbacks outlive a case, so they are cleared on both sides of it.
    // Otherwise a leftover question could be confirmed by the next case.
    void TearDown() override { CommonHint::ResetShared(); }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }
    // The record id comes from the slot: slot 3 gives 1003. Stacks in different slots never share
    // an id, while filling a slot again repeats it.
    static std::shared_ptr<Item> Put(int id, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(1000 + slot);
        record.set_item_id(id);
        record.set_count(count);
        record.set_index(slot);
        auto item = std::make_shared<Item>(record);
        EXPECT_TRUE(Bag().AddItem(item));
        return item;
    }
    // Replaces the goods of earlier cases. An id without a table row is accepted here, which lets
    // a case check that the shop leaves it out.
    static void Goods(const std::vector<int>& ids, int npc = 10002) {
        UIShopData::m_ShopList.clear();
        for (int id : ids)
            UIShopData::m_ShopList.emplace_back(std::make_shared<Item>(id));
        UIShopData::m_NpcID = npc;
    }
    // World and timed tasks advance in turn, one thirtieth of a second a frame, so ten frames are
    // a third of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30.0f);
            TimeTaskManager::instance().Update();
        }
    }
    // The shop opened in a mode, its layout loaded.
    UIShop* Open(std::uint8_t mode) {
        UIShopData::m_CurrentType = mode;
        ui().OpenUI<UIShop>();
        Frames(10);
        return ui().GetUI<UIShop>();
    }
    template <class T>
    T* Part() {
        UIShop* shop = ui().GetUI<UIShop>();
        return shop ? shop->sceneObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // Returns copies in sending order, so a result stays valid after sent is cleared.
    std::vector<SentFrames::Frame> Of(int id) const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == id)
                out.push_back(f);
        return out;
    }

    SentFrames sent;
};
