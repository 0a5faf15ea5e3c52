/*
 * Stores the suit records the server sends and derives from them the summed attributes, their
 * display lines and the red-dot flag. Each record becomes a shared EquipSuitInfos in the full map,
 * and the same object also enters the visible map if its definition exists and the player's level
 * is high enough. Rebuild then works in a fixed order: sum, lines made from the sum, flag, and
 * last the red dots.
 */
#include "equip/suits/UIEquipHandbookDataMgr.h"

#include <string_view>

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// The "id,value" entries of an attribute cell; an entry of fewer than two numbers is skipped.
template <class F>
void ForEachAttribute(std::string_view text, F&& f) {
    std::size_t at = 0;
    // For "6,100;7,150" this calls f(6, 100), then f(7, 150). Running up to and including size()
    // lets a trailing ";" yield one empty entry, which is skipped for want of a comma.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(';', at), text.size());
        const std::string_view entry = text.substr(at, end - at);
        const std::size_t comma = entry.find(',');
        std::int32_t id = 0;
        std::int32_t value = 0;
        if (comma != std::string_view::npos) {
            // Anything after a second comma is ignored: "6,100,5" gives id 6 and value 100.
            const std::string_view rest = entry.substr(comma + 1);
            if (TableHelper::TryParseInt32(entry.substr(0, comma), id) &&
                TableHelper::TryParseInt32(rest.substr(0, rest.find(',')), value))
                f(id, value);
        }
        at = end + 1;
    }
}

// The display lines of an attribute map in its own order: each min/max attack pair is one line at
// the place of its min id; the max ids give no line of their own.
void AppendLines(const OrderedMap<std::int32_t, std::int32_t>& attributes, std::vector<std::string>& lines) {
    const GameHelpers& helpers = GameHelpers::instance();
    const auto valueOf = [&](std::int32_t key) {
        const std::int32_t* value = attributes.Find(key);
        // A min id whose max is missing is shown with a max of 0.
        return value ? *value : 0;
    };
    // With 6 at 100 and 7 at 150 this makes one line holding both numbers. A 7 without a 6 makes
    // no line at all.
    for (const auto& [key, value] : attributes) {
        if (key == 6 || key == 8 || key == 10)
            lines.push_back(Format(GameHelpers::Language(302102014), helpers.GetAttributeStringByType(key),
                                   value, valueOf(key + 1)));
        else if (key != 7 && key != 9 && key != 11)
            lines.push_back(
                Format(GameHelpers::Language(302102013), helpers.GetAttributeStringByType(key), value));
    }
}

}  // namespace

EquipSuitInfos::EquipSuitInfos(const ProtoNetWorkMessage::equip_suit_infos& record) {
    m_Id = record.id();
    m_State = record.state();
    m_count = 0;
    for (const ProtoNetWorkMessage::suit_equip_info& piece : record.data()) {
        m_equipInfo = SuitEquipInfo{piece.id(), piece.have_select() != 0};
        m_Data.Set(piece.id(), m_equipInfo);
        if (piece.have_select() == 1)
            ++m_count;
    }
    m_HaveCollect = m_count;
    m_Def = EquipCollectionDefManagerInstance::instance().GetDataByID(m_Id);
    // A suit unknown to the table needs 0 pieces, but SetMyEquipSuitData keeps it out of the
    // visible map.
    m_NeedCollsct = m_Def ? m_Def->m_totalnum : 0;
}

void UIEquipHandbookDataMgr::ReqEquipSuitData() {
    // The derived sum and lines go together with the maps they came from; the reply fills them
    // again through SetEquipSuitAllData.
    m_MyEquipSuitData.Clear();
    m_EquipSuitAllData.Clear();
    m_AllAttribute.Clear();
    m_AllShowAttribute.clear();
    const ProtoNetWorkMessage::c2gs_equip_suit_infos request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_suit_infos);
}

