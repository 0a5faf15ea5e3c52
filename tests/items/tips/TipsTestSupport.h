#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "items/store/ItemManager.h"
#include "platform/Log.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// The data pack's tips layouts in the resource folder, a player, item rows written per test and
// the frames sent to the game server.
class TipsTest : public UITest {
protected:
    struct Row {
        int id = 0, type = 0, detail = 0, quality = 1, equipment = 0, useLevel = 0, career = 0, sex = 2;
        int drink = 0;
        std::string showType{};
        std::string preview{};
        int sellPrice = 0;
        int useType = 0;
    };

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Start({{"UIGoodsTips", DataFile("UI/UIGoodsTips.xml")},
               {"WingGoodsTips", DataFile("UI/WingGoodsTips.xml")},
               {"UIEquipmentTips", DataFile("UI/UIEquipmentTips.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        Player().m_info.m_career = 1;
        Player().m_info.m_sex = 1;
        Player().m_info.m_level = 50;
        Player().m_items.set_CurGridNum(50);
    }
    static void Items(std::initializer_list<Row> rows) {
        TableWriter w;
        for (const Row& r : rows) {
            ItemDef row;
            row.m_id = r.id;
            row.m_type = r.type;
            row.m_detailtype = r.detail;
            row.m_quality = r.quality;
            row.m_equipment = r.equipment;
            row.m_uselevel = r.useLevel;
            row.m_usecareer = r.career;
            row.m_usesex = r.sex;
            row.m_drink_medicine = r.drink;
            row.m_btnShowType = r.showType;
            row.m_preview = r.preview;
            row.m_sellprice = r.sellPrice;
            row.m_usetype = r.useType;
            row.m_overlaycnt = 99;
            row.m_name = "item" + std::to_string(r.id);
            row.m_bagicon = "icon" + std::to_string(r.id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static std::shared_ptr<Item> Owned(std::int64_t uid, int itemId, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        return std::make_shared<Item>(r);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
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
    template <class M>
    std::vector<M> SentAs(int id) const {
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    void WatchMessages() {
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
    }

    SentFrames sent;
    std::vector<std::string> messages;
};
