/*
 * Stores what the item tips should show and announces it with the OpenGoodsTips event.
 * ShowGoodsTips keeps the item, type and flag in the window and sends them at once if the layout
 * is built; otherwise the layout callback in OnStart sends them. Two TaskHooks entries open the
 * window for an item id and close it.
 */
#include "items/tips/UIGoodsTips.h"

#include <memory>

#include "core/Hooks.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "tasks/TaskHooks.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIGoodsTips> UIGoodsTips::s_class = Engine::ClassInfo<UIGoodsTips>("UIGoodsTips");

ORRIN_REGISTER {
    TaskHooks::ShowRewardTips().Set([](std::int32_t itemId) {
        if (UIGoodsTips* tips =
                UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(itemId), false);
    });
    TaskHooks::CloseItemTips().Set(
        [] { UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal); });
}

void UIGoodsTips::OnStart() {
    // The callback can run after the window is gone, so it goes through a Ref and checks it.
    Engine::Ref<UIGoodsTips> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        UIGoodsTips* tips = self.Get();
        if (!tips || !ok)
            return;
        tips->m_init = true;
        tips->FireOpen();
    });
}

void UIGoodsTips::OnDestroy() {
    // From here on ShowGoodsTips only stores its values.
    m_init = false;
    UIPanelBase<GoodsTipsControl, UIDataInfoBase>::OnDestroy();
}

void UIGoodsTips::ShowGoodsTips(eShowGoodTipsType _type, std::shared_ptr<Item> _item, bool otherPlayerTips) {
    m_localItem = std::move(_item);
    m_localType = _type;
    m_otherPlayerTips = otherPlayerTips;
    if (m_init)
        FireOpen();
}

void UIGoodsTips::FireOpen() const {
    UIEM::instance().OnEvent(UIEventEnum::OpenGoodsTips, m_localType, m_localItem, m_otherPlayerTips);
}
