/*
 * Lets the player pick wing pieces from the bag, previews the strength level they would give and
 * asks to decompose them. Bag cells and selection cells share one class, and clicks travel as
 * events carrying a bag position to PutInEquip and RemoveEquip. m_wingSuitSelectDataList is the
 * source for the filter, the preview and the request, so it must be changed before FreshData runs.
 * The server's reply comes back through UIWingMgr and ends in DeCompouseBack.
 */
#include "growth/wings/WingResolvePanel.h"

#include <algorithm>

#include "config/tables/WingsTitlesFashion.h"
#include "growth/wings/UIWingCloth.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

// isInBag is among the registered fields, and it alone decides which of the two click behaviours a
// cell has.
const Engine::ClassInfo<WingSuitItem> WingSuitItem::s_class =
    Engine::ClassInfo<WingSuitItem>("WingSuitItem")
        .Field("isInBag", &WingSuitItem::isInBag)
        .Field("m_up", &WingSuitItem::m_up)
        .Field("m_icon", &WingSuitItem::m_icon)
        .Field("m_qua", &WingSuitItem::m_qua)
        .Field("m_mask", &WingSuitItem::m_mask)
        .Method("OnClickItem", &WingSuitItem::OnClickItem);

const Engine::ClassInfo<WingResolvePanel> WingResolvePanel::s_class =
    Engine::ClassInfo<WingResolvePanel>("WingResolvePanel")
        .Field("m_right", &WingResolvePanel::m_right)
        .Field("m_exp", &WingResolvePanel::m_exp)
        .Field("m_level", &WingResolvePanel::m_level)
        .Field("m_progress", &WingResolvePanel::m_progress)
        .Field("m_slider", &WingResolvePanel::m_slider)
        .Field("m_check", &WingResolvePanel::m_check)
        .Field("m_none", &WingResolvePanel::m_none)
        .Field("m_BagEquips", &WingResolvePanel::m_BagEquips)
        .Field("m_BagSV", &WingResolvePanel::m_BagSV)
        .Field("m_BagGrid", &WingResolvePanel::m_BagGrid)
        .Field("m_SelectEquips", &WingResolvePanel::m_SelectEquips)
        .Method("OnClickCheck", &WingResolvePanel::OnClickCheck)
        .Method("OnClickCompouse", &WingResolvePanel::OnClickCompouse)
        .Method("OnClickClose", &WingResolvePanel::OnClickClose);

namespace {

using UICommon::UICommonMethod;

// A missing object counts as not shown.
bool Shown(const Engine::Ref<Engine::SceneObject>& o) {
    return o.Get() && o->active();
}

}  // namespace

// Holding data marks a cell as occupied, which is what FreeSelectCell looks at. With null data or
// no item the visuals stay as they are, so callers clear the cell with ResetData first.
void WingSuitItem::InitData(const std::shared_ptr<WingSuitItemData>& data) {
    m_data = data;
    if (!data || !data->m_item)
        return;
    UICommonMethod::SetActive(m_icon.Get(), true);
    UICommonMethod::SetSprite(m_icon.Get(), data->m_item->Icon());
    UICommonMethod::SetSprite(m_qua.Get(),
                              GameHelpers::instance().GetQualityIconName(data->m_item->Quality()));
    const std::int32_t id = data->m_item->ItemID();
    UICommonMethod::SetActive(m_up.Get(), UIWingMgr::instance().isShowMark(id));
    UICommonMethod::SetActive(m_mask.Get(), UIWingMgr::instance().isShowMask(id));
}

// Dropping the data is what frees the cell for FreeSelectCell; blanking the sprites alone would
// leave it occupied.
void WingSuitItem::ResetData() {
    m_data.reset();
    UICommonMethod::SetSprite(m_icon.Get(), "");
    UICommonMethod::SetSprite(m_qua.Get(), "");
    UICommonMethod::Hide(m_mask.Get());
    UICommonMethod::Hide(m_up.Get());
    UICommonMethod::SetActive(m_icon.Get(), false);
}

void WingSuitItem::OnClickItem() {
    // A selection cell gives its piece back. The event makes the panel drop the piece from its
    // list and rebuild the bag cells, but RemoveEquip does not touch selection cells, so this one
    // clears itself afterwards.
    if (!isInBag) {
        if (m_data && m_data->m_item) {
            const std::int32_t pos = m_data->m_item->PackagePos();
            UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::WingClothRemove, pos);
        }
        ResetData();
        return;
    }
    if (!m_data || !m_data->m_item)
        return;
    UIWingMgr::instance().m_curShowItem = m_data->m_item;
    if (UIWingGoodsTips* tips =
            UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->SetCommand("2");
}

void WingResolvePanel::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::WingClothRemove, this, &WingResolvePanel::RemoveEquip);
    hub.AddEvent(UIEventEnum::WingClothPutIn, this, &WingResolvePanel::PutInEquip);
    hub.AddEvent(UIEventEnum::WingDecompouseBack, this, &WingResolvePanel::DeCompouseBack);
}

