/*
 * Keeps the role's treasure state and turns server messages into current rows, owned amounts, step
 * lists and level-up reminders. InitData stores the current rows first, because the reminder pass
 * after it compares each row's cost with the owned amount. Later changes of an owned amount go
 * through SetMyCimeliaOwn, which recomputes that type's reminder, while LvUpResult moves a type to
 * its new row and raises an event. The static helpers turn a type or a table row into names, ids,
 * costs and attribute lines. The registration blocks at the end connect the manager to game entry,
 * role reset and the property hooks.
 */
#include "growth/treasure/UICimeliaDataMgr.h"

#include <array>
#include <charconv>
#include <string_view>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

namespace {

// Loops over the types use this list, which leaves out eCimeliaType::Cimelia, so no step list or
// reminder is built for that value.
constexpr std::array<eCimeliaType, 5> kTypes{eCimeliaType::BloodJade, eCimeliaType::Aegis,
                                             eCimeliaType::Office, eCimeliaType::DragonSpirit,
                                             eCimeliaType::GoldBook};
// Indexed by type value minus one, so the order must follow the enumeration values 1 to 5.
constexpr std::array<std::int32_t, 5> kMaterialIds{80000017, 80000018, 80000019, 80000020, 80000012};

// Guards the index into kMaterialIds; a value outside 1 to 5 would read past the array.
bool InRange(eCimeliaType type) {
    const int t = static_cast<int>(type);
    return t >= 1 && t <= 5;
}

using FloatingText::Floating;

// std::from_chars does not skip leading spaces, so they are stripped first. It stops at the first
// character that is no digit, so "12x" gives 12, and text without a number or too large for 64
// bits leaves the 0.
std::int64_t ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::int64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

UICimeliaDataMgr::UICimeliaDataMgr() : m_LvUpCDTime(TimeUtility::NowUtcMilliseconds()) {}

// Only sends the request; the stored rows stay as they are until InitData receives a message.
void UICimeliaDataMgr::ReqMyCimeliaData(eCimeliaType type) {
    ProtoNetWorkMessage::c2gs_cimelia_cur_status request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_cimelia_cur_status);
}

// Merges the message into the current rows: a type the message does not mention keeps the row it
// had. A null message changes nothing.
void UICimeliaDataMgr::InitData(const ProtoNetWorkMessage::gs2c_cimelia_cur_status* message) {
    if (!message)
        return;
    const auto& table = CimeliaDefManagerInstance::instance();
    for (const auto& info : message->cimelia_infos()) {
        const CimeliaDef* row = table.GetDataByID(info.id());
        // One record the table lacks must not cost the others their rows.
        if (!row) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  Format("cimelia_cur_status: no treasure row {0} for type {1}, skipped",
                                         info.id(), info.type()),
                                  false);
            continue;
        }
        CurCimeliaData[static_cast<eCimeliaType>(info.type())] = row;
    }
    // Both calls come after the loop, as the reminders read the rows just stored.
    GetCimeliaStepsId();
    GetCimeliaLvUpRed();
}

// Rebuilds the lists from the whole table for the career held at the time of the call, so a
// changed career needs another call. A type without matching rows still gets an empty list.
void UICimeliaDataMgr::GetCimeliaStepsId() {
    CimeliaStepsDef.clear();
    const std::int32_t career = GameGlobalData::instance().playerData().m_info.m_career;
    const auto& rows = CimeliaDefManagerInstance::instance().data();
    for (eCimeliaType type : kTypes) {
        std::vector<const CimeliaDef*>& steps = CimeliaStepsDef[type];
        for (const auto& [id, row] : rows) {
            (void)id;
            // With m_StepsStar at 10, levels 0 and 20 are kept and 25 is dropped. The zero test
            // must stand before the remainder, which would otherwise divide by zero.
            if (row.m_career == career && row.m_type == static_cast<std::int32_t>(type) && m_StepsStar != 0 &&
                row.m_level % m_StepsStar == 0)
                steps.push_back(&row);
        }
    }
}

void UICimeliaDataMgr::GetCimeliaLvUpRed() {
    CimeliaLvUpRed.clear();
    for (eCimeliaType type : kTypes)
        RefCimeliaLvUpRed(type);
}

