/*
 * Drives the compose window through three levels: a tab picks a compose type, a list entry picks a
 * show type within it, and the rows offer the results with their costs. Choosing a tab fills the
 * list, and choosing an entry fills the rows of either the equipment panel or the conversion
 * panel. Scene widgets are wrapped in records that are reused and cloned on demand, never removed.
 * The current type, show type and reply flag live in EquipComposeManager, so a successful reply
 * can rebuild the same view through Refresh. A row's button sends its request through that manager
 * too.
 */
#include "equip/compose/EquipCompose.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/compose/EquipComposeManager.h"
#include "equip/compose/UIEquipCompose.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<EquipCompose> EquipCompose::s_class = Engine::ClassInfo<EquipCompose>("EquipCompose");

namespace {

using ComposeType = EquipComposeManager::ComposeType;

// A null root gives an empty Ref instead of a search, so a record built on a missing object has
// empty widgets.
template <class T>
Engine::Ref<T> Find(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<T>(root ? UICommonMethod::FindComponent<T>(root, path) : nullptr);
}

Engine::Ref<Engine::SceneObject> FindObj(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<Engine::SceneObject>(root ? UICommonMethod::FindGameObject(root, path) : nullptr);
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    UICommonMethod::SetLabel(label.Get(), text);
}

// A count that falls short: a light red, to read on the window's dark face.
constexpr Engine::Color kShort{1, 110 / 255.f, 110 / 255.f, 1};

void SetColorText(const Engine::Ref<Engine::UI::Label>& label, const Engine::Color& color,
                  const std::string& text) {
    UICommonMethod::SetLabel(label.Get(), color, text);
}

using WidgetSet::Active;

// Assigning onClick replaces the handler set before. Rows rely on this: SetData runs again on a
// reused row, and one click must act for the latest entry alone.
void OnClick(const Engine::Ref<Engine::SceneObject>& obj, std::function<void()> action) {
    if (Engine::SceneObject* o = obj.Get())
        Engine::UI::EventListener::Get(o)->onClick = [action = std::move(action)](Engine::SceneObject*) {
            action();
        };
}

void ResetScroll(const Engine::Ref<Engine::UI::ScrollView>& scroll) {
    if (Engine::UI::ScrollView* s = scroll.Get())
        s->ResetPosition();
}

void Reposition(const Engine::Ref<Engine::UI::Grid>& grid) {
    if (Engine::UI::Grid* g = grid.Get())
        g->Reposition();
}

// The result item's icon, frame, name in its quality colour, the better-than-worn arrow and the
// tips click.
void ShowResult(const std::shared_ptr<Item>& item, const EquipCompose::SpriteRef& icon,
                const EquipCompose::SpriteRef& quality, const EquipCompose::LabelRef& name,
                const EquipCompose::ObjRef& upfight, const EquipCompose::ObjRef& bg) {
    GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetSprite(icon.Get(), item->Icon());
    UICommonMethod::SetSprite(quality.Get(), helpers.GetQualityIconName(item->Quality()));
    // Only a piece that can be worn is better or worse than what is worn: a gem shows no arrow.
    Active(upfight,
           item->ItemType() == eItemType::EQUIP_ITEM && GameHelpers::playerData().m_equips.GetFightUp(*item));
    SetText(name, helpers.GetStringByQuality(item->Name(), item->Quality()));
    // The shared pointer is captured by value, so the item stays alive for the tips even after the
    // row has replaced its PropData.
    OnClick(bg, [item] { ShowComposeTips(item); });
}

}  // namespace

