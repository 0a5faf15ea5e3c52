/*
 * Keeps the refining state of the equipment parts and the data of the refine copy, and exchanges
 * both with the server. Part records arrive through the property hook in InitShenLianItem and
 * after a refine in OnQiangHua; both paths end in Add, which ties a record to its config row in
 * m_PlaceToData. Copy data sits in m_SkyData, asked for by DoSkyData and replaced by OnSkyData.
 * The Can checks answer from this state, the bag and server time without a request. Changes reach
 * the pages as UI events, floating texts and red dot updates.
 */
#include "growth/refine/UIShenLianMgr.h"

#include <climits>
#include <exception>
#include <optional>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "config/ActivityDefManager.h"
#include "config/GodRefineDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "growth/GrowthHooks.h"
#include "growth/refine/UIShenLianPanel.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

#include "growth/refine/UIShenLian.h"
#include "login/EnterGameSteps.h"
#include "ui/framework/FloatingText.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneServices.h"

namespace {

const GodRefineDef* Row(std::int32_t id) {
    return GodRefineDefManagerInstance::instance().GetDataByID(id);
}

using FloatingText::Floating;

// Whole-number text; nothing for anything else.
std::optional<std::int32_t> Whole(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    // stoll throws when the text does not start with a number or exceeds long long; the catch
    // turns both into no value. It also stops quietly at the first foreign character, so the used
    // length is compared: "12" gives 12, while "12a" uses two of three characters and gives
    // nothing.
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

namespace Growth {

bool InDailyWindow(const std::string& times) {
    const std::vector<std::int32_t> t = GameHelpers::NormalDecodeToInt(times, ',');
    // Fewer than four numbers counts as closed, so a missing window never opens an activity.
    if (t.size() < 4)
        return false;
    const DateTime now = GameHelpers::DTServerTime();
    // Both bounds take today's server date, so a window has to start and end on the same day. For
    // "20,0,20,30" they are 20:00:00 and 20:30:00, and 20:30:01 is already outside.
    const DateTime start = DateTime::FromParts(now.Year(), now.Month(), now.Day(), t[0], t[1], 0);
    const DateTime end = DateTime::FromParts(now.Year(), now.Month(), now.Day(), t[2], t[3], 0);
    return now.milliseconds() >= start.milliseconds() && now.milliseconds() <= end.milliseconds();
}

}  // namespace Growth

// Maps a part to the place number from which NextRowId builds row ids. The mapping cannot be
// reversed: enum values 3 and 8 share place 8, and 4 and 7 share place 9. Values outside the table
// give 0.
std::int32_t UIShenLianMgr::GetEquipPart(EquipPart part) {
    static constexpr std::int32_t places[] = {4, 3, 5, 8, 9, 1, 2, 9, 8, 6, 7, 11, 12, 13, 14};
    const int i = static_cast<int>(part);
    return i >= 0 && i < 15 ? places[i] : 0;
}

// The table runs in the same enum order as the one in GetEquipPart, and the parts that share a
// place there share a text here. A new part needs an entry in both tables and a higher bound.
std::string UIShenLianMgr::GetEquipPartName(EquipPart part) {
    static constexpr int names[] = {30020, 30021, 30022, 30023,   30024,   30028,   30029,  30024,
                                    30023, 30027, 30026, 1010713, 1010714, 1010715, 1010716};
    const int i = static_cast<int>(part);
    return i >= 0 && i < 15 ? GameHelpers::Language(names[i]) : std::string();
}

// The pointer leads into m_PlaceToData and stays valid until the entry is erased, which
// UpdateShanLianItem does at a refine of that part. Null means that the part was never refined.
const UIShenLianItemData* UIShenLianMgr::GetSheLianItem(EquipPart pPart) const {
    const auto it = m_PlaceToData.find(pPart);
    return it == m_PlaceToData.end() ? nullptr : &it->second;
}

// Looks the row up before touching the map, so a stored entry has a non-null m_CfgData and a
// record without a row changes nothing.
bool UIShenLianMgr::Add(const ProtoNetWorkMessage::equip_refine& record) {
    const GodRefineDef* row = Row(record.id());
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "GodRefine has no row " +
                                                               std::to_string(record.id()) + " for part " +
                                                               std::to_string(record.part()));
        return false;
    }
    const EquipPart part = static_cast<EquipPart>(record.part());
    // The latest record of a part wins.
    m_PlaceToData[part] = UIShenLianItemData{row->m_iD, part, row->m_level, row};
    return true;
}

