/*
 * Reads the Fashion table into per-career lists of items, medals and wings, and keeps the choices
 * made among them. InitFashion walks the rows once, sorting them by row type, and then sets the
 * default choices; UpdateFashionInfo repeats only the medal part. Both clear their lists before
 * filling them, and both catch parse errors, so a bad cell is logged and the lists keep what was
 * added before it. Two registrations at the end tie the manager to role entry and to the player's
 * level.
 */
#include "growth/fashion/FashionManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "login/EnterGameSteps.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

namespace {

// A strict integer, or an error that ends the rebuild.
std::int32_t Number(std::string_view piece) {
    std::int32_t v = 0;
    if (!TableHelper::TryParseInt32(piece, v))
        throw std::invalid_argument("not a number: \"" + std::string(piece) + "\"");
    return v;
}

// An empty cell holds no entries.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the given text, so that text must outlive them. Neighbouring
    // separators yield an empty piece: "4,,6" gives "4", "" and "6".
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            break;
        // Steps over the separator; without the + 1 the next search would find the same one again
        // and never end.
        at = next + 1;
    }
    return parts;
}

// Makes one Item per id in the order of the cell. Unlike Wings, it does no table lookup and drops
// no id.
std::vector<std::shared_ptr<Item>> Items(std::string_view ids) {
    std::vector<std::shared_ptr<Item>> items;
    items.reserve(11);
    for (std::string_view id : Split(ids, ','))
        items.push_back(std::make_shared<Item>(Number(id)));
    return items;
}

// Keeps the order of the cell, so the front entry is the first id that has a row; InitFashion
// takes its default wing from there. The pointers refer to rows the table owns.
std::vector<const WingDef*> Wings(std::string_view ids) {
    std::vector<const WingDef*> wings;
    for (std::string_view id : Split(ids, ','))
        if (const WingDef* row = WingDefManagerInstance::instance().GetDataByID(Number(id)))
            wings.push_back(row);
    return wings;
}

}  // namespace

// The accessors accept an entry without a row and then return 0 or an empty string.
std::int32_t FashionInfo::type() const {
    return m_def ? m_def->m_type : 0;
}
std::int32_t FashionInfo::order() const {
    return m_def ? m_def->m_order : 0;
}
std::string FashionInfo::name() const {
    return m_def ? GameHelpers::Language(m_def->m_name) : std::string();
}
std::string FashionInfo::nameWarror() const {
    return m_def ? GameHelpers::Language(m_def->m_warriorName) : std::string();
}
std::string FashionInfo::nameMaster() const {
    return m_def ? GameHelpers::Language(m_def->m_masterName) : std::string();
}
std::string FashionInfo::nameTaoshi() const {
    return m_def ? GameHelpers::Language(m_def->m_taoistName) : std::string();
}
std::string FashionInfo::des() const {
    return m_def ? GameHelpers::Language(m_def->m_des) : std::string();
}

// Reads the row directly, so def must not be null here, although the base accessors allow it. The
// three names are looked up once and stored, while the accessors look them up on each call.
FashionEquipmentInfo::FashionEquipmentInfo(const FashionDef* def) : FashionInfo(def) {
    m_warriorname = nameWarror();
    m_mastername = nameMaster();
    m_taoistname = nameTaoshi();
    m_warriorEquipment = Items(def->m_warrior);
    m_masterEquipment = Items(def->m_master);
    m_taoistEquipment = Items(def->m_taoist);
}

FashionWingInfo::FashionWingInfo(const FashionDef* def) : FashionInfo(def) {
    m_warriorWing = Wings(def->m_warrior);
    m_masterWing = Wings(def->m_master);
    m_taoistWing = Wings(def->m_taoist);
}

FashionManager::FashionManager() {
    m_career = 1;
    m_sex = 1;
    InitFashion();
}

