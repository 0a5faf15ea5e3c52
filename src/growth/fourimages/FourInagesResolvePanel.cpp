/*
 * Lets the player choose four-images items from the bag and decompose them. The choice lives in
 * the manager's selection list, which the selection cells, the select-all toggle and the item tip
 * edit. Handlers here either call FreshData or raise the refresh event that leads to it, and
 * FreshData rebuilds the bag cells, selection cells and summed yields from that list. The
 * decompose button relies on the yields and up marks of the last refresh, so a change to the list
 * has to be followed by one.
 */
#include "growth/fourimages/FourInagesResolvePanel.h"

#include <algorithm>
#include <tuple>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "growth/fourimages/FourInages.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/fourimages/FourInagesTips.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<FourInagesDecompouseItem> FourInagesDecompouseItem::s_class =
    Engine::ClassInfo<FourInagesDecompouseItem>("FourInagesDecompouseItem")
        .Field("m_icon", &FourInagesDecompouseItem::m_icon)
        .Field("m_num", &FourInagesDecompouseItem::m_num)
        .Field("m_qua", &FourInagesDecompouseItem::m_qua)
        .Field("m_mark", &FourInagesDecompouseItem::m_mark)
        .Field("m_tips", &FourInagesDecompouseItem::m_tips)
        .Field("isInbag", &FourInagesDecompouseItem::isInbag);

const Engine::ClassInfo<FourInagesResolvePanel> FourInagesResolvePanel::s_class =
    Engine::ClassInfo<FourInagesResolvePanel>("FourInagesResolvePanel")
        .Field("m_foutLeft", &FourInagesResolvePanel::m_foutLeft)
        .Field("mInagesItemList", &FourInagesResolvePanel::mInagesItemList)
        .Field("EquipScrollView", &FourInagesResolvePanel::EquipScrollView)
        .Field("EquipGrid", &FourInagesResolvePanel::EquipGrid)
        .Field("mSelectItemList", &FourInagesResolvePanel::mSelectItemList)
        .Field("m_rewardList", &FourInagesResolvePanel::m_rewardList)
        .Field("m_check", &FourInagesResolvePanel::m_check)
        .Method("OnClickCheck", &FourInagesResolvePanel::OnClickCheck)
        .Method("OnClickFenJie", &FourInagesResolvePanel::OnClickFenJie)
        .Method("ClickClose", &FourInagesResolvePanel::ClickClose);

namespace {

ItemManager& Bag() {
    return GameHelpers::playerData().m_items;
}

std::int32_t BagCount(std::int32_t id) {
    return static_cast<std::int32_t>(Bag().GetPackageIDItemNum(id));
}

using WidgetSet::Show;

// This is the manager's own vector, not a copy: an edit is seen by the item tip at once, while
// cells and yields follow only after FreshData.
auto& Selection() {
    return FourInagesMgr::instance().SelectItemList();
}

}  // namespace

// ---- cell ----

void FourInagesDecompouseItem::OnCreate() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
}

void FourInagesDecompouseItem::OnStart() {
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject*) {
        ItemCallBackHandler();
    };
}

// Fills the cell from the item's definition and picks the number by the cell's role. The mark is
// left hidden, so RefreshBagUpArrow has to run afterwards to show it again.
void FourInagesDecompouseItem::SetData(const std::shared_ptr<Item>& item) {
    sceneObject()->set_active(true);
    m_CurrentItem = item;
    if (!item)
        return;
    allCount = BagCount(item->ItemID());
    // A bag cell shows what is still unchosen: 5 in the bag with 2 chosen gives 3. A selection
    // cell shows the chosen count itself, here 2.
    const std::int32_t shown =
        isInbag ? allCount - FourInagesMgr::instance().GetSelectItemCount(item->ItemID()) : item->number();
    if (Engine::UI::Label* num = m_num.Get()) {
        num->set_text(std::to_string(shown));
        num->sceneObject()->set_active(true);
    }
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(item->ItemID());
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(def ? def->m_bagicon : std::string());
    if (Engine::UI::Sprite* qua = m_qua.Get())
        qua->set_spriteName(GameHelpers::instance().GetQualityIconName(def ? def->m_quality : 0));
    Show(m_mark, false);
    _powerDef = FourPowerDefManagerInstance::instance().GetDataByID(item->ItemID());
}

void FourInagesDecompouseItem::ShowOrHideUp(bool show) {
    if (m_CurrentItem)
        Show(m_mark, show);
}