void ShowComposeTips(const std::shared_ptr<Item>& item) {
    if (!item)
        return;
    UIManager& ui = UIManager::instance();
    if (item->ItemType() == eItemType::WING_SUIT) {
        // The wing tips are given no item directly; it is placed in the wing manager before the
        // window opens.
        UIWingMgr::instance().m_curShowItem = item;
        if (UIWingGoodsTips* tips = ui.OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetCommand("4");
        return;
    }
    if (UIGoodsTips* tips = ui.OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
}

// --- records ---

EquipCompose::EquipComposeTabList::EquipComposeTabList(Engine::SceneObject* obj)
    : mTab(obj),
      mLab1(Find<Engine::UI::Label>(obj, "Label")),
      mLab2(Find<Engine::UI::Label>(obj, "TabSelect/Label")),
      mSelect(FindObj(obj, "TabSelect")) {
    // The handler keeps the record's address, which is why the lists hold records by unique_ptr:
    // growing a list must not move them. mClick is looked up at click time, so it can be assigned
    // after construction.
    OnClick(mTab, [this] {
        if (mClick)
            mClick(*this);
    });
}
void EquipCompose::EquipComposeTabList::Hide() {
    Active(mTab, false);
}
void EquipCompose::EquipComposeTabList::Select(bool on) {
    Active(mSelect, on);
}

EquipCompose::EquipComposeShowList::EquipComposeShowList(Engine::SceneObject* obj)
    : mShow(obj),
      mLab1(Find<Engine::UI::Label>(obj, "Label")),
      mLab2(Find<Engine::UI::Label>(obj, "Select/Label")),
      mSelect(FindObj(obj, "Select")) {
    // Captures the record's address as the tab handler does, so this record must not move either.
    OnClick(mShow, [this] {
        if (mClick)
            mClick(*this);
    });
}
void EquipCompose::EquipComposeShowList::Hide() {
    Active(mShow, false);
}
void EquipCompose::EquipComposeShowList::Select(bool on) {
    Active(mSelect, on);
}

EquipCompose::EquipComposeItem::EquipComposeItem(Engine::SceneObject* obj)
    : mObj(obj),
      mItemBG(FindObj(obj, "ItemBG")),
      mUpfight(FindObj(obj, "ItemBG/Up")),
      mComposeBtn(FindObj(obj, "ComposeBtn")),
      mIcon(Find<Engine::UI::Sprite>(obj, "ItemBG/Icon")),
      mQuality(Find<Engine::UI::Sprite>(obj, "ItemBG/Quality")),
      mName(Find<Engine::UI::Label>(obj, "ItemBG/ItemName")),
      mUseMaterials(Find<Engine::UI::Label>(obj, "Materials")),
      mHave(Find<Engine::UI::Label>(obj, "Num")) {}
void EquipCompose::EquipComposeItem::Hide() {
    Active(mObj, false);
}

// Fills one equipment row for the player's career and sex. The row may have shown another entry
// before, so the object is switched on again and its widgets are overwritten.
void EquipCompose::EquipComposeItem::SetData(const Equip_composeDef& entry) {
    Active(mObj, true);
    const std::vector<std::int32_t> condition = TableHelper::NormalDecodeToInt(entry.m_condition, ',');
    // The second number is the level and the third the count of pieces: "1,40,3" gives mNeedLevel
    // 40 and mNeedNum 3. The first number is not used here.
    if (condition.size() >= 3) {
        mNeedLevel = condition[1];
        mNeedNum = condition[2];
    }
    const GamePlayerInfo& player = GameHelpers::playerInfo();
    // Careers 2 and 3 have award columns of their own; every other value falls back to the warrior
    // column.
    const TableString* awards = &entry.m_warrior_award;
    if (player.m_career == 2)
        awards = &entry.m_master_award;
    else if (player.m_career == 3)
        awards = &entry.m_taoist_award;
    const std::vector<std::vector<std::int32_t>> list = TableHelper::GetListIntArray(awards->view());
    const std::vector<std::int32_t>* result = nullptr;
    // The first fitting award wins. Its fourth number is a sex, with 2 fitting either: for a
    // player of sex 1, awards ending in 0, 2 and 1 yield the second one. Awards with fewer than
    // four numbers are passed over.
    for (const auto& award : list)
        if (award.size() >= 4 && (award[3] == 2 || award[3] == player.m_sex)) {
            result = &award;
            break;
        }
    if (!result) {
        // Nothing of this row is the player's: its values and its button would be an earlier
        // entry's.
        mPropData.reset();
        UICommonMethod::SetSprite(mIcon.Get(), "");
        UICommonMethod::SetSprite(mQuality.Get(), "");
        SetText(mName, "");
        SetText(mUseMaterials, "");
        SetText(mHave, "");
        Active(mUpfight, false);
        Active(mComposeBtn, false);
        return;
    }
    mPropData = std::make_unique<PropData>((*result)[0], false);
    if (const std::shared_ptr<Item>& item = mPropData->prop())
        ShowResult(item, mIcon, mQuality, mName, mUpfight, mItemBG);
    SetText(mUseMaterials, Format(GameHelpers::Language(1011309), mNeedLevel));
    auto candidates =
        GameHelpers::playerData().m_items.GetPackageItemsByType(eItemType::EQUIP_ITEM, mNeedLevel);
    // This counts the entries returned, not the amounts stacked in them. It has to be read before
    // the list is moved into the click handler below.
    const int have = static_cast<int>(candidates.size());
    // Reaching the need exactly is enough: 2 of 3 shows "2/3" in light red, 3 of 3 shows "3/3" in
    // green.
    SetColorText(mHave, have < mNeedNum ? kShort : Engine::Color{0, 1, 0, 1},
                 Format("{0}/{1}", have, mNeedNum));
    Active(mComposeBtn, true);
    // The handler keeps a pointer to the table entry, so the entry must outlive the row's button.
    // The candidates are a snapshot from this fill; a change in the bag reaches the button when
    // the row is filled again.
    const Equip_composeDef* def = &entry;
    const std::int32_t need = mNeedNum;
    OnClick(mComposeBtn, [def, candidates = std::move(candidates), need] {
        EquipComposeManager::instance().SendGetComposeItem(*def, &candidates, need);
    });
}

EquipCompose::ConversionItem::ConversionItem(Engine::SceneObject* obj)
    : mObj(obj),
      mCoinIcon(FindObj(obj, "Coin")),
      mItemBG(FindObj(obj, "ItemBG")),
      mUpfight(FindObj(obj, "ItemBG/Up")),
      mItemComposeBtn(FindObj(obj, "ComposeBtn")),
      mItemIcon(Find<Engine::UI::Sprite>(obj, "ItemBG/Icon")),
      mItemQuality(Find<Engine::UI::Sprite>(obj, "ItemBG/Quality")),
      mCoinSprite(Find<Engine::UI::Sprite>(obj, "Coin")),
      mItemName(Find<Engine::UI::Label>(obj, "ItemName")),
      mCoin(Find<Engine::UI::Label>(obj, "Coin/Label")),
      mItemComposeMaterialsLab(Find<Engine::UI::Label>(obj, "Materials")),
      mItemComposeMaterialsCountLab(Find<Engine::UI::Label>(obj, "Num/count")) {}
void EquipCompose::ConversionItem::Hide() {
    Active(mObj, false);
}

// Fills one conversion row, whose costs may be a currency amount, an item, or both. The item cost
// also collects the matching bag items that the button later hands to the manager.
void EquipCompose::ConversionItem::SetData(const Equip_composeDef& entry) {
    Active(mObj, true);
    // Hidden first because a reused row may still show the coin of its last entry; a non-zero
    // currency cost below brings it back.
    Active(mCoinIcon, false);
    const std::vector<std::int32_t> award = TableHelper::NormalDecodeToInt(entry.m_award, ',');
    if (!award.empty()) {
        mPropData = std::make_unique<PropData>(award[0], false);
        if (const std::shared_ptr<Item>& item = mPropData->prop())
            ShowResult(item, mItemIcon, mItemQuality, mItemName, mUpfight, mItemBG);
    }
    std::int32_t need = 0;
    std::int64_t have = 0;
    std::string material;
    // The length of a cost tells its kind. Two numbers are a currency type and an amount; three
    // are an item id, a count and a bind state. Costs of other lengths are ignored.
    for (const auto& cost : TableHelper::GetListIntArray(entry.m_consume)) {
        if (cost.size() == 2) {
            if (cost[1] != 0) {
                Active(mCoinIcon, true);
                UICommonMethod::SetSprite(mCoinSprite.Get(), GameHelpers::GetIconWithCurrencyType(cost[0]));
                SetText(mCoin, std::to_string(cost[1]));
            }
        } else if (cost.size() == 3) {
            const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(cost[0]);
            // An item id with no definition is skipped before need and material are set, so by
            // itself it counts as no item cost.
            if (!def)
                continue;
            material = GameHelpers::instance().GetStringByQuality(def->m_name, def->m_quality);
            need = cost[1];
            haveitems.clear();
            for (const auto& item : GameHelpers::playerData().m_items.GetPackageIDItem(cost[0]))
                if (cost[2] == -1 || item->Bind() == cost[2]) {
                    haveitems.push_back(item);
                    have += item->number();
                }
        }
    }
    // An entry paid in currency alone has no material to name, so the label's object is hidden;
    // the other branch switches it back on for a reused row.
    if (need == 0 || material.empty()) {
        if (Engine::Ref<Engine::UI::Label> lab = mItemComposeMaterialsLab; lab.Get())
            lab->sceneObject()->set_active(false);
    } else {
        if (Engine::UI::Label* lab = mItemComposeMaterialsLab.Get()) {
            lab->sceneObject()->set_active(true);
            UICommonMethod::SetLabel(lab, material);
        }
        SetColorText(mItemComposeMaterialsCountLab, have < need ? kShort : Engine::Color{0, 1, 0, 1},
                     Format("{0}/{1}", have, need));
    }
    const Equip_composeDef* def = &entry;
    // The items are read from the row's own haveitems at click time, hence the captured this,
    // while need is copied. The row and the table entry must both outlive the handler.
    OnClick(mItemComposeBtn, [this, def, need] {
        EquipComposeManager::instance().SendGetComposeItem(*def, &haveitems, need);
    });
}

// --- the content ---

template <class Record, class List>
Record& EquipCompose::RecordAt(List& list, std::size_t i) {
    while (list.size() <= i) {
        Engine::SceneObject* first = list.front()->root();
        list.push_back(std::make_unique<Record>(UICommonMethod::CreateNewObj(first)));
    }
    return *list[i];
}

void EquipCompose::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    mObjClose = FindObj(root, "PanelFrame/BtnClose");
    mTabListGrid = Find<Engine::UI::Grid>(root, "TabList");
    mShowSV = Find<Engine::UI::ScrollView>(root, "ShowSV");
    mShowListGrid = Find<Engine::UI::Grid>(root, "ShowSV/ShowList");
    mEquipComposeObj = FindObj(root, "EquipCompose");
    mEquipScroll = Find<Engine::UI::ScrollView>(root, "EquipCompose/ScrollView");
    mEquipComposeGrid = Find<Engine::UI::Grid>(root, "EquipCompose/ScrollView/Grid");
    mConversionObj = FindObj(root, "ConversionCompose");
    mConversionScroll = Find<Engine::UI::ScrollView>(root, "ConversionCompose/ScrollView");
    mConversionGrid = Find<Engine::UI::Grid>(root, "ConversionCompose/ScrollView/Grid");
    OnClick(mObjClose, [this] { Close(); });
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipCompose, this, &EquipCompose::OnOpen);
    ui.AddEvent(UIEventEnum::EquipComposeRefresh, this, &EquipCompose::Refresh);
    m_subscribed = true;
    // These four scene objects serve as the first record and the template of each list, so they
    // must be in place before RecordAt is called for the tabs below.
    mTabList.push_back(
        std::make_unique<EquipComposeTabList>(UICommonMethod::FindGameObject(root, "TabList/Tab")));
    mShowList.push_back(std::make_unique<EquipComposeShowList>(
        UICommonMethod::FindGameObject(root, "ShowSV/ShowList/ListItem")));
    mComposeImteList.push_back(std::make_unique<EquipComposeItem>(
        UICommonMethod::FindGameObject(root, "EquipCompose/ScrollView/Grid/EquipComposeItem")));
    mConversionItemList.push_back(std::make_unique<ConversionItem>(
        UICommonMethod::FindGameObject(root, "ConversionCompose/ScrollView/Grid/ConversionItem")));
    // The templates carry no entry yet; they stay hidden until an entry is assigned and the object
    // switched on.
    for (auto& tab : mTabList)
        tab->Hide();
    for (auto& show : mShowList)
        show->Hide();
    // The tabs are built once, here, from the manager's list as it stands at creation; later
    // events reuse them.
    const auto& tabs = EquipComposeManager::instance().m_EcomposedefList;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EquipComposeTabList& tab = RecordAt<EquipComposeTabList>(mTabList, i);
        Active(tab.mTab, true);
        tab.mdef = tabs[i];
        SetText(tab.mLab1, tabs[i]->m_typename);
        // Each caption is written twice, as the selected look has a label of its own under
        // TabSelect.
        SetText(tab.mLab2, tabs[i]->m_typename);
        tab.mClick = [this](EquipComposeTabList& t) { OnClickEquipCompose(t); };
    }
    Reposition(mTabListGrid);
}

