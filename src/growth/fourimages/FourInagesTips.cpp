/*
 * Shows one four-images item in a tip and carries out the action chosen on it. SetData looks up
 * the item's rows and picks the buttons by the tip's type and by whether the item is in the bag.
 * The decompose buttons work on m_curSecDecopouseItem, which the caller sets along with SetData,
 * while equipping and putting in use the row SetData stored. Changes to the decompose selection
 * are followed by an event, because the panel redraws only when told.
 */
#include "growth/fourimages/FourInagesTips.h"

#include "config/ItemDefManager.h"
#include "config/tables/FourImagesRefining.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "helpers/Caption.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<FourInagesTips> FourInagesTips::s_class =
    Engine::ClassInfo<FourInagesTips>("FourInagesTips")
        .Field("m_preSoltchoose", &FourInagesTips::m_preSoltchoose)
        .Field("m_goodName", &FourInagesTips::m_goodName)
        .Field("m_level", &FourInagesTips::m_level)
        .Field("m_power", &FourInagesTips::m_power)
        .Field("m_type", &FourInagesTips::m_type)
        .Field("m_Icon", &FourInagesTips::m_Icon)
        .Field("m_qua", &FourInagesTips::m_qua)
        .Field("m_attrs", &FourInagesTips::m_attrs)
        .Field("m_equip", &FourInagesTips::m_equip)
        .Field("m_takeoff", &FourInagesTips::m_takeoff)
        .Field("m_oneKeyOut", &FourInagesTips::m_oneKeyOut)
        .Field("m_out", &FourInagesTips::m_out)
        .Field("m_quexia", &FourInagesTips::m_quexia)
        .Field("m_fenjieTR", &FourInagesTips::m_fenjieTR)
        .Field("_sourcePanel", &FourInagesTips::_sourcePanel)
        .Field("m_talbe", &FourInagesTips::m_talbe)
        .Method("OnClose", &FourInagesTips::OnClose)
        .Method("OnClickEquip", &FourInagesTips::OnClickEquip)
        .Method("OnClickTakeOff", &FourInagesTips::OnClickTakeOff)
        .Method("OnClickOneKey", &FourInagesTips::OnClickOneKey)
        .Method("OnClickOut", &FourInagesTips::OnClickOut)
        .Method("OnClickTouRu", &FourInagesTips::OnClickTouRu)
        .Method("OnClickQuXia", &FourInagesTips::OnClickQuXia);

namespace {

using WidgetSet::Show;

using WidgetSet::SetText;

}  // namespace

// Builds the attribute lines in display order: the attack of the given career, then the defences,
// health and holy damage. Zero values give no line, so a career 1 row with attack 120, health 500
// and zeros elsewhere gives two lines. A career outside 1 to 3 gets no attack line.
std::vector<std::string> FourInagesTips::AttributeRows(const FourPowerDef& row, int career) {
    std::vector<std::string> rows;
    const auto add = [&rows](std::string label, std::int32_t value) {
        if (value != 0)
            rows.push_back(label + std::to_string(value));
    };
    switch (career) {
        case 1:
            add(Caption::Of(302000017), row.m_phy_attack_top);
            break;
        case 2:
            add(Caption::Of(1011372), row.m_magic_attack_top);
            break;
        case 3:
            add(Caption::Of(1011566), row.m_dow_attack_top);
            break;
        default:
            break;
    }
    add(Caption::Of(1010499), row.m_phy_defence);
    add(Caption::Of(1010500), row.m_magic_defence);
    add(Caption::Of(302000014), row.m_hp);
    add(Caption::Of(1010733), row.m_holy_damage);
    return rows;
}

// Fills the tip for an item id and may be called again for another one, so each button group is
// set on every call. Either row may be missing; the part that depends on it is then skipped.
void FourInagesTips::SetData(std::int32_t goodId, int type, bool isInBag) {
    _def = FourPowerDefManagerInstance::instance().GetDataByID(goodId);
    _itemDef = ItemDefManagerInstance::instance().GetDataByID(goodId);
    SetText(m_power, std::to_string(Item(goodId, 1).Fighting()));
    sceneObject()->set_active(true);
    // Equip and take-off exclude each other: in the inlay page a bag item can be equipped and a
    // held one taken off. OnClose later reads the take-off button to tell the two apart.
    Show(m_equip, type == kInlay && isInBag);
    Show(m_takeoff, type == kInlay && !isInBag);
    Show(m_oneKeyOut, type == kDecompose);
    Show(m_out, type == kDecompose);
    Show(m_quexia, type == kChangeSlot);
    Show(m_fenjieTR, type == kChangeBag);
    if (_itemDef) {
        SetText(m_goodName, _itemDef->m_name);
        if (Engine::UI::Sprite* icon = m_Icon.Get())
            icon->set_spriteName(_itemDef->m_bagicon);
        if (Engine::UI::Sprite* qua = m_qua.Get())
            qua->set_spriteName(GameHelpers::instance().GetQualityIconName(_itemDef->m_quality));
    }
    // All lines are hidden first, so an item with fewer attributes than the one before shows none
    // of the old lines.
    for (const auto& ref : m_attrs)
        if (Engine::UI::Label* label = ref.Get())
            label->sceneObject()->set_active(false);
    if (_def) {
        constexpr int kTypeTexts[] = {1011330, 1011626, 1011164, 1011118};
        // The range check protects the array access: type 1 reads index 0 and type 4 reads index
        // 3, the last one.
        if (_def->m_tpye >= 1 && _def->m_tpye <= 4)
            SetText(m_type, GameHelpers::Language(kTypeTexts[_def->m_tpye - 1]));
        SetText(m_level, Format(GameHelpers::Language(30048), GameHelpers::GetNumChinese(_def->m_level)));
        const std::vector<std::string> rows = AttributeRows(*_def, GameHelpers::playerInfo().m_career);
        // The loop ends at the shorter of the two lists, so rows beyond the layout's labels are
        // not shown.
        for (std::size_t i = 0; i < rows.size() && i < m_attrs.size(); ++i)
            if (Engine::UI::Label* label = m_attrs[i].Get()) {
                label->sceneObject()->set_active(true);
                label->set_text(rows[i]);
            }
    }
    if (EuqipSourceAttributePanel* source = _sourcePanel.Get())
        source->SetSourceType(_itemDef ? _itemDef->m_preview : std::string());
    // The layout runs last, once it is settled which lines and buttons are active.
    if (Engine::UI::Table* table = m_talbe.Get())
        table->Reposition();
}

