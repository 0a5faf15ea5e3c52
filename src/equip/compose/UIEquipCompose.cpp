/*
 * Raises the EquipCompose event once the layout has loaded, as the content exists only then, and
 * again at each Show. A failed load raises none.
 */
#include "equip/compose/UIEquipCompose.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIEquipCompose> UIEquipCompose::s_class = Engine::ClassInfo<UIEquipCompose>(Name);

void UIEquipCompose::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::EquipCompose);
    });
}

void UIEquipCompose::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::EquipCompose);
}
