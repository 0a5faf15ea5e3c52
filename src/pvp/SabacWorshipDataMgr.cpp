/*
 * Keeps the castle worship's records and links the worship NPCs, the server and the worship
 * window. An NPC's service sets CurSabacType and sends the request; the reply opens the window,
 * fills the manager and raises SabacWorshipData. A later worship reply replaces one record and
 * raises the same event. The records are dropped at role reset.
 */
#include "pvp/SabacWorshipDataMgr.h"

#include "config/TableHelper.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/SabacWorshipProcessers.h"
#include "pvp/UINewSabacWorship.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/WorldExitSteps.h"
#include "world/units/UnitHooks.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sabac_worship_infos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sabac_worshiped);

SabacWorshipInfo::SabacWorshipInfo(const ProtoNetWorkMessage::sabac_worship_infos& info)
    : sabac_type(info.sabac_type()), type(info.type()), times(info.times()), id(info.id()) {}

CastellanInfos::CastellanInfos(const ProtoNetWorkMessage::castellan_info& info)
    : id(info.id()),
      name(info.name()),
      level(info.level()),
      career(info.career()),
      sex(info.sex()),
      cloth_id(info.cloth_id()),
      wing_id(info.wing_id()),
      wing_view_id(info.wing_view_id()),
      weapon_id(info.weapon_id()),
      weapon_strong_level(info.weapon_strong_level()) {}

void SabacWorshipDataMgr::ReqSabacOpen() {
    ProtoNetWorkMessage::c2gs_sabac_worship_infos request;
    request.set_sabac_type(static_cast<std::int32_t>(CurSabacType));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_sabac_worship_infos);
}

// The key is the worship kind alone, so a record of the same kind from the other castle replaces
// this one; sabac_type lives on only inside the record.
void SabacWorshipDataMgr::SetSabacWorshipInfos(const SabacWorshipInfo& info) {
    m_MySabacWorship[static_cast<SabacWorshipType>(info.type)] = info;
}

// Rebuilds the table with one worship per pair, so repeated calls give the same result.
void SabacWorshipDataMgr::SetAllTimes() {
    SabacWorshipAllTimes.clear();
    for (SabacTypeWorship key : {SabacTypeWorship::LungHegemonyCoin, SabacTypeWorship::LungHegemonyGold,
                                 SabacTypeWorship::SabacCoin, SabacTypeWorship::SabacGold})
        SabacWorshipAllTimes[static_cast<std::int32_t>(key)] = 1;
}

// The numbers are joined as text, not added: 2 and 1 give "21", the key of SabacCoin, while 2 and
// 3 give 23, which has no entry and yields 0. A joined text that does not parse as a number yields
// 0 too.
std::int32_t SabacWorshipDataMgr::GetWorshipAllTimes(std::int32_t value, std::int32_t val) const {
    std::int32_t key = 0;
    if (!TableHelper::TryParseInt32(std::to_string(value) + std::to_string(val), key))
        return 0;
    const auto it = SabacWorshipAllTimes.find(key);
    return it == SabacWorshipAllTimes.end() ? 0 : it->second;
}

// The pointer leads into the map: a later record of the same kind changes what it shows, and
// Destroy leaves it dangling, so it should not be kept.
const SabacWorshipInfo* SabacWorshipDataMgr::Record(SabacWorshipType kind) const {
    const auto it = m_MySabacWorship.find(kind);
    return it == m_MySabacWorship.end() ? nullptr : &it->second;
}

namespace NetWorkMessage {

// The window opens before the data is stored and the event comes last, so its listeners read the
// new holder and records.
void Processergs2c_sabac_worship_infos::process() {
    UIManager::instance().OpenUI<UINewSabacWorship>(ePanelShowStyle::CenterScaleBigNomal,
                                                    EUICameraType::Normal);
    SabacWorshipDataMgr& worship = SabacWorshipDataMgr::instance();
    const auto& msg = *m_ProtoObj;
    worship.WorshipHeroId = msg.sabac_hero_id();
    for (const auto& entry : msg.worship_infos())
        worship.SetSabacWorshipInfos(SabacWorshipInfo(entry));
    if (msg.has_hero_info())
        worship.SetMember(CastellanInfos(msg.hero_info()));
    UIEM::instance().OnEvent(UIEventEnum::SabacWorshipData);
}

void Processergs2c_sabac_worshiped::process() {
    const auto& msg = *m_ProtoObj;
    const auto floating = [](int id) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
    };
    // Codes 2 to 5 only float a text and leave the stored record alone; an unlisted code does
    // nothing.
    switch (msg.ret_code()) {
        case 1:
            // The server's success code for a worship is 1, not 0.
            SabacWorshipDataMgr::instance().SetSabacWorshipInfos(SabacWorshipInfo(msg.worship_infos()));
            UIEM::instance().OnEvent(UIEventEnum::SabacWorshipData);
            floating(303902007);
            break;
        case 2:
            floating(70063);
            break;
        case 3:
            floating(70143);
            break;
        case 4:
            floating(70062);
            break;
        case 5:
            floating(303902011);
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage

ORRIN_REGISTER {
    WorldExitSteps::RoleReset().Register("SabacWorshipDataMgr", [] {
        // Asking HasInstance first keeps a reset from creating the manager just to empty it.
        if (SabacWorshipDataMgr::HasInstance())
            SabacWorshipDataMgr::instance().Destroy();
    });
}

ORRIN_REGISTER {
    // The three worship NPCs of the siege.
    for (std::int32_t npc = 101513; npc <= 101515; ++npc)
        UnitHooks::NpcServiceById().Set(npc, [] {
            // ReqSabacOpen reads CurSabacType, so the castle has to be set first.
            SabacWorshipDataMgr::instance().CurSabacType = SabacType::Sabac;
            SabacWorshipDataMgr::instance().ReqSabacOpen();
        });
}
