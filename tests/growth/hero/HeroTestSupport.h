/*
 * Gives the hero tests short ways to write table rows and to deliver server messages through the
 * same build, parse and process steps as real traffic. Heroes fills the hero table, Info and
 * Action build a message and pass it to Deliver, and Actions reads back what the client sent. Load
 * the rows before asking for names, attacks or health, since those come from the table and not
 * from the messages.
 */
#pragma once

#include <string>
#include <vector>

#include "../../items/tips/TipsTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/MessageBase.h"
#include "growth/hero/HeroManager.h"
#include "growth/hero/HeroProcessers.h"
#include "protocol/block_320xx.pb.h"

// Hero rows, the hero messages as the dispatcher hands them over, and the revive constants.
class HeroTest : public TipsTest {
protected:
    // The field order matters, as tests fill it by position: {301, 3, "0;", 0, 50} is a free hero
    // with a top magic attack of 50. The defaults give a hero of type 3 without cost or condition.
    struct Hero {
        int id = 0, type = 3;
        std::string unlock = "0;";
        int cost = 0, magicTop = 0, phyTop = 0;
        std::string body = "hero_body";
    };
    void SetUp() override {
        TipsTest::SetUp();
        Text(303801003, "{0} joined");
        Text(303801004, "{0} fights");
        Text(303801005, "{0} revived");
        Text(303801002, "revive for {0}: {1}");
        Text(8808002, "buy {1} for {0}");
    }
    static void Heroes(std::initializer_list<Hero> rows) {
        TableWriter w;
        for (const Hero& h : rows) {
            HeroDef row;
            row.m_id = h.id;
            row.m_type = h.type;
            row.m_name = 900000 + h.id;
            row.m_unlock = h.unlock;
            row.m_cost = h.cost;
            // The lower magic bound is half the upper one in whole numbers, 40 giving 20. The
            // physical one is not written.
            row.m_magic_attack_bottom = h.magicTop / 2;
            row.m_magic_attack_top = h.magicTop;
            row.m_phy_attack_top = h.phyTop;
            row.m_body_id = h.body;
            // Health differs for each id, so a test can tell whose row was read: hero 301 has 401.
            row.m_hp = 100 + h.id;
            row.SavePublicData(w);
            Text(900000 + h.id, "hero" + std::to_string(h.id));
        }
        HeroDefManagerInstance::instance().LoadBytes(w.Take());
    }
    template <class H, class M>
    static void Deliver(const M& message) {
        const std::string body = message.SerializeAsString();
        MessageBase* h = H::GetBuilder()->Create();
        // ASSERT returns from this function only, which is why it has to be void. A message that
        // fails to parse is not processed, but the calling test goes on.
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        h->process();
        h->Release();
    }
    // A hero-info message: (id, type, state) records.
    static void Info(std::initializer_list<std::tuple<int, int, int>> heroes, int type = 1, int used = 0) {
        ProtoNetWorkMessage::gs2c_hero_info msg;
        msg.set_type(type);
        // This field carries the number of revives already used, not the number left.
        msg.set_free_times(used);
        for (auto [id, kind, state] : heroes) {
            auto* h = msg.add_data();
            h->set_hero_data_id(id);
            h->set_type(kind);
            h->set_state(state);
        }
        Deliver<NetWorkMessage::Processergs2c_hero_info>(msg);
    }
    // The codes used by the tests are 1 to activate, 2 to call into combat, 3 to withdraw and 4 to
    // revive.
    static void Action(int ret, int id, int code) {
        ProtoNetWorkMessage::gs2c_hero_action msg;
        msg.set_ret_code(ret);
        msg.set_hero_data_id(id);
        msg.set_code(code);
        Deliver<NetWorkMessage::Processergs2c_hero_action>(msg);
    }
    std::vector<ProtoNetWorkMessage::c2gs_hero_action> Actions() const {
        std::vector<ProtoNetWorkMessage::c2gs_hero_action> out;
        for (const auto& f : sent.Frames())
            if (f.id == 32073) {
                out.emplace_back();
                out.back().ParseFromString(f.body);
            }
        return out;
    }
    static HeroManager& Mgr() { return HeroManager::instance(); }
};