void WingResolvePanel::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::WingClothRemove, this, &WingResolvePanel::RemoveEquip);
    hub.RemoveEvent(UIEventEnum::WingClothPutIn, this, &WingResolvePanel::PutInEquip);
    hub.RemoveEvent(UIEventEnum::WingDecompouseBack, this, &WingResolvePanel::DeCompouseBack);
}

// The selection is emptied before FreshData, which would otherwise hide the pieces chosen last
// time from the bag and count their experience.
void WingResolvePanel::OnEnable() {
    if (Engine::UI::ScrollView* sv = m_BagSV.Get())
        sv->ResetPosition();
    UICommonMethod::Hide(m_check.Get());
    m_wingSuitSelectDataList.clear();
    ClearData();
    FreshData();
}

void WingResolvePanel::ClearData() {
    for (auto* list : {&m_SelectEquips, &m_BagEquips})
        for (auto& c : *list)
            if (WingSuitItem* cell = c.Get())
                cell->ResetData();
}

// Compares bag positions and not item ids, so two copies of the same piece can be chosen
// separately.
bool WingResolvePanel::Selected(std::int32_t pos) const {
    return std::any_of(m_wingSuitSelectDataList.begin(), m_wingSuitSelectDataList.end(),
                       [pos](const auto& d) { return d->m_item && d->m_item->PackagePos() == pos; });
}

// Gives the first empty selection cell, or null when all are taken.
WingSuitItem* WingResolvePanel::FreeSelectCell() {
    for (auto& c : m_SelectEquips)
        if (WingSuitItem* cell = c.Get(); cell && !cell->m_data)
            return cell;
    return nullptr;
}

// Rebuilds the bag side from the current bag without the selected pieces, then updates the
// preview. Selection cells are left alone.
void WingResolvePanel::FreshData() {
    transform()->set_localPosition(_depth);
    m_wingSuitDataList.clear();
    for (auto& c : m_BagEquips)
        if (WingSuitItem* cell = c.Get())
            cell->ResetData();
    for (const auto& item : UIWingMgr::instance().GetWingEquips()) {
        if (!item || Selected(item->PackagePos()))
            continue;
        auto data = std::make_shared<WingSuitItemData>();
        data->m_item = item;
        data->_def = WingEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
        m_wingSuitDataList.push_back(std::move(data));
    }
    // Highest level first, and within a level the higher place first. Pieces without a config row
    // count as 0 and go last. OnClickCheck relies on this order when it picks from the end.
    std::stable_sort(m_wingSuitDataList.begin(), m_wingSuitDataList.end(), [](const auto& a, const auto& b) {
        const std::int32_t la = a->_def ? a->_def->m_level : 0, lb = b->_def ? b->_def->m_level : 0;
        if (la != lb)
            return la > lb;
        return (a->_def ? a->_def->m_place : 0) > (b->_def ? b->_def->m_place : 0);
    });
    const std::size_t entries = m_wingSuitDataList.size();
    // Grows the cells to full groups of four: 5 entries give (5 + 3) / 4 * 4 = 8, and 8 entries
    // also give 8. Cells are never removed here; spare ones stay blank from the reset above.
    if (m_BagEquips.size() < entries)
        GameHelpers::Constitute(m_BagEquips, static_cast<int>((entries + 3) / 4 * 4), false);
    for (std::size_t i = 0; i < entries && i < m_BagEquips.size(); ++i)
        if (WingSuitItem* cell = m_BagEquips[i].Get())
            cell->InitData(m_wingSuitDataList[i]);
    if (Engine::UI::Grid* g = m_BagGrid.Get())
        g->Reposition();
    // Also shown when the bag has pieces but all of them are selected.
    UICommonMethod::SetActive(m_none.Get(), entries == 0);
    FreshExp();
}

// Ignores the call when the selection is full or no bag cell shows that position.
void WingResolvePanel::PutInEquip(std::int32_t pos) {
    if (m_wingSuitSelectDataList.size() >= kMaxSelect)
        return;
    for (auto& c : m_BagEquips) {
        WingSuitItem* cell = c.Get();
        if (!cell || !cell->m_data || !cell->m_data->m_item || cell->m_data->m_item->PackagePos() != pos)
            continue;
        WingSuitItem* free = FreeSelectCell();
        if (!free)
            return;
        free->InitData(cell->m_data);
        // The list shares ownership of the data, so it outlives the reset of the bag cells in
        // FreshData. It is added first so that the rebuild leaves the piece out of the bag.
        m_wingSuitSelectDataList.push_back(cell->m_data);
        FreshData();
        return;
    }
}