void EquipCompose::OnDestroy() {
    // If OnCreate never subscribed, there is nothing to remove; clearing the flag also makes a
    // repeated call harmless.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::EquipCompose, this, &EquipCompose::OnOpen);
    ui.RemoveEvent(UIEventEnum::EquipComposeRefresh, this, &EquipCompose::Refresh);
}

void EquipCompose::Close() {
    UIManager::instance().CloseUI<UIEquipCompose>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Opens on the type the manager remembers, or on ItemCompose when none is set, by acting as if
// that tab had been clicked. If no visible tab has the type, nothing is selected.
void EquipCompose::OnOpen() {
    EquipComposeManager& manager = EquipComposeManager::instance();
    if (manager.m_CurrentComposeType == ComposeType::None)
        manager.m_CurrentComposeType = ComposeType::ItemCompose;
    for (auto& tab : mTabList)
        if (tab->mdef && tab->mTab.Get() && tab->mTab->active() &&
            tab->mdef->m_type == static_cast<std::int32_t>(manager.m_CurrentComposeType)) {
            OnClickEquipCompose(*tab);
            return;
        }
}

void EquipCompose::OnClickEquipCompose(EquipComposeTabList& tab) {
    ResetScroll(mShowSV);
    // All tabs are deselected before the chosen one is lit, so no record of the previous choice is
    // needed.
    for (auto& t : mTabList)
        t->Select(false);
    tab.Select(true);
    if (tab.mdef)
        CreateShowListItem(EquipComposeManager::instance().GetShowListData(*tab.mdef));
}

// Shows one list entry for each definition and then selects the remembered one. Everything is
// hidden first, so when five entries give way to three, the last two records stay hidden and ready
// for reuse.
void EquipCompose::CreateShowListItem(const std::vector<const Equip_composeDef*>& entries) {
    for (auto& show : mShowList)
        show->Hide();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EquipComposeShowList& show = RecordAt<EquipComposeShowList>(mShowList, i);
        Active(show.mShow, true);
        show.mdef = entries[i];
        std::string caption = entries[i]->m_name;
        // For this type the table's name is a format text, completed with the name of the player's
        // career.
        if (entries[i]->m_type == static_cast<std::int32_t>(ComposeType::EquipCompose))
            caption = Format(caption, GameHelpers::GetCareer(GameHelpers::playerInfo().m_career));
        SetText(show.mLab1, caption);
        SetText(show.mLab2, caption);
        show.mClick = [this](EquipComposeShowList& s) { ClickShowList(s); };
    }
    const std::int32_t current = EquipComposeManager::instance().mCurrentShowType;
    // Record i was just given entry i, so the index found in entries also picks the record. Only
    // the first match is clicked, and with no match no entry is.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->m_showtype == current) {
            ClickShowList(*mShowList[i]);
            break;
        }
    Reposition(mShowListGrid);
}

