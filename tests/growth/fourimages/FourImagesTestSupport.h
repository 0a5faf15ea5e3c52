/*
 * Builds the world in which the four-images tests run and gives them helpers to feed it. SetUp
 * resets the singletons, starts the UI, opens the recording connection, pins the clock and loads
 * small generated tables, in that order. Tests push server messages through FourDeliver, which
 * takes them through encoding, decoding and the real handler. Results are read back from the
 * manager, from the recorded frames through Sent and Last, or from the collected hint texts.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/FourPowerUnLockDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "growth/fourimages/FourImagesProcessers.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "protocol/records.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void FourDeliver(const M& message) {
    // The handler gets a bare pointer and length into this string, so the string has to live until
    // the handler is done.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // ASSERT_TRUE returns from the enclosing function on failure, which is why this helper returns
    // void.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with a recording game-server connection, floating messages recorded, the
// feature open, and small tables: id = 1000 * type + level for types 1..4 and levels 1..3, each
// an ItemDef row; position p of every part unlocks at level 10 * p; the player is at level 25,
// so positions 1 and 2 are open.
class FourImagesTest : public UITest {
protected:
    void SetUp() override {
        // Comes first so that tables, events and manager state set up below land in fresh
        // singletons, not in those of an earlier test.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        StartUi();
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        DebugHelper::m_debugError = true;
        // Hint texts are collected through the same event the UI listens to, so a test can compare
        // the exact list of messages.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        ActivityManager::instance().openServerTime = 1700000000;
        // The opening time is in seconds and the pinned time in milliseconds; 5 * 86400000 ms puts
        // the clock exactly five days after the opening.
        WinMain::PinServerTime(std::int64_t{1700000000000} + 5 * 86400000LL);
        // Row 131 decides from which day the feature is open; with the value 2 it is open on the
        // pinned day.
        Consts({{131, 2}});
        Rows();
        Unlocks();
        Player().m_info.m_level = 25;
        Player().m_info.m_career = 1;
        // Gives the manager its ten parts with four empty positions each, so tests can fill slots
        // without a request first.
        mgr().SetDefineFourPart();
    }
    // The debug switches and the pinned clock are reached through static calls and would otherwise
    // carry over into the next test.
    void TearDown() override {
        DebugHelper::ResetSwitches();
        WinMain::PinServerTime(std::nullopt);
        WinMain::ResetServerTime();
    }
    // The layouts a test needs; the manager's tests need none.
    virtual void StartUi() { Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}}); }

    static void Consts(const std::vector<std::pair<int, int>>& rows) {
        TableWriter w;
        for (const auto& [id, value] : rows) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static int Id(int type, int level) { return 1000 * type + level; }
    // Each type feeds its own attributes, so a total can be traced to its type: Id(1, 2) is 1002
    // and gives attack tops of 20, 40 and 60. Type 4 cannot be changed to a higher level.
    static FourPowerDef Row(int type, int level) {
        FourPowerDef r;
        r.m_itemID = Id(type, level);
        r.m_tpye = type;
        r.m_level = level;
        r.m_phy_attack_bottom = level;
        r.m_phy_attack_top = type == 1 ? 10 * level : 0;
        r.m_magic_attack_top = type == 1 ? 20 * level : 0;
        r.m_dow_attack_top = type == 1 ? 30 * level : 0;
        r.m_phy_defence = type == 2 ? 5 * level : 0;
        r.m_magic_defence = type == 3 ? 7 * level : 0;
        r.m_hp = type == 4 ? 100 * level : 0;
        r.m_holy_damage = type == 4 ? level : 0;
        // Level 3 ends the chain with 0, and so does every higher level a test makes up.
        r.m_nextID = level < 3 ? Id(type, level + 1) : 0;
        r.m_if_sublimation = type == 4 ? 0 : 1;
        // Rates count in ten-thousandths: 5000 is 50% and 1250 is 12.5%.
        r.m_success_rate = level == 1 ? 5000 : 1250;
        // Cost is item id and count. A yield is item id, count and bound flag, so "501,2,1" means
        // two bound pieces of item 501.
        r.m_sublimation_consume = "900,3";
        r.m_decompose = "501,2,1";
        return r;
    }
    // Reloads both tables with the twelve standard rows plus the extras. An extra needs an id
    // outside the standard ones, because a duplicate key makes the load throw.
    static void Rows(const std::vector<FourPowerDef>& extra = {}) {
        TableWriter w, items;
        const auto item = [&items](int id, int quality) {
            ItemDef row;
            row.m_id = id;
            row.m_type = 1;
            row.m_detailtype = 7;
            row.m_quality = quality;
            row.m_overlaycnt = 99;
            row.m_name = "item" + std::to_string(id);
            row.m_bagicon = "icon" + std::to_string(id);
            row.SavePublicData(items);
        };
        for (int t = 1; t <= 4; ++t)
            for (int l = 1; l <= 3; ++l) {
                Row(t, l).SavePublicData(w);
                item(Id(t, l), l);
            }
        for (const FourPowerDef& r : extra) {
            r.SavePublicData(w);
            item(r.m_itemID, 1);
        }
        // The cost and yield items get an ItemDef row but no FourPowerDef row, so they are not
        // four-image pieces.
        for (int id : {900, 501, 502})
            item(id, 2);
        FourPowerDefManagerInstance::instance().LoadBytes(w.Take());
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
    }
    static void Unlocks() {
        TableWriter w;
        for (int p = 1; p <= 10; ++p)
            for (int q = 1; q <= 4; ++q) {
                FourPowerUnLockDef row;
                // Ids stay distinct because q is at most 4: part 10, position 4 gives 104.
                row.m_iD = p * 10 + q;
                row.m_part = p;
                row.m_position = q;
                row.m_unlockLevel = 10 * q;
                row.SavePublicData(w);
            }
        FourPowerUnLockDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Each tuple becomes a part record of its own, even when two tuples name the same part, so the
    // receiver has to merge them.
    static ProtoNetWorkMessage::gs2c_four_power_info Info(
        const std::vector<std::tuple<int, int, int>>& filled) {
        ProtoNetWorkMessage::gs2c_four_power_info msg;
        for (const auto& [part, position, id] : filled) {
            auto* p = msg.add_infos();
            p->set_part(part);
            auto* s = p->add_infos();
            s->set_position(position);
            s->set_four_power_id(id);
        }
        return msg;
    }
    // Puts each id into the bag, `count` of it, in a cell of its own.
    void Bag(const std::vector<std::pair<int, int>>& stacks) {
        for (const auto& [id, count] : stacks) {
            ProtoNetWorkMessage::item_info r;
            r.set_id(++m_uid);
            r.set_item_id(id);
            r.set_count(count);
            // The cell counter runs on between calls, so a second Bag call does not land on cells
            // already filled.
            r.set_index(m_cell++);
            ASSERT_TRUE(Player().m_items.AddItem(std::make_shared<Item>(r)));
        }
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static FourInagesMgr& mgr() { return FourInagesMgr::instance(); }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // ParseFromString clears the message before it reads, so the last matching frame wins. With no
    // match the result is a default message full of zeros; check Sent when that matters.
    template <class M>
    M Last(int id) const {
        M msg;
        for (const auto& f : sent->Frames())
            if (f.id == id)
                msg.ParseFromString(f.body);
        return msg;
    }

    // An optional, so that the recorder is built in SetUp after the UI has started and not
    // together with the fixture.
    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
    std::int64_t m_uid = 100;
    int m_cell = 0;
};
