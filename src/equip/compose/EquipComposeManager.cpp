/*
 * Runs the client side of composing, from asking the server for the usable entries to sending one
 * compose request. The answer fills the tab and entry lists and opens the window; the two getters
 * then narrow those lists by tab, show type and career. SendGetComposeItem checks the offered
 * items by compose type, then either asks the player, shows a notice or sends. The request names
 * the entry and the bag positions of the items, so both depend on the lists and the bag as they
 * stand at that moment.
 */
#include "equip/compose/EquipComposeManager.h"

#include <algorithm>
#include <set>

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "equip/compose/UIEquipCompose.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

namespace {

using FloatingText::Message;

// A piece that is neither strengthened, god-cast nor inlaid: what a player expects a compose to use.
bool Plain(const Item& item) {
    // Either level above zero is enough to make the piece count as enhanced.
    if (item.Level() > 0 || item.GodCastLevel() > 0)
        return false;
    // A stone record with data id 0 is an empty slot, so a piece with slots but no stones is still
    // plain.
    for (const Stone_Item_Info& stone : item.GetStone_Item_Info())
        if (stone.strone_data_id != 0)
            return false;
    return true;
}

// The bag holds an equipment piece of that id passing the test.
template <class F>
bool BagHolds(std::int32_t itemId, F&& test) {
    // Slots can be empty, so the pointer is tested before the item is read.
    for (const auto& [slot, item] : GameHelpers::playerData().m_items.PackageItems())
        if (item && item->ItemType() == eItemType::EQUIP_ITEM && item->ItemID() == itemId && test(*item))
            return true;
    return false;
}

}  // namespace

void EquipComposeManager::RequestEquipComposeData() {
    ProtoNetWorkMessage::c2gs_receive_compose_data request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_receive_compose_data);
}