// Acts as if the current entry had been clicked again, which rebuilds its rows with fresh item
// counts and fresh click handlers.
void EquipCompose::Refresh() {
    const std::int32_t current = EquipComposeManager::instance().mCurrentShowType;
    for (auto& show : mShowList)
        if (show->mdef && show->mShow.Get() && show->mShow->active() && show->mdef->m_showtype == current) {
            ClickShowList(*show);
            return;
        }
}

void EquipCompose::ClickShowList(EquipComposeShowList& show) {
    for (auto& s : mShowList)
        s->Select(false);
    show.Select(true);
    if (!show.mdef)
        return;
    // The type decides the panel: EquipCompose uses the equipment rows, and the range from
    // ItemCompose to ChangeFourInage uses the conversion rows. Another type changes the selection
    // but leaves the rows alone.
    const std::int32_t kind = show.mdef->m_type;
    if (kind == static_cast<std::int32_t>(ComposeType::EquipCompose))
        SetEquipComposeData(show.mdef->m_showtype, kind);
    else if (kind >= static_cast<std::int32_t>(ComposeType::ItemCompose) &&
             kind <= static_cast<std::int32_t>(ComposeType::ChangeFourInage))
        SetItemCompareData(show.mdef->m_showtype, kind);
}

void EquipCompose::SetEquipComposeData(std::int32_t showType, std::int32_t kind) {
    FillRows(true, showType, kind);
}

