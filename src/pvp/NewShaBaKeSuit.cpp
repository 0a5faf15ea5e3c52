/*
 * Keeps the player's owned castle-suit parts in step with the server and works out whether one can
 * be made or raised. Owned parts live in PlayerData's m_sbkEquips, not in the manager, and an id
 * holds both facts as part * 1000 + level. Requests leave the suit data alone; the Rec methods
 * change it once a reply is accepted and then raise the events for window and model.
 */
#include <limits>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "net/MapServer.h"
#include "protocol/block_323xx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr std::int32_t kParts = 10;

// Taking the suit's clothes off leaves the helmet as it is: only the clothes change.
void ModelChanged(std::int32_t part, bool helmet = true) {
    UIEventManager& hub = UIEM::instance();
    // Only parts 1 and 2 raise a model event; other parts pass through silently.
    if (part == 1) {
        hub.OnEvent(UIEventEnum::MainPlayerWeaponChange);
    } else if (part == 2) {
        hub.OnEvent(UIEventEnum::MainPlayerClotheChange);
        if (helmet)
            hub.OnEvent(UIEventEnum::MainPlayerHeltMetChange);
    }
}

}  // namespace

std::vector<std::int32_t> NewShaBaKeManager::m_curSuitIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& e : GameHelpers::playerData().m_sbkEquips)
        if (e)
            ids.push_back(e->id());
    return ids;
}

std::int32_t NewShaBaKeManager::GetSuitPartId(std::int32_t part) const {
    // Integer division drops the level: 3002 / 1000 gives part 3, and 10001 / 1000 gives part 10.
    // The first match wins, and null entries are skipped.
    for (const auto& e : GameHelpers::playerData().m_sbkEquips)
        if (e && e->id() / 1000 == part)
            return e->id();
    return 0;
}

bool NewShaBaKeManager::CheckIsCanLevelUp() const {
    const auto& rows = SbkEquipmentDefManagerInstance::instance();
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (std::int32_t part = 1; part <= kParts; ++part) {
        const std::int32_t owned = GetSuitPartId(part);
        // An unowned part starts at level 1, so part 3 looks up 3001. An owned one follows its
        // row's m_nextId, where 0 means there is nothing further to raise.
        std::int32_t next = part * 1000 + 1;
        if (owned != 0) {
            const SbkEquipmentDef* row = rows.GetDataByID(owned);
            if (!row || row->m_nextId == 0)
                continue;
            next = row->m_nextId;
        }
        const SbkEquipmentDef* step = rows.GetDataByID(next);
        if (!step)
            continue;
        const std::vector<std::int32_t> cost = TableHelper::NormalDecodeToInt(step->m_consume.view(), ',');
        // The cost is read as item id, then amount; one with fewer than two numbers does not count
        // as affordable. A single affordable part settles the answer.
        if (cost.size() >= 2 && bag.GetPackageIDItemNum(cost[0]) >= cost[1])
            return true;
    }
    return false;
}

void NewShaBaKeManager::ReqSbkEquipLevelUp(std::int32_t part, std::int32_t preId) {
    // Noted before sending, because the reply handler passes on only the part.
    m_preIds[part] = preId;
    ProtoNetWorkMessage::c2gs_sbk_equip_level request;
    request.set_part(part);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_sbk_equip_level);
}

void NewShaBaKeManager::RecSbkEquipLevelUp(std::int32_t part) {
    PlayerData& player = GameHelpers::playerData();
    const auto pre = m_preIds.find(part);
    // Without a noted id, the one owned now serves as the starting point. The note is then erased
    // so that a later reply cannot pick up a stale id.
    const std::int32_t preId = pre != m_preIds.end() ? pre->second : GetSuitPartId(part);
    if (pre != m_preIds.end())
        m_preIds.erase(pre);
    if (preId != 0) {
        const SbkEquipmentDef* row = SbkEquipmentDefManagerInstance::instance().GetDataByID(preId);
        // An id with no next level stays as it is, though the events below still go out.
        if (row && row->m_nextId != 0)
            for (const auto& e : player.m_sbkEquips)
                if (e && e->part() == part)
                    e->set_id(row->m_nextId);
    } else if (part >= 0 && part <= (std::numeric_limits<std::int32_t>::max() - 1) / 1000) {
        // A part's first piece is part * 1000 + 1; a part with no such id is no suit part.
        auto made = std::make_shared<ProtoNetWorkMessage::sbk_equip>();
        // The bound above keeps the new id inside 32 bits: part 2147483 gives 2147483001, while
        // 2147484 would overflow.
        made->set_part(part);
        made->set_id(part * 1000 + 1);
        player.m_sbkEquips.push_back(std::move(made));
    }
    UIEM::instance().OnEvent(UIEventEnum::newShaBakeSuitFresh);
    ModelChanged(part);
}

void NewShaBaKeManager::ReqSbkEquipTakeOn(std::int32_t part) {
    ProtoNetWorkMessage::c2gs_sbk_equip_on request;
    request.set_part(part);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_sbk_equip_on);
}

void NewShaBaKeManager::ReqSbkEquipTakeOff(std::int32_t part) {
    ProtoNetWorkMessage::c2gs_sbk_equip_down request;
    request.set_part(part);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_sbk_equip_down);
}

void NewShaBaKeManager::RecSbkEquipWear(std::int32_t part, bool on) {
    PlayerData& player = GameHelpers::playerData();
    if (part == 1)
        player.m_sbk_WeaponIsEquip = on ? 1 : 0;
    else if (part == 2)
        player.m_sbk_ClothIsEquip = on ? 1 : 0;
    // The flag is set before the event goes out, and on also decides whether the helmet is
    // refreshed.
    ModelChanged(part, on);
}
