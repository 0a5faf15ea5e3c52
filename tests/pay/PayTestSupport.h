/*
 * Gives payment tests a scripted channel, a fixed role and short ways to play the server's side.
 * StartPay comes first, then Rows, then PayList, because a listed id without a row or product is
 * left out. PayList and OrderReply run the real message handlers, and Orders reads back what the
 * client sent in answer.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "growth/treasure/GrowthPageTest.h"
#include "helpers/GameHelpers.h"
#include "login/ServerDataManager.h"
#include "login/sdk/ZSDKManager.h"
#include "pay/GlobalPayData.h"
#include "pay/PayProcessers.h"
#include "pay/VipPayManager.h"
#include "platform/sdk/DesktopChannel.h"
#include "protocol/GameCode.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "pvp/PvpTestSupport.h"
#include "world/units/GameCharacterInfo.h"

// The payment tests' engine: the channel front on the desktop channel (its outcome scripted per
// test), a recording game connection, pay rows of the test's own and a known role and server.
class PayTest : public GrowthPageTest {
protected:
    // One offer feeds both Rows and PayList, though Rows uses just the id and price. With {7, 0,
    // 10, 600, 600, 60} item 7 costs 10 and gives 600, or 1200 while the first bonus of 600
    // applies.
    struct Offer {
        int id;
        int type;
        int realMoney;
        int gameMoney = 0;
        int firstPay = 0;
        int extra = 0;
    };

    void StartPay(const std::vector<std::string>& layouts = {}) {
        StartWith(layouts);
        // A fatal assertion inside StartWith returns from that function alone, so the failure has
        // to be checked here before going on.
        if (HasFatalFailure())
            return;
        auto made = std::make_unique<Engine::Sdk::DesktopChannel>("ash");
        // The raw pointer is taken before the move, which hands ownership to the installed
        // activity and leaves the unique_ptr empty.
        channel = made.get();
        Engine::Sdk::InstallActivity(std::move(made));
        auto& front = Zenfold::SDK::ZSDKManager::instance();
        front.Init();
        world.Step(1);
        // The channel account chan-77, role 123 and game account 456 all differ, so a test can
        // tell which id ended up in which field.
        front.CurrentSDK().LoginInfo = Zenfold::SDK::SDKLoginInfo{"chan-77", "tok", "", "", ""};
        GamePlayerInfo& info = GameHelpers::playerInfo();
        info.m_ID = 123;
        info.m_name = "Ash";
        info.m_level = 30;
        info.m_vipLevel = 2;
        info.m_totalGold = 700;
        GameGlobalData::instance().userData().set_userId(456);
        ProtoNetWorkMessage::gameserverinfo server;
        server.set_id(7);
        server.set_name("Seven");
        ServerDataManager::instance().set_choiceServer(std::make_shared<ServerData>(server));
    }
    void TearDown() override {
        // Cleared before the base class tears down, so no stale pointer to the channel is left in
        // the fixture.
        channel = nullptr;
        GrowthPageTest::TearDown();
    }

    // PayDef rows (platform = 10 + id) and the channel's product table for the same ids.
    static void Rows(const std::vector<Offer>& offers, const std::map<int, std::string>& products) {
        TableWriter w;
        for (const Offer& o : offers) {
            PayDef row;
            row.m_id = o.id;
            row.m_realMoney = o.realMoney;
            row.m_name = "pay" + std::to_string(o.id);
            row.m_platform = 10 + o.id;
            row.SavePublicData(w);
        }
        PayDefManagerInstance::instance().LoadBytes(w.Take());
        // Replaces the whole product map, so ids from an earlier call are gone; an empty product
        // text makes the id count as not sold.
        Zenfold::SDK::ZSDKManager::instance().CurrentSDK().m_payDic = products;
    }
    // An empty vector pushes a list without entries, which empties the client's list.
    static void PayList(const std::vector<Offer>& offers) {
        ProtoNetWorkMessage::gs2c_get_pay_list msg;
        for (const Offer& o : offers) {
            auto* e = msg.add_pay_list();
            e->set_id(o.id);
            e->set_type(o.type);
            e->set_real_money(o.realMoney);
            e->set_game_money(o.gameMoney);
            e->set_first_pay_award(o.firstPay);
            e->set_extra_award(o.extra);
        }
        RunHandler<NetWorkMessage::Processergs2c_get_pay_list>(msg);
    }
    static void OrderReply(std::int64_t orderId, const std::string& url = "http://pay.test/cb") {
        ProtoNetWorkMessage::gs2c_recharge msg;
        // The reply carries an order id and a url but no item id, so the client has to pair it
        // with the order it is waiting on.
        msg.set_id(orderId);
        msg.set_url(url);
        RunHandler<NetWorkMessage::Processergs2c_recharge>(msg);
    }
    // The pay ids of the sent requests of one kind, in order.
    std::vector<int> Orders(ProtoNetWorkMessage::GameCode code) const {
        // Sent frames pile up until a test clears them, so a test that loops over cases clears
        // them before each one.
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            if (f.id == static_cast<int>(code)) {
                ProtoNetWorkMessage::c2gs_recharge m;  // both requests carry the id as field 1
                m.ParseFromString(f.body);
                ids.push_back(m.id());
            }
        return ids;
    }
    static VipPayManager& Manager() { return VipPayManager::instance(); }

    // Borrowed, not owned: null until StartPay has got past its failure check, and null again
    // after TearDown.
    Engine::Sdk::DesktopChannel* channel = nullptr;
};

// One integer constant of the const table.
inline void LoadConst(int id, int value) {
    ConstDefineDef row;
    row.m_id = id;
    row.m_value_int = value;
    TableWriter w;
    row.SavePublicData(w);
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
}

struct DailyLevel {
    int id;
    int total;
    std::string rewards;
};

// The daily-recharge level table as the server pushes it.
inline ProtoNetWorkMessage::gs2c_daily_recharge_data DailyTable(const std::vector<DailyLevel>& levels) {
    // Builds the message without running a handler; rows keep the order given, and the rewards
    // text is passed on unparsed.
    ProtoNetWorkMessage::gs2c_daily_recharge_data m;
    for (const DailyLevel& l : levels) {
        auto* row = m.add_data();
        row->set_id(l.id);
        row->set_total(l.total);
        row->set_rewards(l.rewards);
    }
    return m;
}
