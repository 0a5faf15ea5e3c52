// The cached global values, the constants table and the cell decoders of the helper object.
#include <algorithm>
#include <stdexcept>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"

namespace {

// Text that is no number counts as 0 and keeps its place, so the positions of the later values in
// a band do not shift.
std::int32_t Lenient(std::string_view piece) {
    std::int32_t v = 0;
    return TableHelper::TryParseInt32(piece, v) ? v : 0;
}

const ConstDefineDef* Const(eConstDefine type) {
    return ConstDefineDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(type));
}

}  // namespace

// A missing row and a stored 0 look the same to the caller. The cached ids below rely on this,
// since 0 is their mark for not loaded.
std::int32_t GameHelpers::GetConstInt(eConstDefine type) {
    const ConstDefineDef* row = Const(type);
    return row ? row->m_value_int : 0;
}

std::string GameHelpers::GetConstString(eConstDefine type) {
    const ConstDefineDef* row = Const(type);
    return row ? row->m_value_string : std::string{};
}

std::string GameHelpers::GetConstDesc(eConstDefine type) {
    const ConstDefineDef* row = Const(type);
    return row ? row->m_desc : std::string{};
}

std::optional<std::vector<std::string>> GameHelpers::GetConstStringList(eConstDefine type) {
    const ConstDefineDef* row = Const(type);
    // No row gives nullopt, which lets callers tell a missing constant from one whose list is
    // there.
    if (!row)
        return std::nullopt;
    return NormalDecode(row->m_value_list);
}

std::optional<std::vector<std::string>> GameHelpers::GetConstStringArray(eConstDefine type) {
    return GetConstStringList(type);
}

std::optional<std::vector<std::int32_t>> GameHelpers::GetConstIntList(eConstDefine type) {
    const ConstDefineDef* row = Const(type);
    if (!row)
        return std::nullopt;
    std::vector<std::int32_t> values;
    for (std::string_view part : SplitCellAny(row->m_value_list, ";")) {
        std::int32_t v = 0;
        // Pieces that are no number are left out rather than read as 0, so "5;x;7" gives 5 and 7,
        // and an index in the result need not match the place in the cell.
        if (TableHelper::TryParseInt32(part, v))
            values.push_back(v);
    }
    return values;
}

const GlobalVariableDef* GameHelpers::globalVariable() {
    return GlobalVariableDefManagerInstance::instance().GetDataByID(1);
}

OfflineExpDef GameHelpers::offlineExp() {
    const OfflineExpDef* row = OfflineExpDefManagerInstance::instance().GetDataByID(1);
    // The row is returned by value, and a missing one becomes a default object, so callers need no
    // null test.
    return row ? *row : OfflineExpDef{};
}

// Fills all cached values in one go and may run many times, because each getter calls it while its
// own value is not loaded. Lists are replaced on each run, so iterators into them must not be kept
// across a call to another getter.
void GameHelpers::InitHelpers() {
    // The bands are appended one by one, so without this a second run would double them. "1,2;3,4"
    // becomes two bands, {1,2} and {3,4}.
    mPkValueInterval.clear();
    if (const GlobalVariableDef* g = globalVariable()) {
        for (std::string_view band : SplitCellAny(g->m_pk, ";")) {
            std::vector<std::int32_t> values;
            for (std::string_view piece : SplitCellAny(band, ","))
                values.push_back(Lenient(piece));
            mPkValueInterval.push_back(std::move(values));
        }
        std::vector<std::string> contacts;
        for (std::string_view piece : SplitCellAny(g->m_contact_number, ","))
            contacts.emplace_back(piece);
        m_contactIDs = std::move(contacts);
        std::vector<std::int32_t> gold, lv;
        for (std::string_view piece : SplitCellAny(g->m_openGridGold, ";"))
            gold.push_back(StrictInt32(piece));
        for (std::string_view piece : SplitCellAny(g->m_openGridlevel, ";"))
            lv.push_back(StrictInt32(piece));
        // Both lists are stored only after both cells have been read, so the gold and level values
        // come from the same pass.
        m_openBagGold = std::move(gold);
        m_openBagLv = std::move(lv);
    }
    // Ids that are already set are kept on later runs; only a 0 is looked up again.
    if (carriagetaskid == 0)
        carriagetaskid = GetConstInt(eConstDefine::CarriageTaskID);
    if (relivewangtaskid == 0 || relivewangnpcid == 0) {
        const std::vector<std::string> parts = NormalDecode(GetConstString(eConstDefine::ReliveWangIDs));
        // Both ids come from one text, task first and npc second. With fewer than two parts
        // neither is touched, so they stay 0 and are tried again on the next call.
        if (parts.size() >= 2) {
            relivewangtaskid = Lenient(parts[0]);
            relivewangnpcid = Lenient(parts[1]);
        }
    }
    // The same constant is read a second time, now through its integer column, for the copy's npc.
    if (relivewangcopynpcid == 0)
        relivewangcopynpcid = GetConstInt(eConstDefine::ReliveWangIDs);
    std::vector<std::int32_t> monsters;
    for (std::int32_t id : TableHelper::GetIntArray(GetConstString(eConstDefine::MonsterHeadShow), ","))
        if (id != 0)
            monsters.push_back(id);
    // Set even when no id was found and outside the test for the global row, which is why
    // MonsterList can read it without a check.
    m_MonsterList = std::move(monsters);
}