// Merges the records into the map without clearing it: a part that the message leaves out keeps
// its entry.
void UIShenLianMgr::InitShenLianItem(const ProtoNetWorkMessage::gs2c_player_property& pServerData) {
    for (const auto& record : pServerData.refines())
        Add(record);
}

void UIShenLianMgr::UpdateShanLianItem(const ProtoNetWorkMessage::equip_refine& record) {
    // Erased first so that a record whose row is unknown leaves the part unrefined; Add alone
    // would keep the old level in place.
    m_PlaceToData.erase(static_cast<EquipPart>(record.part()));
    Add(record);
}

void UIShenLianMgr::DoQiangHua(std::int32_t pPart, std::int32_t pLuckCount) {
    ProtoNetWorkMessage::c2gs_equip_refine request;
    request.set_part(pPart);
    request.set_item_luck_cnt(pLuckCount);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_refine);
}

void UIShenLianMgr::OnQiangHua(const ProtoNetWorkMessage::gs2c_equip_refine& pRes) {
    int text = 1010798;
    if (pRes.ret_code() == 0) {
        // The new record is stored before the event below goes out, so a listener that looks the
        // part up finds its new level. The page may be closed by the time the answer arrives,
        // hence the check on m_Ins.
        if (pRes.has_refine())
            UpdateShanLianItem(pRes.refine());
        if (UIShenLian* page = UIShenLian::m_Ins.Get())
            page->DoEffect();
        text = 1011335;
    } else if (pRes.ret_code() == 1) {
        text = 1011333;
    }
    Floating(GameHelpers::Language(text));
    // This depends on the record being present, not on the return code: a refused refine that
    // carries a record also raises the event, with the map unchanged.
    if (pRes.has_refine())
        UIEM::instance().OnEvent(UIEventEnum::SL_LevelUp, static_cast<EquipPart>(pRes.refine().part()));
}

bool UIShenLianMgr::CheckIsShenLianOpen(bool isNeedTips) const {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(176);
    if (!row)
        return false;
    const std::vector<std::string> parts = GameHelpers::NormalDecode(row->m_value_list);
    // The first value is the number of server merges required, the second the number of days. If
    // either is missing or not a whole number, the feature stays closed and no tip is shown.
    const std::optional<std::int32_t> merges = parts.size() > 0 ? Whole(parts[0]) : std::nullopt;
    const std::optional<std::int32_t> days = parts.size() > 1 ? Whole(parts[1]) : std::nullopt;
    if (!merges || !days)
        return false;
    // Zero merges means that days count from the opening of the server. With 7 days required, a
    // count of 6 passes because 6 + 1 >= 7, and a count of 5 does not.
    if (*merges == 0) {
        if (GameHelpers::GetServerOpenDays() + 1 >= *days)
            return true;
        if (isNeedTips)
            Floating(Format(GameHelpers::Language(1013266), *days));
        return false;
    }
    // With enough merges the days count from the merge instead, by the same + 1 rule. Too few
    // merges falls through to the last tip, which names both requirements.
    if (ActivityManager::instance().MergerServerTimes >= *merges) {
        if (GameHelpers::GetServerMergeDays() + 1 >= *days)
            return true;
        if (isNeedTips)
            Floating(row->m_desc);
        return false;
    }
    if (isNeedTips)
        Floating(Format(GameHelpers::Language(1013267), *merges, *days));
    return false;
}

void UIShenLianMgr::DoSkyData() {
    if (m_SkyData) {
        UIEM::instance().OnEvent(UIEventEnum::SL_SkyDataFresh);
        return;
    }
    const ProtoNetWorkMessage::c2gs_refine_copy_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_refine_copy_info);
}