void EquipCompose::SetItemCompareData(std::int32_t showType, std::int32_t kind) {
    FillRows(false, showType, kind);
}

// Shows one of the two panels and fills its rows, the last step of every selection and refresh.
void EquipCompose::FillRows(bool equipment, std::int32_t showType, std::int32_t kind) {
    Active(mEquipComposeObj, equipment);
    Active(mConversionObj, !equipment);
    EquipComposeManager& manager = EquipComposeManager::instance();
    const std::vector<const Equip_composeDef*> entries =
        manager.GetEquipComposeDataByShowType(showType, kind);
    // Remembered so that Refresh and CreateShowListItem can find this entry again.
    manager.mCurrentShowType = showType;
    if (equipment) {
        // Rows beyond the new count must not stay visible; SetData switches each row it fills back
        // on.
        for (auto& row : mComposeImteList)
            row->Hide();
        for (std::size_t i = 0; i < entries.size(); ++i)
            RecordAt<EquipComposeItem>(mComposeImteList, i).SetData(*entries[i]);
    } else {
        for (auto& row : mConversionItemList)
            row->Hide();
        for (std::size_t i = 0; i < entries.size(); ++i)
            RecordAt<ConversionItem>(mConversionItemList, i).SetData(*entries[i]);
    }
    // After a successful compose the same rows are rebuilt, and skipping this keeps the player's
    // place in the list. A fill with the flag unset lays the grid out and scrolls back to the
    // start.
    if (!manager.m_requstCallBack) {
        Reposition(equipment ? mEquipComposeGrid : mConversionGrid);
        ResetScroll(equipment ? mEquipScroll : mConversionScroll);
    }
    // The flag covers a single fill; left set, it would also keep the next selection from
    // resetting its scroll.
    manager.m_requstCallBack = false;
}
