/*
 * Keeps the server's record of the magic weapon and armour and derives the red-dot flags from it.
 * Requests go out through MapServer and change no gear state; replies come back through the Get
 * methods, which update the record first, then raise UI events and ask for the red dots again.
 * CanShowRed evaluates the flags, using NextLevelId to choose a level and CheckPart to test its
 * price. The record is null until the first reply, so readers check for it.
 */
#include "growth/magic/MagicWuMgr.h"

#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "core/WrapInt.h"
#include "helpers/GameHelpers.h"
#include "instance/CopyMapManager.h"
#include "login/EnterGameSteps.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

// Null for an id without a row; NextLevelId relies on this to find the top level.
const MagicalWeaponDef* Row(int id) {
    return MagicalWeaponDefManagerInstance::instance().GetDataByID(id);
}

using FloatingText::Floating;

}  // namespace

void MagicWuMgr::ReqMagicInfo() {
    const ProtoNetWorkMessage::c2gs_magic_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_magic_info);
}

void MagicWuMgr::ReqLevelUp(int type, int levelType) {
    ProtoNetWorkMessage::c2gs_magic_level request;
    request.set_type(type);
    request.set_level_type(levelType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_magic_level);
}

void MagicWuMgr::ReqHuanJiaAward(int bossId) {
    // Stored before sending, because GetHuanJiaAward looks up the boss by this id when the reply
    // comes.
    GainBossId = bossId;
    ProtoNetWorkMessage::c2gs_magic_reward request;
    request.set_boss_data_id(bossId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_magic_reward);
}

void MagicWuMgr::ChangleHuanJiaBoss(int bossId) {
    // Inside a copy map the player gets a message and nothing is sent or changed.
    if (SceneHelper::CurrentChangeMapType == Scene::ChangeMapTypeEnum::Copy_Map) {
        Floating(GameHelpers::Language(1011326));
        return;
    }
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(141);
    const std::vector<std::int32_t> parts =
        GameHelpers::NormalDecodeToInt(row ? std::string_view(row->m_value_list) : std::string_view(), ',');
    // Only the first number of the list is used: "205,3" would give copy 205, and a list with no
    // parts gives 0.
    const std::int32_t copyId = parts.empty() ? 0 : parts.front();
    CopyMapManager& copies = CopyMapManager::instance();
    copies.m_curItem = copies.Get(copyId);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(copyId);
    request.set_enter_type(static_cast<int>(Map_Type::HuanJiaBoss));
    request.set_boss_data_id(bossId);
    copies.nowBossId = bossId;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

// Counts from zero each time, so repeated calls do not add up: states 1, 1, 0 give 2.
void MagicWuMgr::Recount() {
    m_jiHuoCount = 0;
    if (!m_curMagicInfo)
        return;
    for (const auto& boss : m_curMagicInfo->armor_boss_info())
        m_jiHuoCount += boss.state() == 1;
}

void MagicWuMgr::Reevaluate() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::HuanWuDevelop);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipForge);
}

void MagicWuMgr::GetMagicInfo(std::shared_ptr<ProtoNetWorkMessage::gs2c_magic_info> info) {
    if (!info)
        return;
    // Takes over the message without copying it. The count is renewed before any event, so
    // listeners see a count that matches the record.
    m_curMagicInfo = std::move(info);
    Recount();
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::RefreshMagic);
    // The record that closes the armour-boss copy.
    if (SceneHelper::s_currentMapType == Map_Type::HuanJiaBoss)
        ui.OnEvent(UIEventEnum::CopyMap_Over);
    Reevaluate();
    ui.OnEvent(UIEventEnum::ResetMagicWuBtn);
}

void MagicWuMgr::GetLevelUp(const ProtoNetWorkMessage::gs2c_magic_level& msg) {
    // A level-up may come before any record; an empty one gives the new id a place to go.
    if (!m_curMagicInfo)
        m_curMagicInfo = std::make_shared<ProtoNetWorkMessage::gs2c_magic_info>();
    if (msg.type() == static_cast<int>(MagicType::HuanBing))
        m_curMagicInfo->set_weapon_id(msg.cur_id());
    else
        m_curMagicInfo->set_armor_id(msg.cur_id());
    // Set before the event so that its listeners can already read it.
    isLevelUp = true;
    UIEM::instance().OnEvent(UIEventEnum::RefreshMagic);
    Reevaluate();
}