// Without a current row the method returns early, leaving the stored reminder untouched and the
// red dot not refreshed.
void UICimeliaDataMgr::RefCimeliaLvUpRed(eCimeliaType type) {
    const CimeliaDef* row = CurRow(type);
    if (!row)
        return;
    const std::int64_t need = CostCount(*row);
    // All three must hold: the function is unlocked, the owned amount covers the cost, and a next
    // row exists. With a cost of 30, owning 30 is enough and 29 is not. A row whose m_next_id is 0
    // gives false however much is owned.
    CimeliaLvUpRed[type] = UnlockFunctionManager::IsUnlockByFunctionType(GetOpenTips(type), false) &&
                           Own(type) >= need && row->m_next_id != 0;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::CimeliaFun);
}

// Replaces all five amounts at once from the property message; the gold book's amount comes from
// the honor field. Reminders are not recomputed here, unlike in SetMyCimeliaOwn.
void UICimeliaDataMgr::GetMyCimeliaOwn(const ProtoNetWorkMessage::gs2c_player_property& message) {
    MyCimeliaOwn.clear();
    MyCimeliaOwn[eCimeliaType::BloodJade] = message.blood_jade();
    MyCimeliaOwn[eCimeliaType::Aegis] = message.aegis();
    MyCimeliaOwn[eCimeliaType::Office] = message.office();
    MyCimeliaOwn[eCimeliaType::DragonSpirit] = message.dragon_spirit();
    MyCimeliaOwn[eCimeliaType::GoldBook] = static_cast<std::int64_t>(message.honor());
}

// The value is the new total, not a difference, and must be stored before the reminder is computed
// from it.
void UICimeliaDataMgr::SetMyCimeliaOwn(eCimeliaType type, std::int64_t value) {
    MyCimeliaOwn[type] = value;
    RefCimeliaLvUpRed(type);
}

// A null row is ignored, so the previous row of the type stays.
void UICimeliaDataMgr::SetCurCimeliaData(eCimeliaType type, const CimeliaDef* def) {
    if (def)
        CurCimeliaData[type] = def;
}

void UICimeliaDataMgr::LvUpResult(const ProtoNetWorkMessage::gs2c_cimelia_level_up& message) {
    // Cleared before any return, so a failed level-up or an unknown row also ends the waiting
    // state.
    m_bLevelUpWaiting = false;
    const auto& table = CimeliaDefManagerInstance::instance();
    // The message texts depend on curLvUpId, which must hold the row id of the requested level-up
    // before the result arrives.
    const CimeliaDef* row = table.GetDataByID(curLvUpId);
    if (!row)
        return;
    // The second text is chosen when the level is a multiple of 10: level 20 takes it, level 23
    // takes the first.
    const std::string levelWord = GameHelpers::Language(row->m_level % 10 != 0 ? 302101001 : 302101002);
    switch (message.ret_code()) {
        case 0: {
            Floating(Format(GameHelpers::Language(302102015), GameHelpers::Language(row->m_name), levelWord));
            // An id of 0 names no new row, so the success text is shown but the current row stays.
            if (message.id() == 0)
                return;
            if (const CimeliaDef* next = table.GetDataByID(message.id())) {
                // The type comes from the new row itself. The row is stored before the event, so
                // listeners that call CurRow already get the new level.
                const auto type = static_cast<eCimeliaType>(next->m_type);
                CurCimeliaData[type] = next;
                UIEM::instance().OnEvent(UIEventEnum::CimeliaLvUpRef, type);
            }
            return;
        }
        case 1:
            Floating(GameHelpers::Language(302102023));
            return;
        case 2:
            Floating(GameHelpers::Language(302102010));
            return;
        default:
            Floating(Format(GameHelpers::Language(302102022), levelWord));
            return;
    }
}

// Uses find rather than the index operator, which would insert a null entry for a type the role
// lacks.
const CimeliaDef* UICimeliaDataMgr::CurRow(eCimeliaType type) const {
    const auto it = CurCimeliaData.find(type);
    return it == CurCimeliaData.end() ? nullptr : it->second;
}

std::int64_t UICimeliaDataMgr::Own(eCimeliaType type) const {
    const auto it = MyCimeliaOwn.find(type);
    return it == MyCimeliaOwn.end() ? 0 : it->second;
}

std::string UICimeliaDataMgr::GetName(eCimeliaType type) {
    switch (type) {
        case eCimeliaType::BloodJade:
            return GameHelpers::Language(302100003);
        case eCimeliaType::Aegis:
            return GameHelpers::Language(302100004);
        case eCimeliaType::Office:
            return GameHelpers::Language(302100005);
        case eCimeliaType::DragonSpirit:
            return GameHelpers::Language(302100006);
        case eCimeliaType::GoldBook:
            return GameHelpers::Language(400003002);
        default:
            return "";
    }
}