void EquipComposeManager::ReceiveComposeData(const ProtoNetWorkMessage::gs2c_receive_compose_data& data) {
    // Both lists are rebuilt from nothing, so entries missing from the new answer disappear.
    m_EcomposedefList.clear();
    m_ComposeSList.clear();
    std::vector<ProtoNetWorkMessage::compose_data> records(data.ids().begin(), data.ids().end());
    // Sorting by entry id also fixes the tab order: entries 12, 5 and 9 with tabs 2, 1 and 2
    // become 5, 9, 12, which gives tabs 1, 2.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.sid() < b.sid(); });
    std::set<std::int32_t> tabsMet;
    for (const ProtoNetWorkMessage::compose_data& record : records) {
        // Each tab id is looked up once, and an id without a definition adds no tab.
        if (tabsMet.insert(record.bid()).second)
            if (const EcomposeDef* tab = EcomposeDefManagerInstance::instance().GetDataByID(record.bid())) {
                // Only the first answer picks a default type; a later one keeps the tab the player
                // chose last.
                if (m_CurrentComposeType == ComposeType::None)
                    m_CurrentComposeType = static_cast<ComposeType>(tab->m_type);
                if (std::find(m_EcomposedefList.begin(), m_EcomposedefList.end(), tab) ==
                    m_EcomposedefList.end())
                    m_EcomposedefList.push_back(tab);
            }
        if (const Equip_composeDef* entry =
                Equip_composeDefManagerInstance::instance().GetDataByID(record.sid()))
            m_ComposeSList.push_back(entry);
    }
    // Without a tab there is nothing to select, so a message replaces the window.
    if (m_EcomposedefList.empty()) {
        Message(GameHelpers::Language(1011580));
        return;
    }
    // Closing comes first, as it would otherwise take the new window down too.
    UIManager::instance().CloseAllUI();
    UIManager::instance().OpenUI<UIEquipCompose>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

std::vector<const Equip_composeDef*> EquipComposeManager::GetShowListData(const EcomposeDef& tab) {
    m_CurrentComposeType = static_cast<ComposeType>(tab.m_type);
    // The flag works once: a preset show type survives this selection, and the next one starts
    // from the first show type again.
    if (!m_isFourPower)
        mCurrentShowType = 0;
    m_isFourPower = false;
    std::vector<const Equip_composeDef*> kept;
    std::set<std::int32_t> shown;
    for (const Equip_composeDef* entry : m_ComposeSList) {
        // The insert is tested last, so an entry of another kind can't use up a show type. With
        // show types 7, 7 and 9 in this tab, the first and third entries are kept and 7 becomes
        // current unless one was preset.
        if (entry->m_type != tab.m_type || entry->m_showtype == 0 || !shown.insert(entry->m_showtype).second)
            continue;
        kept.push_back(entry);
        if (mCurrentShowType == 0)
            mCurrentShowType = entry->m_showtype;
    }
    return kept;
}

std::vector<const Equip_composeDef*> EquipComposeManager::GetEquipComposeDataByShowType(
    std::int32_t showType, std::int32_t kind) const {
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    std::vector<const Equip_composeDef*> entries;
    // Career 0 in the table means the entry suits every career. The order by entry id is kept.
    for (const Equip_composeDef* entry : m_ComposeSList)
        if (entry->m_showtype == showType && entry->m_type == kind &&
            (entry->m_career == 0 || entry->m_career == career))
            entries.push_back(entry);
    return entries;
}

void EquipComposeManager::SendGetComposeItem(const Equip_composeDef& entry,
                                             const std::vector<std::shared_ptr<Item>>* items,
                                             std::int32_t needNum) {
    const auto type = static_cast<ComposeType>(entry.m_type);
    std::vector<std::int32_t> positions;
    bool enhancedUsed = false;
    // With null items the count checks are skipped and no positions are sent, but the currency and
    // bag checks further down still apply.
    if (items) {
        const auto tooFew = [&] { Message(GameHelpers::Language(1011664)); };
        // A negative count becomes 0 here, because the cast to an unsigned size would turn it into
        // a huge number.
        const std::size_t need = needNum > 0 ? static_cast<std::size_t>(needNum) : 0;
        std::vector<std::shared_ptr<Item>> given;
        for (const auto& item : *items)
            if (item)
                given.push_back(item);
        switch (type) {
            case ComposeType::EquipCompose: {
                if (given.size() < need)
                    return tooFew();
                // Plain pieces go first, so nothing strengthened or inlaid is used while a plain
                // piece would do; one that must be used is asked about first.
                std::stable_partition(given.begin(), given.end(),
                                      [](const auto& item) { return Plain(*item); });
                // The size check above ensures that this only shortens the list. With need 2, a
                // strengthened piece and two plain ones leave just the plain pair; a strengthened
                // and a plain one both stay, and the player is asked.
                given.resize(need);
                enhancedUsed =
                    std::any_of(given.begin(), given.end(), [](const auto& item) { return !Plain(*item); });
                break;
            }
            case ComposeType::ItemCompose: {
                // Stackable material is counted by units, not by stacks: 30 and 25 cover a need of
                // 50. The 64-bit sum leaves room for many large stacks.
                std::int64_t sum = 0;
                for (const auto& item : given)
                    sum += item->number();
                if (sum < needNum)
                    return tooFew();
                break;
            }
            case ComposeType::ItemSplit:
            case ComposeType::ChangeSex:
                // Here each item counts as one, whatever its stack size, and every offered item is
                // sent, not just the needed number.
                if (given.size() < need)
                    return tooFew();
                break;
            default:
                break;
        }
        for (const auto& item : given)
            positions.push_back(item->PackagePos());
    }
    // Only EquipCompose sets this flag, and the checks below concern other types, so returning
    // early skips none of them.
    if (enhancedUsed) {
        AskEnhancedPieces(entry.m_id, std::move(positions));
        return;
    }
    const std::vector<std::vector<std::int32_t>> consume = TableHelper::GetListIntArray(entry.m_consume);
    if (type == ComposeType::ChangeSex)
        for (const auto& cost : consume)
            if (cost.size() == 2 && GameHelpers::GetNumWithCurrencyType(cost[0]) < cost[1]) {
                UIHelper::ShowNoGold();
                return;
            }
    // Both emptiness tests must precede the reading of the first material id.
    if ((type == ComposeType::ItemCompose || type == ComposeType::ItemSplit) && !consume.empty() &&
        !consume.front().empty()) {
        const std::int32_t material = consume.front().front();
        // The whole bag is searched, not just the offered items, so one strengthened piece of this
        // id stops the request.
        if (BagHolds(material, [](const Item& item) { return item.Level() > 0; })) {
            TipHint(GameHelpers::Language(1011534));
            return;
        }
        // God-casting blocks a split only; an item compose goes on.
        if (type == ComposeType::ItemSplit &&
            BagHolds(material, [](const Item& item) { return item.GodCastLevel() > 0; })) {
            TipHint(GameHelpers::Language(8878614));
            return;
        }
    }
    SendCompose(entry.m_id, positions);
}

void EquipComposeManager::AskEnhancedPieces(std::int32_t entryId, std::vector<std::int32_t> positions) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    // The first callback just closes the hint, the second closes it and sends. The positions are
    // moved into the callback because it runs after this function has returned.
    hint->SetHint(HintType::Both | HintType::Text, kEnhancedPiecesText, GameHelpers::Language(70002), close,
                  GameHelpers::Language(70001), [entryId, positions = std::move(positions), close] {
                      close();
                      SendCompose(entryId, positions);
                  });
}

void EquipComposeManager::SendCompose(std::int32_t entryId, const std::vector<std::int32_t>& positions) {
    ProtoNetWorkMessage::c2gs_get_compose_item request;
    request.set_id(entryId);
    // Despite the field's name, these values are bag positions, not item ids.
    for (std::int32_t pos : positions)
        request.add_itemid(pos);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_compose_item);
}

void EquipComposeManager::TipHint(const std::string& text) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(HintType::Center | HintType::Text, text, GameHelpers::Language(70001), [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}

ORRIN_REGISTER {
    // The composer NPC's service.
    UnitHooks::NpcService().Set(43, [] { EquipComposeManager::instance().RequestEquipComposeData(); });
}
