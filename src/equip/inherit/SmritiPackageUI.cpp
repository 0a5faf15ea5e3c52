/*
 * Runs the picker that lists candidate pieces for one side of an inheritance and shows the details
 * of the highlighted one. InitData fixes the side, fetches the list and has SetData lay out the
 * cells and highlight the first piece. A click on a cell raises SmritiEquipChoose, which
 * ItemChoose answers by moving the frame and the highlight and refreshing the details. The
 * highlight is kept in EquipSmritiDataMgr, apart from the real choice: only ChooseBtnOnClick
 * copies one to the other and raises the redraw event, so closing the picker leaves the choice
 * alone.
 */
#include "equip/inherit/SmritiPackageUI.h"

#include <string>

#include "core/OrderedMap.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/windows/characterEquipItem.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<SmritiPackageUI> SmritiPackageUI::s_class =
    Engine::ClassInfo<SmritiPackageUI>("SmritiPackageUI");

namespace {

using WidgetSet::SetShown;

template <class C>
Engine::Ref<C> Find(Engine::SceneObject* self, const char* path) {
    return Engine::Ref<C>(UICommonMethod::FindComponent<C>(self, path));
}

// "name:value" at its first colon; the whole text is the name when it has none.
std::pair<std::string, std::string> Split(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return {text, {}};
    // "Attack:120" gives "Attack" and "120"; later colons stay in the value.
    return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

void SmritiPackageUI::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    m_selectSprite = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(self, "SelectSprite"));
    m_template = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(self, "ItemGoods"));
    m_scroll = Find<Engine::UI::ScrollView>(self, "EquipScrollView");
    m_grid = Find<Engine::UI::LayoutGroup>(self, "EquipScrollView/EquipGrid");
    m_infos = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(self, "EquipInfos"));
    m_name = Find<Engine::UI::Label>(self, "EquipInfos/Name");
    m_lv = Find<Engine::UI::Label>(self, "EquipInfos/Lv");
    m_career = Find<Engine::UI::Label>(self, "EquipInfos/CareerValue");
    m_battle = Find<Engine::UI::Label>(self, "EquipInfos/BattleValue");
    m_bind = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(self, "EquipInfos/Bind"));
    m_curItem = Find<characterEquipItem>(self, "EquipInfos/CurItem");
    m_infoScroll = Find<Engine::UI::ScrollView>(self, "EquipInfos/ScrollView");
    m_table = Find<Engine::UI::LayoutGroup>(self, "EquipInfos/ScrollView/Table");
    m_lucky = Find<Engine::UI::Label>(self, "EquipInfos/ScrollView/Table/Lucky/value");
    // These two rows are the starting stock; SetAttribute adds copies when an item has more
    // attributes.
    for (const char* row : {"EquipInfos/ScrollView/Table/BaseAttribute/Attribute_1",
                            "EquipInfos/ScrollView/Table/BaseAttribute/Attribute_2"})
        if (auto label = Find<Engine::UI::Label>(self, row))
            m_attributes.push_back(label);

    // The callbacks check the Ref, since a click may arrive after the picker is gone.
    const Engine::Ref<SmritiPackageUI> me(this);
    UICommonMethod::SetUiEventListenerClick(self, "SmritiPackageCloseBtn", [me](Engine::SceneObject*) {
        if (SmritiPackageUI* picker = me.Get())
            picker->CloseBtnOnClick();
    });
    UICommonMethod::SetUiEventListenerClick(self, "EquipInfos/ChooseBtn", [me](Engine::SceneObject*) {
        if (SmritiPackageUI* picker = me.Get())
            picker->ChooseBtnOnClick();
    });
    UIEM::instance().AddEvent(UIEventEnum::SmritiEquipChoose, this, &SmritiPackageUI::ItemChoose);
    m_subscribed = true;
}

void SmritiPackageUI::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::SmritiEquipChoose, this, &SmritiPackageUI::ItemChoose);
    m_subscribed = false;
}