// A type value of 2 reads index 1 and gives 80000018; a value outside 1 to 5 gives 0.
std::int32_t UICimeliaDataMgr::CimeliaId(eCimeliaType type) {
    return InRange(type) ? kMaterialIds[static_cast<std::size_t>(static_cast<int>(type) - 1)] : 0;
}

// Types without a case of their own, GoldBook among them, share the blood jade's unlock function.
Function_Type UICimeliaDataMgr::GetOpenTips(eCimeliaType type) {
    switch (type) {
        case eCimeliaType::Aegis:
            return Function_Type::Aegis_Fun;
        case eCimeliaType::Office:
            return Function_Type::Office_Fun;
        case eCimeliaType::DragonSpirit:
            return Function_Type::DragonSpirit_Fun;
        default:
            return Function_Type::BloodJade_Fun;
    }
}

std::string UICimeliaDataMgr::GetRule(eCimeliaType type) {
    switch (type) {
        case eCimeliaType::BloodJade:
            return GameHelpers::Language(302102017);
        case eCimeliaType::Aegis:
            return GameHelpers::Language(302102018);
        case eCimeliaType::Office:
            return GameHelpers::Language(302102019);
        case eCimeliaType::DragonSpirit:
            return GameHelpers::Language(302102020);
        case eCimeliaType::GoldBook:
            return GameHelpers::Language(400003001);
        default:
            return "";
    }
}

// The 0 belongs to the fixed text and is not padding: 3 ends in "_03", 12 in "_012".
std::string UICimeliaDataMgr::SetStepsName(std::int32_t steps) {
    return Format("ui_common_wing_mark_0{0}", steps);
}

std::string UICimeliaDataMgr::TypeName(eCimeliaType type) {
    switch (type) {
        case eCimeliaType::Cimelia:
            return "Cimelia";
        case eCimeliaType::BloodJade:
            return "BloodJade";
        case eCimeliaType::Aegis:
            return "Aegis";
        case eCimeliaType::Office:
            return "Office";
        case eCimeliaType::DragonSpirit:
            return "DragonSpirit";
        case eCimeliaType::GoldBook:
            return "GoldBook";
    }
    // Reached only by values the switch does not name; 9 gives "9".
    return std::to_string(static_cast<int>(type));
}

// For "80000017,30;80000018,5" the cut at the semicolon leaves "80000017,30", and the text after
// the comma gives 30. Cutting at the semicolon first keeps a comma of a later pair from being
// taken.
std::int64_t UICimeliaDataMgr::CostCount(const CimeliaDef& def) {
    std::string_view cost = def.m_cost;
    cost = cost.substr(0, cost.find(';'));
    const std::size_t comma = cost.find(',');
    if (comma == std::string_view::npos)
        return 0;
    std::string_view count = cost.substr(comma + 1);
    count = count.substr(0, count.find(','));
    return ParseInt(count);
}

// Returns a vector of pairs rather than a map because the insertion order is the display order;
// reordering the calls below reorders the lines shown.
std::vector<std::pair<std::int32_t, std::int32_t>> UICimeliaDataMgr::CimeliaAttribute(const CimeliaDef* def) {
    std::vector<std::pair<std::int32_t, std::int32_t>> map;
    if (!def)
        return map;
    // A range is added only when both ends are above zero, so 5 and 0 add neither entry.
    auto pair = [&](std::int32_t low, std::int32_t high, eAttributeType a, eAttributeType b) {
        if (low > 0 && high > 0) {
            map.emplace_back(static_cast<std::int32_t>(a), low);
            map.emplace_back(static_cast<std::int32_t>(b), high);
        }
    };
    auto one = [&](std::int32_t value, eAttributeType a) {
        if (value > 0)
            map.emplace_back(static_cast<std::int32_t>(a), value);
    };
    pair(def->m_phy_attack_bottom, def->m_phy_attack_top, eAttributeType::Min_PhyAttack,
         eAttributeType::Max_PhyAttack);
    pair(def->m_magic_attack_bottom, def->m_magic_attack_top, eAttributeType::Min_MagAttack,
         eAttributeType::Max_MagAttack);
    pair(def->m_dow_attack_bottom, def->m_dow_attack_top, eAttributeType::Min_TasAttack,
         eAttributeType::Max_TasAttack);
    one(def->m_phy_defence, eAttributeType::Phy_Defen);
    one(def->m_magic_defence, eAttributeType::Mag_Defen);
    one(def->m_hp, eAttributeType::Max_HP);
    one(def->m_hit, eAttributeType::Hit_Rate);
    one(def->m_miss, eAttributeType::Lose_Rata);
    one(def->m_crit, eAttributeType::CRI);
    one(def->m_crit_dodge, eAttributeType::Resist);
    one(def->m_ren_xin, eAttributeType::Tenacity);
    one(def->m_crit_damage, eAttributeType::CriticalHit);
    return map;
}

