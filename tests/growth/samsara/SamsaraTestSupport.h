/*
 * Lets a test write samsara tables, worn pieces, activities and player progress in a few short
 * rows. The row helpers turn small structs into config rows, serialise them with a TableWriter and
 * hand the bytes to the matching table manager, so tests go through the real loading path. The
 * other helpers feed protocol messages or activity entries into the singletons. SetUp runs first
 * and puts the clock ten days after the server opened, and the helpers then build on that state.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../../items/tips/TipsTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/samsara/SamsaraMgr.h"
#include "items/model/eItemType.h"
#include "protocol/block_323xx.pb.h"

// Samsara rows, pieces and constants written per test, on the tips test's world and player.
class SamsaraTest : public TipsTest {
protected:
    static constexpr std::int64_t kOpen = 1700000000;

    void SetUp() override {
        TipsTest::SetUp();
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kOpen);
        Day(10);
        Player().m_SamsaraEquips.clear();
    }
    // Takes whole days since kOpen and sets a millisecond clock 100 ms past that moment: Day(10)
    // gives 1700864000100.
    static void Day(int day) { WinMain::set_ServerTime((kOpen + day * 86400LL) * 1000 + 100); }
    static SamsaraMgr& Mgr() { return SamsaraMgr::instance(); }

    // Rows are written positionally, so the field order is part of how tests read; an empty {} is
    // step 1000 with no successor and a need of "1".
    struct Step {
        int id = 1000, next = 0, lv = 0, order = 1;
        std::string addition{};
        int cost = 0;
        std::string need = "1";
        int reduction = 0;
    };
    static void Steps(std::initializer_list<Step> rows) {
        TableWriter w;
        for (const Step& s : rows) {
            SamsaraDef row;
            row.m_id = s.id;
            row.m_next = s.next;
            row.m_lv = s.lv;
            row.m_order = s.order;
            row.m_name = "step" + std::to_string(s.id);
            row.m_addition = s.addition;
            row.m_useZSExp = s.cost;
            row.m_lvRequirement = s.need;
            row.m_gradeReduction = s.reduction;
            row.SavePublicData(w);
        }
        // All rows share one writer and are loaded in a single call after the loop.
        SamsaraDefManagerInstance::instance().LoadBytes(w.Take());
    }
    struct Piece {
        int id = 0, place = 1, level = 1, star = 0;
        std::string addition{};
        std::string recover{};
        int next = 0, rate = 0;
        std::string advance{};
        std::string compose{};
    };
    static void Pieces(std::initializer_list<Piece> rows) {
        TableWriter w;
        std::vector<ItemDef> items;
        for (const Piece& p : rows) {
            SamsaraEquipmentDef row;
            row.m_id = p.id;
            row.m_place = p.place;
            row.m_level = p.level;
            row.m_star = p.star;
            row.m_addition = p.addition;
            row.m_recover = p.recover;
            row.m_nextId = p.next;
            row.m_advancedRate = p.rate;
            row.m_advancedConsume = p.advance;
            row.m_compose = p.compose;
            row.SavePublicData(w);
            // Each piece also needs an item row under the same id, with its place as the equipment
            // slot and a stack limit of one.
            ItemDef item = Row(p.id, static_cast<int>(eItemType::LunHui_EQUIP));
            item.m_equipment = p.place;
            item.m_overlaycnt = 1;
            items.push_back(item);
        }
        SamsaraEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        // The item rows are collected first so that Items receives the whole set at once.
        Items(items);
    }
    struct Combo {
        int id = 0, next = 0, level = 0;
        std::string addition{};
    };
    static void Combos(std::initializer_list<Combo> rows) {
        TableWriter w;
        for (const Combo& c : rows) {
            SamsaraEquipmentComboDef row;
            row.m_iD = c.id;
            row.m_nextId = c.next;
            row.m_level = c.level;
            row.m_addition = c.addition;
            row.SavePublicData(w);
        }
        SamsaraEquipmentComboDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Puts a piece on the player by way of a server item record, where the index carries the part.
    static void Wear(std::int64_t uuid, int itemId, int part) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uuid);
        r.set_item_id(itemId);
        r.set_index(part);
        Player().AddLunHuiEquipDataByType(r);
    }
    static void Activity(int id, eActivityStateType state) {
        auto a = std::make_shared<ActivityDataBase>();
        a->m_id = id;
        a->state = state;
        // Appends without looking for the id, so a second call with the same id adds a second
        // entry.
        ActivityManager::instance().data.push_back(a);
    }
    static void Info(int id, int exp, int converts) {
        ProtoNetWorkMessage::gs2c_samsara_info info;
        info.set_samsara_id(id);
        info.set_samsara_exp(exp);
        info.set_convert_times(converts);
        // Calls the manager's handler directly, without passing through the message dispatcher.
        Mgr().RecSamsaraInfo(info);
    }
};
