/*
 * Fills one cell of the resolve window with a piece of equipment and records what that piece
 * yields. SetData drives the rest: it draws the item, sets the lock, mask and worn mark, and
 * stores the yield in m_resolveDic, which the window's controller reads when the cell is selected
 * or released. Disabling the cell clears the yield, so it needs a fresh SetData before it counts
 * again.
 */
#include "shop/ResolveItemPre.h"

#include <string>

#include "config/ItemDefManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/windows/ItemCellRules.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/ShopEquipMark.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ResolveItemPre> ResolveItemPre::s_class =
    Engine::ClassInfo<ResolveItemPre>("ResolveItemPre")
        .Field("m_icon", &ResolveItemPre::m_icon)
        .Field("m_quality", &ResolveItemPre::m_quality)
        .Field("m_lock", &ResolveItemPre::m_lock)
        .Field("m_Toggle", &ResolveItemPre::m_Toggle)
        .Field("m_mask", &ResolveItemPre::m_mask)
        .Field("m_box", &ResolveItemPre::m_box)
        .Field("m_strenLv", &ResolveItemPre::m_strenLv)
        .Field("m_strenbg", &ResolveItemPre::m_strenbg)
        .Field("m_mark", &ResolveItemPre::m_mark);

bool ResolveItemPre::Toggle() const {
    const Engine::UI::Toggle* toggle = m_Toggle.Get();
    return toggle && toggle->value();
}

// The change handler that the controller attaches counts the yield itself, so a notified change
// here would count the cell twice when a band is applied.
void ResolveItemPre::set_Toggle(bool on) {
    if (Engine::UI::Toggle* toggle = m_Toggle.Get())
        toggle->Set(on, false);
}

Engine::SceneObject* ResolveItemPre::ToggleGo() const {
    const Engine::UI::Toggle* toggle = m_Toggle.Get();
    return toggle ? toggle->sceneObject() : nullptr;
}

void ResolveItemPre::SetData(std::shared_ptr<Item> item) {
    if (!item) {
        UICommonMethod::SetActive(m_box.Get(), false, true);
        UICommonMethod::SetActive(ToggleGo(), false, true);
        UICommonMethod::SetActive(m_strenbg.Get(), false);
        m_Item = nullptr;
        UICommonMethod::SetLabel(m_strenLv.Get(), "");
        UICommonMethod::SetSprite(m_strenbg.Get(), "");
        UICommonMethod::SetActive(m_mark.Get(), false);
        return;
    }
    UICommonMethod::SetActive(m_box.Get(), true, true);
    UICommonMethod::SetActive(ToggleGo(), true, true);
    UICommonMethod::SetActive(m_strenbg.Get(), true);
    UICommonMethod::SetSprite(m_icon.Get(), item->Icon());
    UICommonMethod::SetSprite(m_quality.Get(), GameHelpers::instance().GetQualityIconName(item->Quality()));
    m_Item = item;
    UICommonMethod::SetActive(m_lock.Get(), item->Bind() != 0, true);
    // Below level 1 the number and its backing are blanked, so a cell refilled with a plain item
    // loses the earlier text. From level 1 up the label is a plus sign followed by StrongLevel.
    if (item->Level() < 1) {
        UICommonMethod::SetLabel(m_strenLv.Get(), "");
        UICommonMethod::SetSprite(m_strenbg.Get(), "");
    } else {
        UICommonMethod::SetLabel(m_strenLv.Get(), "+" + item->StrongLevel());
        UICommonMethod::SetSprite(m_strenbg.Get(), GameHelpers::GetStrengthBgSprite(*item));
    }
    UICommonMethod::SetActive(m_mask.Get(), ItemCellRules::CannotUse(*item), true);
    // An item without a definition writes no yield, so selecting it would add nothing new to the
    // totals.
    if (const ItemDef* def = item->info())
        m_resolveDic.Set(kExpItem, def->m_equipRecover);
    SetEquipMark(*item);
}

// With no mark sprite, or an item that NotForPlayer reports, the mark stays as it was.
void ResolveItemPre::SetEquipMark(const Item& item) {
    Engine::UI::Sprite* mark = m_mark.Get();
    if (!mark || ItemCellRules::NotForPlayer(item))
        return;
    ShopEquipMark::ShowWornMark(*mark, item);
}
