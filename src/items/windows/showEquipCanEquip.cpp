/*
 * Fills one row of an equipment pick list and passes its taps on. FindWidgets looks the parts up
 * by path, and a part that is not found is skipped wherever it is used. Ref then binds an item and
 * a callback and can be called again to reuse the row. A tap does not select the row by itself: it
 * calls the host's callback, and the selection frame changes through SetSelect and SetOutSelect.
 */
#include "items/windows/showEquipCanEquip.h"

#include <string>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<showEquipCanEquip> showEquipCanEquip::s_class =
    Engine::ClassInfo<showEquipCanEquip>("showEquipCanEquip");

namespace {

// Gives an empty Ref when the path does not exist, so callers need to test just the Ref.
template <class T>
Engine::Ref<T> FindUnder(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return t ? Engine::Ref<T>(t->sceneObject()->GetComponent<T>()) : Engine::Ref<T>();
}

Engine::Ref<Engine::SceneObject> FindObject(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return t ? Engine::Ref<Engine::SceneObject>(t->sceneObject()) : Engine::Ref<Engine::SceneObject>();
}

template <class W>
void ShowWidget(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}

}  // namespace

void showEquipCanEquip::OnCreate() {
    FindWidgets();
}

void showEquipCanEquip::OnStart() {
    // Built from a layout, the children may come after the component.
    if (!ItemIcon)
        FindWidgets();
}

void showEquipCanEquip::FindWidgets() {
    // Paths are relative to this row and must match the child names in the layout exactly.
    Engine::Transform* root = transform();
    Recommend = FindObject(root, "Tuijian");
    Quilty = FindUnder<Engine::UI::Sprite>(root, "Icon/Quilty");
    ItemIcon = FindUnder<Engine::UI::Sprite>(root, "Icon/Sprite");
    ItemName = FindUnder<Engine::UI::Label>(root, "IconName");
    Battle = FindUnder<Engine::UI::Label>(root, "Zhanli/Label");
    BattleUp = FindUnder<Engine::UI::Label>(root, "Up/Label");
    StrengthBg = FindUnder<Engine::UI::Sprite>(root, "Icon/levelbg");
    StrengthLv = FindUnder<Engine::UI::Label>(root, "Icon/levelbg/levelNum");
    ChoseBg = FindObject(root, "ChoseBg");
}

void showEquipCanEquip::Ref(std::shared_ptr<Item> item, bool IsRecommend, SelectItem select) {
    sceneObject()->set_active(true);
    if (Engine::SceneObject* recommend = Recommend.Get())
        recommend->set_active(IsRecommend);
    // Without an item the row is visible and its recommend mark is set, but texts, callback and
    // m_Item are left as they were.
    if (!item)
        return;
    if (Engine::UI::Sprite* q = Quilty.Get())
        q->set_spriteName(GameHelpers::instance().GetQualityIconName(item->Quality()));
    if (Engine::UI::Sprite* icon = ItemIcon.Get())
        icon->set_spriteName(item->Icon());
    if (Engine::UI::Label* name = ItemName.Get())
        name->set_text(item->Name());
    const std::string power = std::to_string(item->Fighting());
    if (Engine::UI::Label* battle = Battle.Get())
        battle->set_text(power);
    if (Engine::UI::Label* up = BattleUp.Get())
        up->set_text(power);
    // The level is a text, and "0" means not strengthened: background and number are hidden. A
    // level of "7" shows both, with the text "+7".
    const bool strong = item->StrongLevel() != "0";
    ShowWidget(StrengthBg, strong);
    ShowWidget(StrengthLv, strong);
    if (strong) {
        if (Engine::UI::Sprite* bg = StrengthBg.Get())
            bg->set_spriteName(GameHelpers::GetStrengthBgSprite(*item));
        if (Engine::UI::Label* lv = StrengthLv.Get())
            lv->set_text(Format("+{0}", item->StrongLevel()));
    }
    // The moves come after the last read of item, which is null from here on; later code has to
    // use m_Item.
    SetSelectItem = std::move(select);
    m_Item = std::move(item);
    // The handlers reach the row through a Ref that is tested on each tap. Assigning onClick
    // replaces the handler of an earlier binding, so a reused row does not call twice.
    Engine::Ref<showEquipCanEquip> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (showEquipCanEquip* row = self.Get())
            row->OnRowClick();
    };
    // The icon has a listener of its own, which lets a tap on it open the tips while the rest of
    // the row selects.
    if (Engine::UI::Sprite* icon = ItemIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [self](Engine::SceneObject*) {
            if (showEquipCanEquip* row = self.Get())
                row->OnIconClick();
        };
    // A reused row may still show the frame from its previous item.
    if (Engine::SceneObject* chose = ChoseBg.Get())
        chose->set_active(false);
}

// The row passes itself, so one callback can serve many rows and the host can read m_Item or call
// SetSelect on the one tapped.
void showEquipCanEquip::OnRowClick() {
    if (SetSelectItem)
        SetSelectItem(this);
}

void showEquipCanEquip::OnIconClick() {
    if (!m_Item)
        return;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_NOTHING, m_Item, false);
}

void showEquipCanEquip::SetSelect() {
    if (Engine::SceneObject* chose = ChoseBg.Get())
        chose->set_active(true);
}

void showEquipCanEquip::SetOutSelect() {
    if (Engine::SceneObject* chose = ChoseBg.Get())
        chose->set_active(false);
}

void showEquipCanEquip::Hide() {
    sceneObject()->set_active(false);
}