// Appends to listData without clearing it, so a caller that reuses a list must empty it first. An
// unknown id leaves the list untouched.
void UICimeliaDataMgr::GetListBaseAttribute(eCimeliaType type, std::int32_t cimeliaId,
                                            std::vector<std::string>& listData) {
    (void)type;
    const CimeliaDef* row = CimeliaDefManagerInstance::instance().GetDataByID(cimeliaId);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("cimeliaId == {0} is null!!!", cimeliaId),
                                  false);
        return;
    }
    const auto map = CimeliaAttribute(row);
    for (const auto& [attr, value] : map) {
        std::string text;
        if (CheckListAssemblyAttribute(attr, map, text)) {
            listData.push_back(text);
            continue;
        }
        // These ids are the upper ends already printed with 6, 8 and 10, so a line of their own
        // would show them twice.
        if (attr == 7 || attr == 9 || attr == 11)
            continue;
        listData.push_back(Format(GameHelpers::Language(302102013), attr, value));
    }
}

// Joins a lower end with the id that follows it: attribute 6 with entries 6 -> 12 and 7 -> 20
// formats 6, 12 and 20. A missing id counts as 0. For other attributes it returns false and leaves
// the text alone.
bool UICimeliaDataMgr::CheckListAssemblyAttribute(
    std::int32_t attr, const std::vector<std::pair<std::int32_t, std::int32_t>>& map, std::string& text) {
    if (attr != 6 && attr != 8 && attr != 10)
        return false;
    auto valueOf = [&](std::int32_t a) {
        for (const auto& [k, v] : map)
            if (k == a)
                return v;
        return 0;
    };
    text = Format(GameHelpers::Language(302102014), attr, valueOf(attr), valueOf(attr + 1));
    return true;
}

// Only the current rows are dropped; CurRow then returns null, and reminders are not recomputed
// until rows arrive again.
void UICimeliaDataMgr::Destroy() {
    CurCimeliaData.clear();
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("UICimeliaDataMgr.ReqMyCimeliaData", [] {
        UICimeliaDataMgr::instance().ReqMyCimeliaData(eCimeliaType::Cimelia);
    });
    WorldExitSteps::RoleReset().Register("UICimeliaDataMgr", [] {
        // The check keeps a role reset from creating the manager just to clear it.
        if (UICimeliaDataMgr::HasInstance())
            UICimeliaDataMgr::instance().Destroy();
    });
}

ORRIN_REGISTER {
    PlayerHooks::PropertyTreasure().Set(
        [](const PlayerHooks::Property& msg) { UICimeliaDataMgr::instance().GetMyCimeliaOwn(msg); });
    PlayerHooks::TreasureMoneyChanged().Set([](eCimeliaType type, std::int32_t value) {
        UICimeliaDataMgr::instance().SetMyCimeliaOwn(type, value);
    });
}

ORRIN_REGISTER {
    auto& own = UnitHooks::OwnStateChanged();
    own.Set(UnitProperty::Honor, [](std::int64_t value) {
        UICimeliaDataMgr::instance().SetMyCimeliaOwn(eCimeliaType::GoldBook, value);
    });
    // The four currencies follow the cimelia kinds' order.
    for (std::int32_t property :
         {UnitProperty::BloodJade, UnitProperty::Aegis, UnitProperty::Office, UnitProperty::DragonSpirit})
        own.Set(property, [property](std::int64_t value) {
            // The offset from BloodJade plus one gives the type: the third property, offset 2,
            // becomes type 3. This needs the four property values to be consecutive and in the
            // order of the types.
            UICimeliaDataMgr::instance().SetMyCimeliaOwn(
                static_cast<eCimeliaType>(property - UnitProperty::BloodJade + 1), value);
        });
}