void MagicWuMgr::GetHuanJiaAward() {
    if (m_curMagicInfo) {
        // The reply carries no new record, so the boss is marked as taken in place. Recount must
        // follow this, or m_jiHuoCount would miss the new piece.
        for (auto& boss : *m_curMagicInfo->mutable_armor_boss_info())
            if (boss.boss_data_id() == GainBossId) {
                boss.set_state(1);
                break;
            }
    }
    Recount();
    isCanPlayAni = true;
    UIEM::instance().OnEvent(UIEventEnum::MagicJiaAcitiveRefresh);
    Reevaluate();
}

// A boss missing from the record counts as not taken, the same as one whose state is not 1.
bool MagicWuMgr::CheckIsChangle(int bossid) const {
    if (!m_curMagicInfo)
        return false;
    for (const auto& boss : m_curMagicInfo->armor_boss_info())
        if (boss.boss_data_id() == bossid && boss.state() == 1)
            return true;
    return false;
}

std::int32_t MagicWuMgr::CurrentId(MagicType type) const {
    if (!m_curMagicInfo)
        return 0;
    return type == MagicType::HuanBing ? m_curMagicInfo->weapon_id() : m_curMagicInfo->armor_id();
}

// With no activation the answer is 1001 or 2001. At the top, where StepUp's id has no row, the
// current id comes back, and CheckPart turns it down because it is not above the record.
std::int32_t MagicWuMgr::NextLevelId(MagicType type) const {
    const std::int32_t current = CurrentId(type);
    if (current == 0)
        return type == MagicType::HuanBing ? kWeaponFirst : kArmorFirst;
    return Row(StepUp(current)) ? StepUp(current) : current;
}

// Overwrites the scratch values even when it returns false, so they describe the last id checked.
bool MagicWuMgr::CheckPart(int id) {
    nextId = id;
    _def = Row(id);
    haveCount = 0;
    needNum = 0;
    costStr.clear();
    if (!_def)
        return false;
    costStr = GameHelpers::NormalDecode(_def->m_consume);
    // The text is read as item id, then amount: "300,5" means five of item 300. A missing amount
    // counts as 0.
    const std::vector<std::int32_t> cost = GameHelpers::NormalDecodeToInt(_def->m_consume, ',');
    const std::int32_t itemId = cost.empty() ? 0 : cost[0];
    needNum = cost.size() > 1 ? cost[1] : 0;
    haveCount = GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
    // At the top the next id is the current one: nothing is left to buy.
    const MagicType type = id / 1000 == 1 ? MagicType::HuanBing : MagicType::HuanJia;
    // Whole division sorts the ids: 1003 / 1000 is 1, the weapon, and any other result is the
    // armour. With the record at 1002, id 1003 passes when 5 are held and 5 needed.
    return id > CurrentId(type) && haveCount >= needNum;
}

bool MagicWuMgr::CanShowRed() {
    // Cleared first, so without a record all three flags stay false.
    HuanJiaRed = HuanBingRed = isShowJia = false;
    UIEventManager& ui = UIEM::instance();
    if (m_curMagicInfo) {
        const auto& bosses = m_curMagicInfo->armor_boss_info();
        for (const auto& boss : bosses)
            isShowJia = isShowJia || boss.state() == 0;
        if (!isShowJia && bosses.size() == 6) {
            isShowJia = true;
            for (const auto& boss : bosses)
                isShowJia = isShowJia && boss.state() != 0;
        }
        // Reached when no boss has state 0 and the list is not six long. A challenge row for level
        // 40 turns the button on for a level 50 player if its boss is not yet taken.
        if (!isShowJia) {
            const std::int32_t level = GameHelpers::playerData().m_info.m_level;
            for (const auto& [id, row] : MagicalWeaponChallengeDefManagerInstance::instance().data())
                if (row.m_level <= level && !CheckIsChangle(row.m_monsterid)) {
                    isShowJia = true;
                    break;
                }
        }
        // isShowJia is final here; the two part flags are not, and their event waits until the
        // end.
        ui.OnEvent(UIEventEnum::MagicJiaRed);
        HuanBingRed = CheckPart(NextLevelId(MagicType::HuanBing));
        // Checked last, so needNum, haveCount and costStr are left describing the armour.
        HuanJiaRed = CheckPart(NextLevelId(MagicType::HuanJia));
    }
    // Raised without a record too, so that dots shown earlier are taken down. isShowJia has its
    // own event and does not affect the result.
    ui.OnEvent(UIEventEnum::MagicPartRed);
    return HuanJiaRed || HuanBingRed;
}

// The lambda fetches the manager only when the request step runs, not at registration.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("MagicWuMgr.ReqMagicInfo",
                                             [] { MagicWuMgr::instance().ReqMagicInfo(); });
}