std::shared_ptr<EquipSuitInfos> UIEquipHandbookDataMgr::SetEquipSuitInfos(
    const ProtoNetWorkMessage::equip_suit_infos& record) {
    auto suit = std::make_shared<EquipSuitInfos>(record);
    // A new record replaces the old object rather than changing it, so whoever still holds the
    // earlier pointer keeps seeing the earlier state.
    m_EquipSuitAllData.Set(suit->m_Id, suit);
    return suit;
}

void UIEquipHandbookDataMgr::SetMyEquipSuitData(const std::shared_ptr<EquipSuitInfos>& suit) {
    // The level is compared when the record arrives; a suit with a minimum of 30 is taken at level
    // 30 exactly.
    if (suit->m_Def && GameHelpers::level() >= suit->m_Def->m_minlevle)
        m_MyEquipSuitData.Set(suit->m_Id, suit);
}

void UIEquipHandbookDataMgr::GetAddAttribute(const EquipSuitInfos& suit,
                                             OrderedMap<std::int32_t, std::int32_t>& sum) {
    if (!suit.m_Def)
        return;
    const bool active = suit.m_State == static_cast<std::int32_t>(EquipSuitState::HaveActivate);
    ForEachAttribute(suit.m_Def->m_attributes_points, [&](std::int32_t id, std::int32_t value) {
        std::int32_t* have = sum.Find(id);
        // A suit not yet activated still enters its attribute with 0, so the line appears in the
        // total. With "1,50" active and "1,30" still collecting, id 1 sums to 50; once both are
        // active it is 80.
        if (!have)
            sum.Set(id, active ? value : 0);
        else if (active)
            *have = static_cast<std::int32_t>(static_cast<std::int64_t>(*have) + value);
    });
}

void UIEquipHandbookDataMgr::GetAllAttribute() {
    // Summed from scratch, since a replaced record would otherwise be counted on top of its former
    // self.
    m_AllAttribute.Clear();
    for (const auto& [id, suit] : m_MyEquipSuitData)
        GetAddAttribute(*suit, m_AllAttribute);
}

void UIEquipHandbookDataMgr::GetAllShowAttribute() {
    m_AllShowAttribute.clear();
    AppendLines(m_AllAttribute, m_AllShowAttribute);
}

bool UIEquipHandbookDataMgr::HaveRed() const {
    for (const auto& [id, suit] : m_MyEquipSuitData)
        if (suit->m_State == static_cast<std::int32_t>(EquipSuitState::CanActivate))
            return true;
    return false;
}

void UIEquipHandbookDataMgr::Rebuild() {
    GetAllAttribute();
    GetAllShowAttribute();
    m_IsRed = HaveRed();
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    // The dots are refreshed only after m_IsRed holds its new value.
    dots.UpdateRedDot(RedDot::ZRedDotEnum::EquipHandbookFun);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::Achieve);
}

void UIEquipHandbookDataMgr::SetEquipSuitAllData(const ProtoNetWorkMessage::equip_suit_infos& record) {
    SetMyEquipSuitData(SetEquipSuitInfos(record));
    Rebuild();
}

void UIEquipHandbookDataMgr::SetEquipSuitAllData(
    const std::vector<const ProtoNetWorkMessage::equip_suit_infos*>& records) {
    for (const ProtoNetWorkMessage::equip_suit_infos* record : records)
        if (record)
            SetMyEquipSuitData(SetEquipSuitInfos(*record));
    // An empty batch leaves the sum, the lines, the flag and the dots untouched.
    if (!records.empty())
        Rebuild();
}

void UIEquipHandbookDataMgr::GetSuitEquipAttribute(const std::string& attributes,
                                                   std::vector<std::string>& lines) const {
    OrderedMap<std::int32_t, std::int32_t> own;
    // A repeated id takes the later value.
    ForEachAttribute(attributes, [&](std::int32_t id, std::int32_t value) { own.Set(id, value); });
    // Appends to the caller's list without clearing it first.
    AppendLines(own, lines);
}

// Puts the suit request among the first ones made on entering the game, so the records do not wait
// for the window to open.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("UIEquipHandbookDataMgr.ReqEquipSuitData",
                                             [] { UIEquipHandbookDataMgr::instance().ReqEquipSuitData(); });
}