// Empties the cell but keeps its object active, so it stays on screen as a blank box. Hide is for
// cells beyond the number wanted.
void FourInagesDecompouseItem::RemoveData() {
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName("");
    // An empty cell shows no count at all, not a blank one.
    if (Engine::UI::Label* num = m_num.Get()) {
        num->set_text("");
        num->sceneObject()->set_active(false);
    }
    if (Engine::UI::Sprite* qua = m_qua.Get())
        qua->set_spriteName("");
    Show(m_mark, false);
    sceneObject()->set_active(true);
    m_CurrentItem = nullptr;
    _powerDef = nullptr;
}

void FourInagesDecompouseItem::Hide() {
    sceneObject()->set_active(false);
    m_CurrentItem = nullptr;
}

// Clones this cell under the same parent. A failed clone gives null, which Cell passes on and
// FreshData skips.
FourInagesDecompouseItem* FourInagesDecompouseItem::CreateEquipItem() {
    Engine::SceneObject* copy = UICommon::UICommonMethod::CreateNewObj(sceneObject());
    if (!copy)
        return nullptr;
    copy->transform()->SetParent(transform()->parent(), false);
    return copy->GetComponent<FourInagesDecompouseItem>();
}

void FourInagesDecompouseItem::ItemCallBackHandler() {
    if (!m_CurrentItem)
        return;
    if (isInbag) {
        if (FourInagesTips* tips = m_tips.Get()) {
            tips->sceneObject()->set_active(true);
            // The tip's two decompose buttons work on this item and not on the id given to
            // SetData, so it has to be set on each click.
            tips->m_curSecDecopouseItem = m_CurrentItem;
            tips->SetData(m_CurrentItem->ItemID(), FourInagesTips::kDecompose, false);
        }
        return;
    }
    auto& list = Selection();
    // The search goes by pointer, not by id, because FreshData gave this cell the list's own
    // entry. If that entry has been replaced since, nothing is found and the click does nothing.
    const auto it = std::find(list.begin(), list.end(), m_CurrentItem);
    if (it == list.end())
        return;
    // The whole kind leaves the selection, whatever its count; the refresh then gives the full
    // number back to the bag area.
    list.erase(it);
    UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
}

// ---- panel ----

int FourInagesResolvePanel::CellCount(int kinds) {
    // Adding 3 before the division rounds up to a multiple of four: 21 kinds give 24 / 4 * 4 = 24
    // cells, and 25 give 28.
    return kinds <= 20 ? 20 : (kinds + 3) / 4 * 4;
}

// Comparing with > puts the larger key first, so type 2 level 1 comes before type 1 level 9. Equal
// keys compare false both ways, as sorting requires, and stable_sort keeps them in their earlier
// order.
bool FourInagesResolvePanel::SortSequence(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
    const auto key = [](const std::shared_ptr<Item>& i) {
        const FourPowerDef* r =
            i ? FourPowerDefManagerInstance::instance().GetDataByID(i->ItemID()) : nullptr;
        // An item without a row gets type and level 0, so it falls behind rows of a positive type
        // and is ordered by id among its like.
        return r ? std::tuple(r->m_tpye, r->m_level, r->m_itemID) : std::tuple(0, 0, i ? i->ItemID() : 0);
    };
    return key(a) > key(b);
}

void FourInagesResolvePanel::OnCreate() {
    // Both subscriptions carry this panel's pointer, so each needs its matching RemoveEvent in
    // OnDestroy.
    UIEM::instance().AddEvent(UIEventEnum::FourInagesDeCompouseFresh, this,
                              &FourInagesResolvePanel::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::FourInagesHideCheck, this, &FourInagesResolvePanel::HideCheck);
}

void FourInagesResolvePanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::FourInagesDeCompouseFresh, this,
                                 &FourInagesResolvePanel::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::FourInagesHideCheck, this, &FourInagesResolvePanel::HideCheck);
}

void FourInagesResolvePanel::OnEnable() {
    Show(m_check, false);
    Selection().clear();
}

void FourInagesResolvePanel::InitData() {
    sceneObject()->set_active(true);
    Show(m_check, false);
    Selection().clear();
    // The refresh comes after the clear; the other way round, the bag cells would still have the
    // old choice taken off their counts.
    FreshData();
}

void FourInagesResolvePanel::ClickClose() {
    sceneObject()->set_active(false);
}

void FourInagesResolvePanel::HideCheck() {
    Show(m_check, false);
}