const std::vector<std::int32_t>& GameHelpers::openBagGold() {
    // Loaded on first use. Without the global row the list stays unset, each call tries again, and
    // the shared empty list keeps the returned reference valid.
    if (!m_openBagGold)
        InitHelpers();
    static const std::vector<std::int32_t> none;
    return m_openBagGold ? *m_openBagGold : none;
}

const std::vector<std::int32_t>& GameHelpers::openBagLv() {
    if (!m_openBagLv)
        InitHelpers();
    static const std::vector<std::int32_t> none;
    return m_openBagLv ? *m_openBagLv : none;
}

const std::vector<std::vector<std::int32_t>>& GameHelpers::PkValueInterval() {
    // This list has no separate unset state, so being empty is itself the sign that it still has
    // to be loaded.
    if (mPkValueInterval.empty())
        InitHelpers();
    return mPkValueInterval;
}

const std::vector<std::string>& GameHelpers::ContactIDs() {
    if (!m_contactIDs)
        InitHelpers();
    static const std::vector<std::string> none;
    return m_contactIDs ? *m_contactIDs : none;
}

std::int32_t GameHelpers::CarriageTaskID() {
    // As long as the table gives 0, each call runs the whole load again; a stored id ends that.
    if (carriagetaskid == 0)
        InitHelpers();
    return carriagetaskid;
}

std::int32_t GameHelpers::ReliveWangTaskID() {
    if (relivewangtaskid == 0)
        InitHelpers();
    return relivewangtaskid;
}

std::int32_t GameHelpers::ReliveWangNpcID() {
    if (relivewangnpcid == 0)
        InitHelpers();
    return relivewangnpcid;
}

std::int32_t GameHelpers::ReliveWangCopyNpcID() {
    if (relivewangcopynpcid == 0)
        InitHelpers();
    return relivewangcopynpcid;
}

const std::vector<std::int32_t>& GameHelpers::MonsterList() {
    if (!m_MonsterList)
        InitHelpers();
    return *m_MonsterList;
}

// Turns "3,10;4,20" into the pairs (3,10) and (4,20) in the order of the text. Unreadable parts
// are passed over, while a missing value or a repeated service throws, so callers must be ready
// for an exception.
NpcServiceList GameHelpers::DecodeToNpcServices(std::string_view text) const {
    NpcServiceList services;
    for (std::string_view part : SplitCellAny(text, ";")) {
        const auto pieces = SplitCellAny(part, ",");
        std::int32_t service = 0;
        // The range keeps the later cast to one byte exact; 256 would otherwise turn into service
        // 0. This test comes first, so a part with a bad service is skipped even if it has no
        // value.
        if (!TableHelper::TryParseInt32(pieces[0], service) || service < 0 || service > 255)
            continue;
        if (pieces.size() < 2)
            throw std::invalid_argument("NPC service without a value: \"" + std::string(part) + "\"");
        std::int32_t value = 0;
        if (!TableHelper::TryParseInt32(pieces[1], value))
            continue;
        // Only services already stored count as known, so one skipped for an unreadable value may
        // appear again later.
        for (const auto& [known, unused] : services)
            if (known == service)
                throw std::invalid_argument("NPC service repeated: " + std::to_string(service));
        services.emplace_back(static_cast<std::uint8_t>(service), value);
    }
    return services;
}

void GameHelpers::GetDicBaseAttribute(std::string_view text, std::map<int, int>& attributes) const {
    for (std::string_view part : SplitCellAny(text, ";")) {
        const auto pieces = SplitCellAny(part, ",");
        if (pieces.size() < 2)
            continue;
        // Adds to the map the caller passes in without clearing it. A later part replaces an
        // earlier one with the same key, so "1,5;1,8" leaves 8 under key 1.
        attributes[StrictInt32(pieces[0])] = StrictInt32(pieces[1]);
    }
}

bool GameHelpers::GetIsEliteMonster(std::int32_t id) {
    const auto& list = instance().MonsterList();
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool GameHelpers::GetIsMapOrDropItmeShowBoss(const MonsterPropertyDef& def) {
    const std::int32_t t = def.m_monster_type;
    // These types are accepted at once; any other monster still qualifies if its own id, not its
    // type, is in the configured head list.
    if (t == 4 || t == 6 || t == 11 || t == 24 || t == 26)
        return true;
    return GetIsEliteMonster(def.m_id);
}