void WingResolvePanel::RemoveEquip(std::int32_t pos) {
    std::erase_if(m_wingSuitSelectDataList,
                  [pos](const auto& d) { return d->m_item && d->m_item->PackagePos() == pos; });
    FreshData();
}

void WingResolvePanel::OnClickCheck() {
    Engine::SceneObject* check = m_check.Get();
    const bool now = !Shown(m_check);
    UICommonMethod::SetActive(check, now);
    if (now) {
        // Walks from the end, where the lowest levels are, so that the weakest pieces fill the
        // selection first. Pieces marked as an improvement over the worn ones are skipped.
        for (auto it = m_BagEquips.rbegin(); it != m_BagEquips.rend(); ++it) {
            WingSuitItem* cell = it->Get();
            if (!cell || !cell->m_data || !cell->m_data->m_item ||
                UIWingMgr::instance().isShowMark(cell->m_data->m_item->ItemID()))
                continue;
            WingSuitItem* free = FreeSelectCell();
            // The number of free selection cells is the limit here, and pieces put in by hand
            // already use some of them.
            if (!free)
                break;
            free->InitData(cell->m_data);
            m_wingSuitSelectDataList.push_back(cell->m_data);
        }
    } else {
        // Clearing the mark empties the whole selection, including pieces that were added by hand.
        ClearData();
        m_wingSuitSelectDataList.clear();
    }
    FreshData();
}

// Sends the bag positions of the selected pieces. The selection stays on screen until the reply,
// and an empty one sends nothing.
void WingResolvePanel::OnClickCompouse() {
    if (m_wingSuitSelectDataList.empty())
        return;
    _indexs.clear();
    for (const auto& d : m_wingSuitSelectDataList)
        if (d->m_item)
            _indexs.push_back(d->m_item->PackagePos());
    UIWingMgr::instance().ReqWingEquipDeCompouse(_indexs);
}

void WingResolvePanel::OnClickClose() {
    ClearData();
    UICommonMethod::Hide(sceneObject());
}

// Runs once the manager has stored the new level and experience. The selection is emptied before
// FreshExp, so the preview adds nothing and shows the stored state.
void WingResolvePanel::DeCompouseBack() {
    for (auto& c : m_SelectEquips)
        if (WingSuitItem* cell = c.Get())
            cell->ResetData();
    m_wingSuitSelectDataList.clear();
    UICommonMethod::Hide(m_check.Get());
    FreshExp();
    if (UIWingClothRight* right = m_right.Get())
        right->FreshData();
}

// Works out the level the selection would lead to, without changing the manager. With level 3,
// progress 20 and 150 selected, the total is 170. If row 3 asks for 100 and row 4 for 120, 70 is
// left at level 4, shown as "70/120".
void WingResolvePanel::FreshExp() {
    allExp = 0;
    for (const auto& d : m_wingSuitSelectDataList)
        if (d->_def)
            allExp += d->_def->m_equipRecover;
    UICommonMethod::SetLabel(m_exp.Get(), std::to_string(allExp));
    UIWingMgr& mgr = UIWingMgr::instance();
    const auto& strengths = WingEquipmentStrengthDefManagerInstance::instance();
    preStrongId = mgr.m_strongId;
    // Widened before the addition, so the sum of the two values cannot overflow 32 bits.
    std::int64_t total = static_cast<std::int64_t>(allExp) + mgr.m_strongProgress;
    isMax = false;
    while (total > 0) {
        const WingEquipmentStrengthDef* row = strengths.GetDataByID(preStrongId);
        // Ends the climb when the table has no such row or the rest does not fill it. An exact
        // fill still advances: 100 of 100 goes to the next level with 0 left.
        if (!row || total < row->m_prayNum)
            break;
        total -= row->m_prayNum;
        // The last row has been filled. The level stays on it, and any experience left over is not
        // shown.
        if (row->m_next == 0) {
            isMax = true;
            break;
        }
        // Levels are taken as consecutive ids; m_next only tells whether there is a further row.
        ++preStrongId;
        if (total == 0)
            break;
    }
    _def = strengths.GetDataByID(preStrongId);
    Engine::UI::Slider* slider = m_slider.Get();
    if (isMax) {
        UICommonMethod::SetLabel(m_progress.Get(), "MAX");
        if (slider)
            slider->set_value(1);
        UICommonMethod::SetLabel(m_level.Get(), "Lv." + std::to_string(_def ? _def->m_iD : preStrongId));
        return;
    }
    // Without a row for the reached level the need is 0, and the bar is set to 0 instead of
    // dividing by it.
    const std::int32_t need = _def ? _def->m_prayNum : 0;
    UICommonMethod::SetLabel(m_progress.Get(), std::to_string(total) + "/" + std::to_string(need));
    if (slider)
        slider->set_value(need > 0 ? static_cast<float>(total) / static_cast<float>(need) : 0.0f);
    UICommonMethod::SetLabel(m_level.Get(), "Lv." + std::to_string(preStrongId));
}