// Drops the kinds whose whole bag count is chosen: 5 of 5 leaves the bag area, while 2 of 5 stays
// and shows 3. Null entries go too, so FreshData can hand the result straight to the cells.
std::vector<std::shared_ptr<Item>> FourInagesResolvePanel::CheckIsInSelect(
    const std::vector<std::shared_ptr<Item>>& items) const {
    std::vector<std::shared_ptr<Item>> left;
    const FourInagesMgr& mgr = FourInagesMgr::instance();
    for (const auto& item : items) {
        if (!item)
            continue;
        const std::int32_t chosen = mgr.GetSelectItemCount(item->ItemID());
        if (chosen > 0 && chosen == BagCount(item->ItemID()))
            continue;
        left.push_back(item);
    }
    return left;
}

// Returns the cell at an index, cloning cell 0 until the list is long enough. The list must start
// with at least that one cell from the layout; without it, or when a clone fails, the result is
// null.
FourInagesDecompouseItem* FourInagesResolvePanel::Cell(std::size_t i) {
    while (mInagesItemList.size() <= i) {
        FourInagesDecompouseItem* templ = mInagesItemList.empty() ? nullptr : mInagesItemList[0].Get();
        FourInagesDecompouseItem* copy = templ ? templ->CreateEquipItem() : nullptr;
        if (!copy)
            return nullptr;
        mInagesItemList.emplace_back(copy);
    }
    return mInagesItemList[i].Get();
}

void FourInagesResolvePanel::RefreshBagUpArrow(
    const std::vector<Engine::Ref<FourInagesDecompouseItem>>& m_list) {
    for (const auto& ref : m_list)
        if (FourInagesDecompouseItem* cell = ref.Get(); cell && cell->m_CurrentItem)
            cell->ShowOrHideUp(FourInagesRight::UpArrow(cell->m_CurrentItem->ItemID(), m_foutLeft.Get()));
}

// Redraws everything from the bag and the selection. The order matters: cells are filled before
// the marks are set, and old selection cells and yield icons are cleared before the early return,
// so an emptied selection leaves nothing behind.
void FourInagesResolvePanel::FreshData() {
    std::vector<std::shared_ptr<Item>> bag = Bag().GetPackageFourPowerCanResolveItems();
    std::stable_sort(bag.begin(), bag.end(), &FourInagesResolvePanel::SortSequence);
    List = CheckIsInSelect(bag);
    const std::size_t cells = static_cast<std::size_t>(CellCount(static_cast<int>(List.size())));
    // With 3 kinds and 28 cells left from a longer list, cells 0 to 2 are filled, 3 to 19 blank
    // and 20 to 27 hidden. The loop goes by index because Cell may grow the vector on the way.
    for (std::size_t i = 0; i < std::max(cells, mInagesItemList.size()); ++i) {
        FourInagesDecompouseItem* cell = i < cells ? Cell(i) : mInagesItemList[i].Get();
        if (!cell)
            continue;
        if (i < List.size())
            cell->SetData(List[i]);
        else if (i < cells)
            cell->RemoveData();
        else
            cell->Hide();
    }
    RefreshBagUpArrow(mInagesItemList);
    if (Engine::UI::ScrollView* scroll = EquipScrollView.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = EquipGrid.Get())
        grid->Reposition();
    for (const auto& ref : mSelectItemList)
        if (FourInagesDecompouseItem* cell = ref.Get())
            cell->RemoveData();
    for (const auto& ref : m_rewardList)
        if (Prop* icon = ref.Get())
            icon->Reset();
    awardStr.clear();
    auto& selection = Selection();
    // m_PropDic keeps its last content on this path; OnClickFenJie returns on an empty selection
    // before it reads it.
    if (selection.empty())
        return;
    // This reorders the manager's list itself, so entry j and selection cell j belong together
    // below.
    std::stable_sort(selection.begin(), selection.end(), &FourInagesResolvePanel::SortSequence);
    m_PropDic.Clear();
    for (std::size_t j = 0; j < selection.size(); ++j) {
        const std::shared_ptr<Item>& entry = selection[j];
        if (!entry)
            continue;
        // An entry past the last selection cell is not drawn, but its yields still count.
        if (j < mSelectItemList.size())
            if (FourInagesDecompouseItem* cell = mSelectItemList[j].Get())
                cell->SetData(entry);
        const FourPowerDef* row = FourPowerDefManagerInstance::instance().GetDataByID(entry->ItemID());
        if (!row)
            continue;
        for (const std::vector<std::int32_t>& y : TableHelper::GetListIntArray(row->m_decompose)) {
            if (y.size() < 2)
                continue;
            // Yield per piece times pieces chosen: 20 each for 3 pieces adds 60, and another kind
            // yielding the same id adds to that total.
            const std::int64_t amount = std::int64_t{y[1]} * entry->number();
            // The flag from the third number is set by the first yield seen for an id; later ones
            // change the number alone.
            if (PropData* held = m_PropDic.Find(y[0]))
                held->set_number(static_cast<std::int32_t>(held->number() + amount));
            else
                m_PropDic.Set(y[0],
                              PropData(y[0], static_cast<std::int32_t>(amount), y.size() >= 3 && y[2] == 1));
        }
    }
    RefreshBagUpArrow(mSelectItemList);
    // More yield kinds than icons: the first ones show, as many as the layout has.
    std::size_t k = 0;
    for (const auto& [id, data] : m_PropDic) {
        if (k >= m_rewardList.size())
            break;
        if (Prop* icon = m_rewardList[k].Get())
            icon->Set(data);
        ++k;
    }
}