// The item widget sits on the cell's first child, so hiding that child leaves the cell itself in
// place as an empty slot.
characterEquipItem* SmritiPackageUI::CellOf(Engine::SceneObject* cell) {
    if (!cell || cell->transform()->childCount() == 0)
        return nullptr;
    return cell->transform()->GetChild(0)->sceneObject()->GetComponent<characterEquipItem>();
}

// Both this and SetHighlighted pick the field by m_CurSmritiType, so the side has to be set first.
// Whatever is not AfterSmriti counts as the source side.
SmritiPackageUI::ItemPtr SmritiPackageUI::Highlighted() const {
    const EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    return m_CurSmritiType == EquipSmritiType::AfterSmriti ? data.NextAfterSmritiItem
                                                           : data.NextBeforeSmritiItem;
}

void SmritiPackageUI::SetHighlighted(ItemPtr item) {
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    (m_CurSmritiType == EquipSmritiType::AfterSmriti ? data.NextAfterSmritiItem : data.NextBeforeSmritiItem) =
        std::move(item);
}

// Position and scale are reset after the move because they are relative to the new parent. With
// nothing to move onto, the frame stays where it is.
void SmritiPackageUI::MoveFrame(Engine::SceneObject* onto) {
    Engine::SceneObject* frame = m_selectSprite.Get();
    if (!frame || !onto)
        return;
    frame->transform()->SetParent(onto->transform(), false);
    frame->transform()->set_localPosition({0, 0, 0});
    frame->transform()->set_localScale({1, 1, 1});
}

void SmritiPackageUI::InitData(EquipSmritiType side) {
    // Set before the fill, which stores its first highlight under this side.
    m_CurSmritiType = side;
    ListEquip = EquipSmritiDataMgr::instance().GetEquipItems(side);
    SetData();
}

void SmritiPackageUI::SetData() {
    const int count = static_cast<int>(ListEquip.size());
    // A short list is padded with empty cells up to kMinCells; a longer one gets a cell for each
    // piece.
    const int cells = count > kMinCells ? count : kMinCells;
    Engine::UI::LayoutGroup* grid = m_grid.Get();
    GameHelpers::Constitute(m_ListItemGoods, cells, m_template.Get(), grid ? grid->transform() : nullptr,
                            false);
    for (std::size_t i = 0; i < m_ListItemGoods.size(); ++i) {
        Engine::SceneObject* cell = m_ListItemGoods[i].Get();
        if (!cell)
            continue;
        const int index = static_cast<int>(i);
        // Cells kept hidden by an earlier, shorter fill come back as well.
        SetShown(cell, index < cells);
        characterEquipItem* item = CellOf(cell);
        if (!item)
            continue;
        Engine::SceneObject* clickable = item->sceneObject();
        // Cells below count hold a piece; the rest stay as empty slots, with the item widget and
        // its click listener hidden.
        if (index < count) {
            SetShown(clickable, true);
            item->SetData(ListEquip[i], false, true, true);
            UICommonMethod::SetUiEventListenerClick(clickable, [index, cell](Engine::SceneObject*) {
                UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::SmritiEquipChoose,
                                                                             index, cell);
            });
        } else {
            SetShown(clickable, false);
        }
    }
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
    if (grid)
        grid->Reposition();
    // With nothing to offer, the frame is parked on the template rather than left on a cell of an
    // earlier fill.
    if (count == 0) {
        SetHighlighted(nullptr);
        MoveFrame(m_template.Get());
    } else {
        SetHighlighted(ListEquip.front());
        MoveFrame(m_ListItemGoods.empty() ? nullptr : m_ListItemGoods.front().Get());
    }
    // Comes last because it reads the highlight set just above.
    SetCurItem();
}

void SmritiPackageUI::ItemChoose(int index, Engine::SceneObject* cell) {
    MoveFrame(cell);
    // An index outside the list clears the highlight, which hides the details; with three pieces,
    // 3 is already outside.
    SetHighlighted(index >= 0 && static_cast<std::size_t>(index) < ListEquip.size()
                       ? ListEquip[static_cast<std::size_t>(index)]
                       : nullptr);
    SetCurItem();
}

