/*
 * Base fixture that turns short row lists into config tables and puts worn pieces on the player.
 * Each table helper writes its rows into a byte buffer and loads it through the table's own
 * manager, so the code under test reads them as it reads real config. Setup opens the suit first;
 * a test then loads the tables it needs before it calls the manager or shows a page.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../wings/WingTestSupport.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaEquipMgr.h"
#include "protocol/block_323xx.pb.h"
#include "support/Taps.h"

// 'Ba' pieces (item rows of type 13 with their suit rows), combo rows, recipes, and the worn
// lists of the player, written per test.
class BaTest : public WingTest {
protected:
    static constexpr int kBaEquip = 13;

    struct Piece {
        int id = 0, place = 1, type = 1, level = 1;
        std::string addition{};
        std::string recover{};
        int useLevel = 0;
    };
    void SetUp() override {
        WingTest::SetUp();
        Open(true);
    }
    // The suit's constant row: open from the first server day, or never.
    static void Open(bool open) { Consts({{171, open ? "0;0" : "0;999999"}}); }
    // One list feeds two tables, the suit rows and the matching item rows, so id and place cannot
    // disagree between them. Further item rows go into the same load through the second parameter.
    static void Pieces(std::initializer_list<Piece> rows, std::vector<ItemDef> more = {}) {
        TableWriter w;
        std::vector<ItemDef> items = std::move(more);
        for (const Piece& p : rows) {
            BaEquipmentDef row;
            row.m_id = p.id;
            row.m_place = p.place;
            row.m_type = p.type;
            row.m_level = p.level;
            row.m_addition = p.addition;
            row.m_baEquipRecover = p.recover;
            row.SavePublicData(w);
            ItemDef item = Row(p.id, kBaEquip);
            item.m_equipment = p.place;
            item.m_overlaycnt = 1;
            item.m_uselevel = p.useLevel;
            item.m_bagicon = "icon" + std::to_string(p.id);
            items.push_back(item);
        }
        BaEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        Items(items);
    }
    struct Combo {
        int id = 0, next = 0, level = 0;
        std::string addition{};
    };
    static void Combos(std::initializer_list<Combo> rows) {
        TableWriter w;
        for (const Combo& c : rows) {
            BaEquipmentComboDef row;
            row.m_iD = c.id;
            row.m_nextId = c.next;
            // The suit type is taken from the id, so ids must follow that pattern: 1005 / 1000 = 1
            // and 2004 / 1000 = 2.
            row.m_type = c.id / 1000;
            row.m_level = c.level;
            row.m_addition = c.addition;
            row.SavePublicData(w);
        }
        BaEquipmentComboDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The sign is the sub-page within the category given by type. The cost is text, such as
    // "20000001,2,0" for two of item 20000001, with entries parted by semicolons.
    struct Recipe {
        int id = 0, type = 1, sign = 1;
        std::string consume{};
        std::string award{};
    };
    static void Recipes(std::initializer_list<Recipe> rows) {
        TableWriter w;
        for (const Recipe& r : rows) {
            BaEquipComposeDef row;
            row.m_id = r.id;
            row.m_type = r.type;
            row.m_subpageSign = r.sign;
            row.m_consume = r.consume;
            row.m_award = r.award;
            row.SavePublicData(w);
        }
        BaEquipComposeDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // A worn piece of a suit type in a slot.
    static void WearBa(int type, int itemId, int slot, std::int64_t uid = 0) {
        ProtoNetWorkMessage::item_info info;
        info.set_item_id(itemId);
        info.set_index(slot);
        info.set_id(uid);
        Player().AddBaEquipDataByType(type, info);
    }
    // Gives null for an empty slot, which tests use to check that a piece has left.
    static const ProtoNetWorkMessage::item_info* WornBa(int type, int slot) {
        return Player().GetBaEquipMent(type, slot);
    }
    static BaEquipMgr& Mgr() { return BaEquipMgr::instance(); }
    // A touch on the widget's middle, through the UI camera as a finger goes.
    void Tap(Engine::SceneObject* o) {
        taps::On(o, [this] { Frames(1); });
    }
};
