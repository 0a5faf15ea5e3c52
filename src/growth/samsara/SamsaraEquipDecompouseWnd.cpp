/*
 * Lets the player pick samsara pieces from the bag, previews the combined materials they give back
 * and sends the request to break them down. The selection lives in SamsaraMgr, not in the window:
 * taps and the check box change it there, and FreshData then redraws the bag cells, the chosen
 * cells and the rewards from it. That pass also rebuilds m_PropDic, which the final button uses
 * for its bag space test, so FreshData must follow every change to the selection.
 */
#include "growth/samsara/SamsaraEquipDecompouseWnd.h"

#include <algorithm>
#include <string>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// isInbag and isJinJie are registered alongside the widgets; the code here just reads them, to
// decide what a tap on the cell does.
const Engine::ClassInfo<SamsaraEquipDecompouseItem> SamsaraEquipDecompouseItem::s_class =
    Engine::ClassInfo<SamsaraEquipDecompouseItem>("SamsaraEquipDecompouseItem")
        .Field("m_icon", &SamsaraEquipDecompouseItem::m_icon)
        .Field("m_num", &SamsaraEquipDecompouseItem::m_num)
        .Field("m_qua", &SamsaraEquipDecompouseItem::m_qua)
        .Field("m_mark", &SamsaraEquipDecompouseItem::m_mark)
        .Field("m_mask", &SamsaraEquipDecompouseItem::m_mask)
        .Field("isInbag", &SamsaraEquipDecompouseItem::isInbag)
        .Field("isJinJie", &SamsaraEquipDecompouseItem::isJinJie)
        .Method("ItemCallBackHandler", &SamsaraEquipDecompouseItem::ItemCallBackHandler);

const Engine::ClassInfo<SamsaraEquipDecompouseWnd> SamsaraEquipDecompouseWnd::s_class =
    Engine::ClassInfo<SamsaraEquipDecompouseWnd>("SamsaraEquipDecompouseWnd")
        .Field("mEquipItemList", &SamsaraEquipDecompouseWnd::mEquipItemList)
        .Field("mSelectItemList", &SamsaraEquipDecompouseWnd::mSelectItemList)
        .Field("EquipScrollView", &SamsaraEquipDecompouseWnd::EquipScrollView)
        .Field("EquipGrid", &SamsaraEquipDecompouseWnd::EquipGrid)
        .Field("m_rewardList", &SamsaraEquipDecompouseWnd::m_rewardList)
        .Field("m_check", &SamsaraEquipDecompouseWnd::m_check)
        .Field("m_empty", &SamsaraEquipDecompouseWnd::m_empty)
        .Method("OnClickCheck", &SamsaraEquipDecompouseWnd::OnClickCheck)
        .Method("ClickClose", &SamsaraEquipDecompouseWnd::ClickClose)
        .Method("OnClickFenJie", &SamsaraEquipDecompouseWnd::OnClickFenJie);

namespace {

using WidgetSet::SetActive;

std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

// The item is handed over after the panel has opened; if OpenUI gives no panel, the tap has no
// effect.
void OpenTips(eShowGoodTipsType type, const std::shared_ptr<Item>& item) {
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(type, item, false);
}

}  // namespace

void SamsaraEquipDecompouseItem::SetData(const std::shared_ptr<Item>& item) {
    sceneObject()->set_active(true);
    m_CurrentItem = item;
    if (!item)
        return;
    // The cell may have been blank before, and RemoveData turns its collider off, so it has to be
    // turned on again for taps to arrive.
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->set_enabled(true);
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(std::to_string(item->number()));
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(item->Icon());
    if (Engine::UI::Sprite* qua = m_qua.Get())
        qua->set_spriteName(GameHelpers::instance().GetQualityIconName(item->Quality()));
    const SamsaraMgr& mgr = SamsaraMgr::instance();
    SetActive(m_mark, mgr.isShowMark(item->ItemID()));
    SetActive(m_mask, mgr.isShowMask(item->ItemID(), item->UseLevel()));
}

// Blanks the cell but keeps it visible as an empty frame, unlike Hide, which takes it out of view.
// Both drop m_CurrentItem, so OnClickCheck passes over the cell.
void SamsaraEquipDecompouseItem::RemoveData() {
    sceneObject()->set_active(true);
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName("");
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
    if (Engine::UI::Sprite* qua = m_qua.Get())
        qua->set_spriteName("");
    SetActive(m_mark, false);
    SetActive(m_mask, false);
    m_CurrentItem.reset();
    // An empty cell holds nothing to tap.
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->set_enabled(false);
}