void SmritiPackageUI::SetCurItem() {
    const ItemPtr item = Highlighted();
    if (!item) {
        SetShown(m_infos.Get(), false);
        return;
    }
    SetShown(m_infos.Get(), true);
    GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetLabel(m_name.Get(), item->Name());
    UICommonMethod::SetLabel(m_lv.Get(), helpers.GetTransmigrationLevel(item->UseLevel(), true));
    UICommonMethod::SetLabel(m_career.Get(), helpers.GetOccupationString(item->UseCareer()));
    UICommonMethod::SetLabel(m_battle.Get(), Format("+{0}", item->Fighting()));
    SetShown(m_bind.Get(), item->Bind() == 1);
    UICommonMethod::SetLabel(m_lucky.Get(), std::to_string(item->LuckValue()));
    if (characterEquipItem* cell = m_curItem.Get())
        cell->SetData(item, false, false, false);
    SetAttribute(*item);
}

void SmritiPackageUI::SetAttribute(const Item& item) {
    // The rows are hidden first, as an item with fewer attributes would otherwise leave rows of
    // the previous one on view.
    for (const auto& row : m_attributes)
        if (Engine::UI::Label* label = row.Get())
            SetShown(label->sceneObject(), false);
    // Both maps are keyed by attribute id, which is how a bonus finds its base row.
    OrderedMap<std::int32_t, std::string> base;
    OrderedMap<std::int32_t, std::string> strong;
    item.GetBaseAttribute(base);
    item.GetBaseStrongAttribute(strong);
    std::size_t n = 0;
    for (const auto& [id, text] : base) {
        // A copy is made only when the rows run out, and is placed 30 below the last row: from two
        // rows at 0 and -30, a third lands at -60 and a fourth at -90. Copies join m_attributes
        // and serve later items.
        if (n >= m_attributes.size()) {
            Engine::UI::Label* last = m_attributes.empty() ? nullptr : m_attributes.back().Get();
            if (!last)
                break;
            Engine::SceneObject* copy = UICommonMethod::CreateNewObj(last->sceneObject());
            auto* label = copy ? copy->GetComponent<Engine::UI::Label>() : nullptr;
            if (!label)
                break;
            Engine::Vector3 at = last->transform()->localPosition();
            at.y -= 30;
            copy->transform()->set_localPosition(at);
            m_attributes.emplace_back(label);
        }
        Engine::UI::Label* row = m_attributes[n++].Get();
        if (!row)
            continue;
        const auto [name, value] = Split(text);
        // Split drops the colon, so it is put back for the name label.
        UICommonMethod::SetLabel(row, name + ":");
        std::string shown = value;
        // A base of "Attack:120" with a bonus of "Attack:30" shows 120 followed by + (30) in the
        // second colour.
        if (const std::string* bonus = strong.Find(id))
            shown += Format(" [5AB4FF]+ ({0})[-]", Split(*bonus).second);
        UICommonMethod::SetLabel(
            UICommonMethod::FindComponent<Engine::UI::Label>(row->sceneObject(), "value"), shown);
        SetShown(row->sceneObject(), true);
    }
    if (Engine::UI::ScrollView* scroll = m_infoScroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::LayoutGroup* table = m_table.Get())
        table->Reposition();
}

void SmritiPackageUI::ChooseBtnOnClick() {
    const ItemPtr item = Highlighted();
    if (!item) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304402007));
        return;
    }
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    (m_CurSmritiType == EquipSmritiType::AfterSmriti ? data.CurAfterSmritiItem : data.CurBeforeSmritiItem) =
        item;
    // The page redraws from the new choice; a new source that no longer suits the chosen target
    // makes the page drop that target.
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    SetShown(sceneObject(), false);
}

// The highlight is left as it was; the next InitData sets it anew.
void SmritiPackageUI::CloseBtnOnClick() {
    SetShown(sceneObject(), false);
}
