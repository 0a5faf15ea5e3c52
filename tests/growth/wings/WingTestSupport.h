/*
 * Shared helpers for the wing tests: they turn short row lists into the binary tables the config
 * managers load, and feed server messages to their handlers. Pieces, Consts and Wings each fill a
 * TableWriter and hand its bytes to one manager, so the tests also pass through the real row
 * reading. Wear and Deliver bring in server state by the manager's own entry points instead of
 * setting its fields.
 */
#pragma once

#include <string>
#include <vector>

#include "../../items/tips/TipsTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/MessageBase.h"
#include "growth/wings/UIWingMgr.h"
#include "protocol/block_322xx.pb.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void Deliver(const M& message) {
    // The message is serialized and parsed again by the handler itself, so its decoding is tested
    // along with its processing.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    // The handler came from its builder and is given back here, after process has finished with
    // the message.
    h->Release();
}

// Wing rows, wing-equipment rows and the constants of the feature, written per test.
class WingTest : public TipsTest {
protected:
    // The tests fill this by position, as in {1, 1, 3, "", 0, "3;2"}, so the order of the fields
    // must not change. The need is stage;level of the wing that can wear the piece.
    struct Piece {
        int id = 0, place = 1, level = 1;
        std::string addition{};
        int recover = 0;
        std::string need = "1;1";
    };
    static void Pieces(std::initializer_list<Piece> rows) {
        TableWriter w;
        for (const Piece& p : rows) {
            WingEquipmentDef row;
            row.m_id = p.id;
            row.m_place = p.place;
            row.m_level = p.level;
            row.m_addition = p.addition;
            row.m_equipRecover = p.recover;
            row.m_wingRequirement = p.need;
            row.SavePublicData(w);
        }
        WingEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Lists and plain integers go into the same table and are loaded together, because both are
    // rows of one constants manager.
    static void Consts(std::initializer_list<std::pair<int, std::string>> lists,
                       std::initializer_list<std::pair<int, int>> ints = {}) {
        TableWriter w;
        for (const auto& [id, list] : lists) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_list = list;
            row.SavePublicData(w);
        }
        for (const auto& [id, value] : ints) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Also filled by position. The default next of 0 describes a wing with nothing above it.
    struct Wing {
        int id = 0, quality = 1, level = 1, coin = 0;
        std::string cost{};
        int pray = 100, next = 0;
    };
    static void Wings(std::initializer_list<Wing> rows) {
        TableWriter w;
        for (const Wing& r : rows) {
            WingDef row;
            row.m_id = r.id;
            row.m_quality = r.quality;
            row.m_level = r.level;
            row.m_cost_coin = r.coin;
            row.m_cost_item = r.cost;
            row.m_level_pray = r.pray;
            row.m_next_id = r.next;
            row.SavePublicData(w);
        }
        WingDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Here the index is the place the piece is worn in, whereas in the take-on messages it is a
    // bag cell.
    static ProtoNetWorkMessage::item_info Worn(int itemId, int place) {
        ProtoNetWorkMessage::item_info r;
        r.set_item_id(itemId);
        r.set_index(place);
        return r;
    }
    // Pass the complete worn set on each call, as the server's info message does. A later call
    // stands in place of the earlier set and does not add to it.
    static void Wear(std::initializer_list<std::pair<int, int>> pieces, int level = 0, int exp = 0) {
        ProtoNetWorkMessage::gs2c_wing_equip_info info;
        for (const auto& [id, place] : pieces)
            *info.add_wing_equips() = Worn(id, place);
        info.set_level(level);
        info.set_exp(exp);
        UIWingMgr::instance().RecWingEquipInfo(info);
    }
};