void FourInagesTips::Hide() {
    sceneObject()->set_active(false);
}

// Closing a tip that offers take-off also drops the slot selection, both the highlight and the
// manager's number. The active button serves as the sign for that, so it has to be read before the
// tip is hidden.
void FourInagesTips::OnClose() {
    Engine::SceneObject* takeoff = m_takeoff.Get();
    if (takeoff && takeoff->active()) {
        Show(m_preSoltchoose, false);
        FourInagesMgr::instance().m_curSelectSolt = -1;
    }
    Hide();
}

// Needs a chosen slot. With none, a message is shown and the tip stays open, so the player can
// pick a slot and press again.
void FourInagesTips::OnClickEquip() {
    FourInagesMgr& mgr = FourInagesMgr::instance();
    if (mgr.m_curSelectSolt == -1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011325));
        return;
    }
    if (_def)
        mgr.RequestEquip(_def->m_itemID);
    Hide();
}

void FourInagesTips::OnClickTakeOff() {
    FourInagesMgr::instance().TakeOff();
    Hide();
}

namespace {

// The selection shows 12 kinds at most: a 13th is not taken.
bool Full(const std::vector<std::shared_ptr<Item>>& list, std::int32_t id) {
    // A kind already in the list does not count as new, so with 12 kinds chosen more pieces of any
    // of them can still be added.
    for (const auto& entry : list)
        if (entry && entry->ItemID() == id)
            return false;
    return list.size() >= 12;
}

}  // namespace

// Chooses the whole bag count of the item's kind. When the list is full the selection stays as it
// is and the tip just closes.
void FourInagesTips::OnClickOneKey() {
    if (m_curSecDecopouseItem &&
        !Full(FourInagesMgr::instance().SelectItemList(), m_curSecDecopouseItem->ItemID())) {
        const std::int32_t id = m_curSecDecopouseItem->ItemID();
        auto& list = FourInagesMgr::instance().SelectItemList();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it && (*it)->ItemID() == id) {
                // Erasing invalidates the iterator, so the loop must stop here; one removal is
                // enough as an id has one entry.
                list.erase(it);
                break;
            }
        const auto whole =
            static_cast<std::int32_t>(GameHelpers::playerData().m_items.GetPackageIDItemNum(id));
        // The new entry replaces the old one with the full count: 2 chosen of 5 becomes 5. It goes
        // to the end, and the refresh sorts it into place.
        list.push_back(std::make_shared<Item>(id, whole));
        UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
    }
    Hide();
}

// Chooses one more piece of the item's kind: an entry with 2 goes to 3, and a kind not yet chosen
// starts with 1.
void FourInagesTips::OnClickOut() {
    if (m_curSecDecopouseItem &&
        !Full(FourInagesMgr::instance().SelectItemList(), m_curSecDecopouseItem->ItemID())) {
        const std::int32_t id = m_curSecDecopouseItem->ItemID();
        auto& list = FourInagesMgr::instance().SelectItemList();
        bool found = false;
        for (const auto& entry : list)
            if (entry && entry->ItemID() == id && entry->count()) {
                // The entry is changed in place, so a selection cell holding the same pointer
                // still finds it in the list.
                entry->count()->Add(1);
                found = true;
                break;
            }
        if (!found)
            list.push_back(std::make_shared<Item>(id, 1));
        UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
    }
    Hide();
}

// Offers one piece of the shown item as the item to change and leaves the display to whoever
// listens. Without a row the event carries null, the same as taking the item out.
void FourInagesTips::OnClickTouRu() {
    m_item = _def ? std::make_shared<Item>(_def->m_itemID, 1) : nullptr;
    UIEM::instance().OnEvent<std::shared_ptr<Item>>(UIEventEnum::FourInagesRefreshHuanXingLeft, m_item);
    Hide();
}

void FourInagesTips::OnClickQuXia() {
    m_item = nullptr;
    // The explicit type argument makes the event carry the same payload type as the one for
    // putting in; here null means that no item is placed.
    UIEM::instance().OnEvent<std::shared_ptr<Item>>(UIEventEnum::FourInagesRefreshHuanXingLeft, m_item);
    Hide();
}
