/*
 * Lists the samsara pieces that a material can make and sends the request to make one. The window
 * gathers the table rows with a non-empty m_compose, grows its pool of row widgets to fit and
 * passes an id to each live widget it needs. The row widget then works out the cost, compares it
 * with the bag and remembers whether the piece is affordable. A click relies on that remembered
 * answer, so FreshData has to run again, through the SamsaraEquipCompouseFresh event, once the bag
 * has changed.
 */
#include "growth/samsara/SamsaraEquipCompouseWnd.h"

#include <algorithm>
#include <string>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SamsaraEquipCompouseItem> SamsaraEquipCompouseItem::s_class =
    Engine::ClassInfo<SamsaraEquipCompouseItem>("SamsaraEquipCompouseItem")
        .Field("m_title", &SamsaraEquipCompouseItem::m_title)
        .Field("m_needCount", &SamsaraEquipCompouseItem::m_needCount)
        .Field("m_cost", &SamsaraEquipCompouseItem::m_cost)
        .Field("m_award", &SamsaraEquipCompouseItem::m_award)
        .Method("OnClickHeCheng", &SamsaraEquipCompouseItem::OnClickHeCheng);

const Engine::ClassInfo<SamsaraEquipCompouseWnd> SamsaraEquipCompouseWnd::s_class =
    Engine::ClassInfo<SamsaraEquipCompouseWnd>("SamsaraEquipCompouseWnd")
        .Field("m_showList", &SamsaraEquipCompouseWnd::m_showList)
        .Field("m_showScroll", &SamsaraEquipCompouseWnd::m_showScroll)
        .Field("m_showGrid", &SamsaraEquipCompouseWnd::m_showGrid)
        .Method("OnClickClose", &SamsaraEquipCompouseWnd::OnClickClose);

namespace {

// v starts at 0, so text that TryParseInt32 rejects without writing a result counts as 0.
std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

}  // namespace

void SamsaraEquipCompouseItem::InitData(std::int32_t id) {
    sceneObject()->set_active(true);
    m_def = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(id);
    m_itemDef = ItemDefManagerInstance::instance().GetDataByID(id);
    // Cleared before the early return below, so a reused row whose id has no piece definition
    // can't keep the previous piece's answer.
    canCompouse = false;
    if (Engine::UI::Label* title = m_title.Get())
        title->set_text(m_itemDef ? Format(GameHelpers::GetColorFormatByQuality(m_itemDef->m_quality),
                                           std::string(m_itemDef->m_name))
                                  : std::string());
    if (Prop* award = m_award.Get())
        award->Set(PropData(id, 1, false));
    if (!m_def)
        return;
    // The cell holds material, count and bound flag: "3001,5,1" asks for five of 3001, and with
    // three in the bag the label reads 3/5 and canCompouse stays false. A missing count becomes 0,
    // which an empty bag already meets. The flag changes the displayed cost but plays no part in
    // the count. FreshData passes ids whose m_compose has text, which the read of parts[0] relies
    // on.
    const auto parts = SplitCell(m_def->m_compose, ',');
    const std::int32_t material = Int(parts[0]);
    const std::int32_t need = parts.size() > 1 ? Int(parts[1]) : 0;
    const bool bound = parts.size() > 2 && Int(parts[2]) == 1;
    if (Prop* cost = m_cost.Get())
        cost->Set(PropData(material, need, bound));
    m_have = GameHelpers::playerData().m_items.GetPackageIDItemNum(material);
    canCompouse = m_have >= need;
    if (Engine::UI::Label* count = m_needCount.Get())
        count->set_text(Format(canCompouse ? "[63e74e]{0}/{1}[-]" : "[e5223e]{0}/{1}[-]", m_have, need));
}

void SamsaraEquipCompouseItem::OnClickHeCheng() {
    if (!canCompouse) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1010798));
        return;
    }
    // The product needs a free bag slot, tested after the material so that a shortage of material
    // is the message shown first.
    if (GameHelpers::playerData().GetNullBoxCount() <= 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    if (m_def)
        SamsaraMgr::instance().ReqCompouse(m_def->m_id);
}

// The flag keeps a reopened window from subscribing twice. The subscription lasts until OnDestroy,
// so a closed window still refreshes its rows.
void SamsaraEquipCompouseWnd::OnEnable() {
    if (m_listening)
        return;
    m_listening = true;
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipCompouseFresh, this,
                              &SamsaraEquipCompouseWnd::FreshData);
}

void SamsaraEquipCompouseWnd::OnDestroy() {
    if (m_listening)
        UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipCompouseFresh, this,
                                     &SamsaraEquipCompouseWnd::FreshData);
}

void SamsaraEquipCompouseWnd::InitData() {
    sceneObject()->set_active(true);
    // Rows must be created and switched on or off before the grid places them and the scroll view
    // returns to its start. The event runs FreshData alone, which leaves the scroll position as it
    // was.
    FreshData();
    if (Engine::UI::Grid* grid = m_showGrid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_showScroll.Get())
        scroll->ResetPosition();
}

void SamsaraEquipCompouseWnd::FreshData() {
    m_rows.clear();
    for (const auto& [key, row] : SamsaraEquipmentDefManagerInstance::instance().data())
        if (!std::string_view(row.m_compose).empty())
            m_rows.push_back(&row);
    // Sorting by id makes the row order independent of how the table iterates. m_rows points at
    // rows owned by the table.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const auto* a, const auto* b) { return a->m_id < b->m_id; });
    // The first widget is the template for clones, so an empty list or a dead first entry ends the
    // growth, as does a failed clone, which would otherwise loop forever.
    while (m_showList.size() < m_rows.size() && !m_showList.empty() && m_showList[0].Get()) {
        SamsaraEquipCompouseItem* clone = UICommon::UICommonMethod::CreateNewComponent(m_showList[0].Get());
        if (!clone)
            break;
        m_showList.emplace_back(clone);
    }
    for (std::size_t i = 0; i < m_showList.size(); ++i) {
        SamsaraEquipCompouseItem* row = m_showList[i].Get();
        if (!row)
            continue;
        if (i < m_rows.size())
            row->InitData(m_rows[i]->m_id);
        else
            row->sceneObject()->set_active(false);
    }
}

void SamsaraEquipCompouseWnd::OnClickClose() {
    sceneObject()->set_active(false);
}