// Toggles select-all. Switching on takes the full bag count of the kinds in the bag cells, and
// switching off empties the selection, including kinds chosen one by one. Without a check object
// it acts as switching off.
void FourInagesResolvePanel::OnClickCheck() {
    Engine::SceneObject* check = m_check.Get();
    const bool on = check && !check->active();
    if (check)
        check->set_active(on);
    auto& selection = Selection();
    if (!on) {
        selection.clear();
        FreshData();
        return;
    }
    for (const auto& ref : mInagesItemList) {
        FourInagesDecompouseItem* cell = ref.Get();
        if (!cell || !cell->m_CurrentItem)
            continue;
        const std::int32_t id = cell->m_CurrentItem->ItemID();
        const auto it = std::find_if(selection.begin(), selection.end(),
                                     [id](const std::shared_ptr<Item>& e) { return e && e->ItemID() == id; });
        // At the limit a new kind is passed over, but a kind already chosen still goes on to be
        // raised to its full count. The cells are in sorted order, so the highest kinds take the
        // free places first.
        if (selection.size() >= kMaxKinds && it == selection.end())
            continue;
        // The old entry is replaced, not added to: 2 chosen of 5 becomes 5 and not 7, and the id
        // stays unique in the list.
        if (it != selection.end())
            selection.erase(it);
        selection.push_back(std::make_shared<Item>(id, BagCount(id)));
    }
    // Refreshing has to wait until the loop is over, since it refills the very cells the loop
    // reads.
    FreshData();
}

void FourInagesResolvePanel::OnClickFenJie() {
    if (Selection().empty())
        return;
    // The requirement counts different yield ids, not amounts: three kinds of yield need a count
    // of at least 3, however large each one is.
    if (GameHelpers::playerData().GetNullBoxCount() < static_cast<std::int32_t>(m_PropDic.size())) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    // The up marks set by the last FreshData tell whether a chosen item would be an improvement.
    // One such mark is enough to ask for confirmation before sending.
    bool improves = false;
    for (const auto& ref : mSelectItemList)
        if (const FourInagesDecompouseItem* cell = ref.Get(); cell && cell->m_CurrentItem)
            if (const Engine::SceneObject* mark = cell->m_mark.Get(); mark && mark->active())
                improves = true;
    if (!improves) {
        SendReq();
        return;
    }
    UIManager& windows = UIManager::instance();
    UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    Engine::Ref<FourInagesResolvePanel> self(this);
    // The answer comes after this method has returned, so the callback holds its own copy of close
    // and a reference to the panel, which it checks before sending.
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(1010304),
                  GameHelpers::Language(70002), close, GameHelpers::Language(70001), [close, self] {
                      close();
                      if (FourInagesResolvePanel* panel = self.Get())
                          panel->SendReq();
                  });
}

// Builds one request entry per chosen kind from the list as it stands now, so after a confirmation
// it sends the current selection. The request list is a member and must be cleared first, or
// earlier entries would be sent again.
void FourInagesResolvePanel::SendReq() {
    m_reqList.clear();
    for (const auto& entry : Selection()) {
        if (!entry)
            continue;
        ProtoNetWorkMessage::four_power_decompose& d = m_reqList.emplace_back();
        d.set_four_power_id(entry->ItemID());
        d.set_num(entry->number());
    }
    FourInagesMgr::instance().ReqFenJie(m_reqList);
}