void UIShenLianMgr::OnSkyData(std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> pInfo) {
    // Stored before the event and the red dots, since CanCTG and the pages read m_SkyData.
    m_SkyData = std::move(pInfo);
    UIEM::instance().OnEvent(UIEventEnum::SL_SkyDataFresh);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ShenLian);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ShenLianCTG);
}

void UIShenLianMgr::DoSkyAward(std::int32_t pChapID) {
    ProtoNetWorkMessage::c2gs_refine_copy_award request;
    request.set_chapter_id(pChapID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_refine_copy_award);
}

void UIShenLianMgr::OnSkyAward(const ProtoNetWorkMessage::gs2c_refine_copy_award& pAward) {
    (void)pAward;
}

void UIShenLianMgr::DoSaoDang(std::int32_t pSkyID) {
    ProtoNetWorkMessage::c2gs_refine_copy_mopup request;
    request.set_copy_id(pSkyID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_refine_copy_mopup);
}

void UIShenLianMgr::OnSaoDang(const ProtoNetWorkMessage::gs2c_refine_copy_mopup& pRes) {
    (void)pRes;
    // After a sweep the page only shows the new count; the stage stays selected.
    GrowthHooks::RefineSwept()();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ShenLianCTG);
}

bool UIShenLianMgr::IsOpen(std::int32_t pSkyID) const {
    return m_SkyData && pSkyID >= m_SkyData->cur_copy_id();
}

// Row ids run on by one within a place. Place 4 starts at 4 * 1000 + 1 = 4001, and a part now on
// row 4001 gets 4002. The id may have no row, which is how callers notice that a part cannot go
// higher.
std::int32_t UIShenLianMgr::NextRowId(EquipPart part) const {
    if (const UIShenLianItemData* data = GetSheLianItem(part); data && data->m_CfgData)
        return data->m_CfgData->m_iD + 1;
    return GetEquipPart(part) * 1000 + 1;
}

bool UIShenLianMgr::CanSL() const {
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (int p = 0; p < 15; ++p) {
        const GodRefineDef* row = Row(NextRowId(static_cast<EquipPart>(p)));
        if (!row)
            continue;
        // The cost text starts with an item id and a count. One part whose count is covered by the
        // bag is enough for true.
        const std::vector<std::int32_t> cost = GameHelpers::NormalDecodeToInt(row->m_consume, ',');
        if (cost.size() >= 2 && bag.GetPackageIDItemNum(cost[0]) >= cost[1])
            return true;
    }
    return false;
}

bool UIShenLianMgr::CanSWD() const {
    const ActivityDef* row = ActivityDefManagerInstance::instance().GetDataByID(56);
    return row && Growth::InDailyWindow(row->m_times);
}

// DoSkyData sends its request when nothing is held, so it relies on the reset having dropped the
// previous role's data.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("UIShenLianMgr", [] { EnterGameSteps::Forget<UIShenLianMgr>(); });
    EnterGameSteps::FirstRequests().Register("UIShenLianMgr.DoSkyData",
                                             [] { UIShenLianMgr::instance().DoSkyData(); });
}

namespace {

// Same value as UIShenLianMgr::kRefineCopyMap; change the two together.
constexpr std::int32_t kRefineCopy = 9094;

}  // namespace

ORRIN_REGISTER {
    PlayerHooks::PropertyRefine().Set(
        [](const PlayerHooks::Property& msg) { UIShenLianMgr::instance().InitShenLianItem(msg); });
    // Left the refining copy: back to the refining window it was entered from.
    Scene::SceneServices::Installers().Add([](Scene::SceneServices& s) {
        s.copies.refineLeft = [](std::int32_t mapId) {
            if (UIShenLianMgr& refine = UIShenLianMgr::instance(); refine.InFuben && mapId != kRefineCopy) {
                // Cleared before the window opens, so a later map change does not open it again.
                refine.InFuben = false;
                UIManager::instance().OpenUI<UIShenLianPanel>();
            }
        };
    });
}