// Entries look like "id,from,to;id,from,to". Each medal joins the list of the given career, but
// only the player's own career can change the chosen medal. The upper bound is exclusive: with
// "501,10,20", level 10 matches and level 20 does not. If several bands match, the last one with
// an item row wins.
void FashionManager::AddMedals(std::int32_t career, std::string_view entries) {
    std::vector<std::shared_ptr<Item>>& medals = career == 1   ? m_warriorMedal
                                                 : career == 2 ? m_masterMedal
                                                               : m_taoistMedal;
    const GamePlayerInfo& player = GameHelpers::playerInfo();
    const std::int32_t level = GameHelpers::level();
    for (std::string_view entry : Split(entries, ';')) {
        const std::vector<std::string_view> parts = Split(entry, ',');
        const std::int32_t itemId = Number(parts[0]);
        medals.push_back(std::make_shared<Item>(itemId));
        if (player.m_career != career)
            continue;
        if (parts.size() < 3)
            throw std::invalid_argument("medal entry without its level band: \"" + std::string(entry) + "\"");
        if (Number(parts[1]) <= level && level < Number(parts[2]))
            if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(itemId))
                m_selectMedal = row->m_quality;
    }
}

void FashionManager::InitFashion() {
    try {
        m_strongLevel.clear();
        m_warriorMedal.clear();
        m_masterMedal.clear();
        m_taoistMedal.clear();
        m_fashion.clear();
        // Must come before the loop, because AddMedals sets the choice while the rows are read.
        m_selectMedal = 0;
        const std::int32_t playerSex = GameHelpers::playerInfo().m_sex;
        m_sex = playerSex;
        std::shared_ptr<FashionWingInfo> lastWing;
        for (const auto& [id, row] : FashionDefManagerInstance::instance().data()) {
            switch (row.m_type) {
                case 1:
                    // Only equipment looks are filtered by sex; wing rows are added for both.
                    if (row.m_sex == playerSex)
                        m_fashion.push_back(std::make_shared<FashionEquipmentInfo>(&row));
                    break;
                case 2:
                    // Strengthen levels are shared by the careers, so only the warrior cell is
                    // read.
                    for (std::string_view level : Split(row.m_warrior, ','))
                        m_strongLevel.push_back(Number(level));
                    break;
                case 3:
                    AddMedals(1, row.m_warrior);
                    AddMedals(2, row.m_master);
                    AddMedals(3, row.m_taoist);
                    break;
                case 4:
                    lastWing = std::make_shared<FashionWingInfo>(&row);
                    m_fashion.push_back(lastWing);
                    break;
                default:
                    break;
            }
        }
        // The default wing below comes from the warrior list of the last wing row, which matches
        // this career. The default strengthen level is the last one read. An error in the loop
        // skips all of these defaults.
        m_career = 1;
        m_selectStrongLevel = m_strongLevel.empty() ? 0 : m_strongLevel.back();
        if (lastWing)
            m_selectWing = lastWing->m_warriorWing.empty() ? 0 : lastWing->m_warriorWing.front()->m_quality;
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  std::string("FashionManager.InitFashion: ") + e.what());
    }
}

// Leaves looks, wings and their choices alone. The medal choice is not cleared first, so it stays
// as it was when no band holds the new level.
void FashionManager::UpdateFashionInfo() {
    try {
        m_warriorMedal.clear();
        m_masterMedal.clear();
        m_taoistMedal.clear();
        for (const auto& [id, row] : FashionDefManagerInstance::instance().data()) {
            if (row.m_type != 3)
                continue;
            AddMedals(1, row.m_warrior);
            AddMedals(2, row.m_master);
            AddMedals(3, row.m_taoist);
        }
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  std::string("FashionManager.UpdateFashionInfo: ") + e.what());
    }
}

// The constructor reads the player's sex, career and level, so the old manager is dropped and a
// new one made as the first requests go out.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("FashionManager", [] { EnterGameSteps::Forget<FashionManager>(); });
    EnterGameSteps::FirstRequests().Register("FashionManager", [] {
        EnterGameSteps::Forget<FashionManager>();
        FashionManager::instance();
    });
}

// The value passed in is ignored, as AddMedals asks for the level itself.
ORRIN_REGISTER {
    UnitHooks::OwnStateChanged().Set(UnitProperty::Level,
                                     [](std::int64_t) { FashionManager::instance().UpdateFashionInfo(); });
}