void SamsaraEquipDecompouseItem::Hide() {
    sceneObject()->set_active(false);
    m_CurrentItem.reset();
}

SamsaraEquipDecompouseItem* SamsaraEquipDecompouseItem::CreateEquipItem() {
    return UICommon::UICommonMethod::CreateNewComponent(this);
}

// One handler serves three kinds of cell. isJinJie is tested first and wins over isInbag; both
// open a tip with their own type. A cell with neither flag stands for a chosen piece, and tapping
// it takes the piece out of the selection.
void SamsaraEquipDecompouseItem::ItemCallBackHandler() {
    if (!m_CurrentItem)
        return;
    if (isJinJie) {
        OpenTips(eShowGoodTipsType::SHOW_LunHuiEQUIPTAKEINJinHua, m_CurrentItem);
        return;
    }
    if (isInbag) {
        OpenTips(eShowGoodTipsType::SHOW_LunHuiEQUIPTAKEINFENJIE, m_CurrentItem);
        return;
    }
    auto& selection = SamsaraMgr::instance().SelectItemList();
    // Compares shared pointers, not ids. It matches because FreshData filled the cell from this
    // same list.
    const auto it = std::find(selection.begin(), selection.end(), m_CurrentItem);
    if (it == selection.end())
        return;
    selection.erase(it);
    // The event brings FreshData round to return the piece to the bag cells and recompute the
    // rewards.
    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipDecompouseFresh);
}

// Pads the bag view to at least 20 cells and beyond that to full rows of four: 20 pieces give 20
// cells, 21 give (21 + 3) / 4 * 4 = 24, and 24 stay at 24.
std::size_t SamsaraEquipDecompouseWnd::GridSize(std::size_t pieces) {
    return pieces <= 20 ? 20 : (pieces + 3) / 4 * 4;
}

// The reset comes before the guard, so it happens on each enable, while the two subscriptions are
// made once and kept until OnDestroy.
void SamsaraEquipDecompouseWnd::OnEnable() {
    SetActive(m_check, false);
    SamsaraMgr::instance().SelectItemList().clear();
    if (m_listening)
        return;
    m_listening = true;
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipDecompouseFresh, this,
                              &SamsaraEquipDecompouseWnd::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipDecompouseHideCheck, this,
                              &SamsaraEquipDecompouseWnd::HideCheck);
}

void SamsaraEquipDecompouseWnd::OnDestroy() {
    if (!m_listening)
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipDecompouseFresh, this,
                                 &SamsaraEquipDecompouseWnd::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipDecompouseHideCheck, this,
                                 &SamsaraEquipDecompouseWnd::HideCheck);
}

void SamsaraEquipDecompouseWnd::InitData() {
    sceneObject()->set_active(true);
    SetActive(m_check, false);
    // Cleared here as well as in OnEnable, so a call on a window that is already open also starts
    // with nothing chosen. It must precede FreshData, which draws from the selection.
    SamsaraMgr::instance().SelectItemList().clear();
    FreshData();
}

// Despite the name, this appends to m_list the pieces that are not selected, so a chosen piece
// leaves the bag view. It matches on ID(), whereas table lookups use ItemID(). Null entries are
// dropped, so the bag cells get real items.
void SamsaraEquipDecompouseWnd::CheckIsInSelect(const std::vector<std::shared_ptr<Item>>& list) {
    const auto& ids = SamsaraMgr::instance().m_SelectIdList();
    for (const auto& item : list)
        if (item && std::find(ids.begin(), ids.end(), item->ID()) == ids.end())
            m_list.push_back(item);
}

