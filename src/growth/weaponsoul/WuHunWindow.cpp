#include "growth/weaponsoul/WuHunWindow.h"

#include "equip/suits/UIEquipHandbook.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<WuHunWindow> WuHunWindow::s_class = Engine::ClassInfo<WuHunWindow>("WuHunWindow");

void WuHunWindow::OnCreate() {
    if (Engine::Transform* go = transform()->Find("GoBtn"))
        Engine::UI::EventListener::Get(go->sceneObject())->onClick = [this](Engine::SceneObject*) {
            OnGoBtnClick();
        };
}

void WuHunWindow::OnGoBtnClick() {
    UIManager::instance().CloseUI<UIEquipHandbook>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