void SamsaraEquipDecompouseWnd::FreshData() {
    m_list.clear();
    CheckIsInSelect(GameHelpers::playerData().m_items.GetPackageLunHuiEquipItemList());
    // The empty notice needs both lists to be empty: with every piece chosen the bag view is
    // blank, yet there is still something to break down.
    SetActive(m_empty, m_list.empty() && SamsaraMgr::instance().SelectItemList().empty());
    const std::size_t size = GridSize(m_list.size());
    while (mEquipItemList.size() < size && !mEquipItemList.empty() && mEquipItemList[0].Get()) {
        SamsaraEquipDecompouseItem* clone = mEquipItemList[0]->CreateEquipItem();
        if (!clone)
            break;
        mEquipItemList.emplace_back(clone);
    }
    // Cells fall into three ranges. With 21 pieces and 28 pooled cells, 0 to 20 show items, 21 to
    // 23 are blank frames and 24 to 27 are hidden, left over from a longer list.
    for (std::size_t i = 0; i < mEquipItemList.size(); ++i) {
        SamsaraEquipDecompouseItem* cell = mEquipItemList[i].Get();
        if (!cell)
            continue;
        if (i < m_list.size())
            cell->SetData(m_list[i]);
        else if (i < size)
            cell->RemoveData();
        else
            cell->Hide();
    }
    if (Engine::UI::ScrollView* scroll = EquipScrollView.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->Reposition();

    // Chosen cells, rewards and totals are wiped before the early return, so removing the last
    // piece leaves no old preview behind.
    for (const auto& cell : mSelectItemList)
        if (SamsaraEquipDecompouseItem* c = cell.Get())
            c->RemoveData();
    for (const auto& reward : m_rewardList)
        if (Prop* p = reward.Get())
            p->Reset();
    m_PropDic.Clear();
    const auto& selection = SamsaraMgr::instance().SelectItemList();
    if (selection.empty())
        return;
    const auto& pieces = SamsaraEquipmentDefManagerInstance::instance();
    for (std::size_t i = 0; i < selection.size(); ++i) {
        // A piece beyond the last chosen cell isn't drawn, but its materials still count below.
        if (i < mSelectItemList.size())
            if (SamsaraEquipDecompouseItem* c = mSelectItemList[i].Get())
                c->SetData(selection[i]);
        const SamsaraEquipmentDef* row = selection[i] ? pieces.GetDataByID(selection[i]->ItemID()) : nullptr;
        if (!row || std::string_view(row->m_recover).empty())
            continue;
        // m_recover lists materials split by ';', each as id, count and optional bound flag. Equal
        // ids are summed: two pieces with "101,3" make one entry of 6. The bound flag comes from
        // the first entry seen for an id. Entries without a count are skipped.
        for (const std::string_view entry : SplitCell(row->m_recover, ';')) {
            const auto parts = SplitCell(entry, ',');
            if (parts.size() < 2)
                continue;
            const std::int32_t id = Int(parts[0]);
            const std::int32_t count = Int(parts[1]);
            if (PropData* held = m_PropDic.Find(id))
                held->set_number(held->number() + count);
            else
                m_PropDic.Set(id, PropData(id, count, parts.size() > 2 && Int(parts[2]) == 1));
        }
    }
    std::size_t k = 0;
    // Rewards that outnumber the widgets are not shown, but they stay in m_PropDic and so count
    // towards the space needed.
    for (const auto& [id, prop] : m_PropDic) {
        if (k >= m_rewardList.size())
            break;
        if (Prop* p = m_rewardList[k].Get())
            p->Set(prop);
        ++k;
    }
}

// Handles SamsaraEquipDecompouseHideCheck by removing the tick; the selection itself is left
// alone.
void SamsaraEquipDecompouseWnd::HideCheck() {
    SetActive(m_check, false);
}

// Flips the tick, then selects or clears to match. Ticking adds the items held by the bag cells
// until kMaxSelect is reached, keeping those already chosen. Without a check object the state
// counts as off, so the click clears the selection.
void SamsaraEquipDecompouseWnd::OnClickCheck() {
    Engine::SceneObject* check = m_check.Get();
    const bool on = check ? !check->active() : false;
    if (check)
        check->set_active(on);
    SamsaraMgr& mgr = SamsaraMgr::instance();
    if (on) {
        for (const auto& cell : mEquipItemList) {
            if (mgr.SelectItemList().size() >= SamsaraMgr::kMaxSelect)
                break;
            if (SamsaraEquipDecompouseItem* c = cell.Get(); c && c->m_CurrentItem)
                mgr.AddSelectItem(c->m_CurrentItem);
        }
    } else {
        mgr.SelectItemList().clear();
    }
    FreshData();
}

void SamsaraEquipDecompouseWnd::ClickClose() {
    sceneObject()->set_active(false);
}

void SamsaraEquipDecompouseWnd::OnClickFenJie() {
    const auto& selection = SamsaraMgr::instance().SelectItemList();
    if (selection.empty())
        return;
    // Asks for one free slot per distinct material, whatever the amounts: three materials need
    // three slots. The slots the chosen pieces occupy are not counted as free.
    if (GameHelpers::playerData().GetNullBoxCount() < static_cast<std::int32_t>(m_PropDic.size())) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    // The request carries bag positions, not item ids, read at the moment of the click.
    m_indexes.clear();
    for (const auto& item : selection)
        if (item)
            m_indexes.push_back(item->PackagePos());
    SamsaraMgr::instance().ReqDecompouse(m_indexes);
}
