#include "ui/hud/TopRightButtons.h"

#include <cmath>

#include "app/HotFixManager.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<TopRightButtons> TopRightButtons::s_class =
    Engine::ClassInfo<TopRightButtons>("TopRightButtons")
        .Field("m_back", &TopRightButtons::m_back)
        .Field("m_downBtn", &TopRightButtons::m_downBtn)
        .Field("m_grid", &TopRightButtons::m_grid)
        .Method("DownBtnClick", &TopRightButtons::DownBtnClick);

void TopRightButtons::CallHotFix(const char* method) {
    const Engine::Module::Value self(Engine::Module::ObjectRef::Borrow(this));
    HotFixManager::sPara1[0] = self;
    const Engine::Module::Value args[1] = {self};
    HotFixManager::CallStaticMethod(kHotFixClass, method, args);
}

void TopRightButtons::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    RepositionGridBtns();
    CallHotFix("Awake");
    RepositionGridBtns();
}

void TopRightButtons::OnStart() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopRight, true);
    if (Engine::Transform* buttons = transform()->Find("Buttons"))
        m_test = buttons->sceneObject()->GetComponent<Engine::UI::Grid>();
    CallHotFix("Start");
}

void TopRightButtons::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    CallHotFix("OnDestroy");
}

void TopRightButtons::HideDownBtn() {
    if (Engine::SceneObject* button = m_downBtn.Get())
        button->set_active(false);
}

void TopRightButtons::RepositionGridBtns() {
    Engine::UI::Grid* grid = m_grid.Get();
    if (!grid)
        return;
    grid->Reposition();
    if (!sceneObject()->activeInHierarchy())
        return;
    Engine::Ref<Engine::UI::Grid> ref(grid);
    StartRoutine([](Engine::Ref<Engine::UI::Grid> g) -> Engine::Routine {
        co_await Engine::Seconds{2.0f};
        if (Engine::UI::Grid* later = g.Get())
            later->Reposition();
    }(ref));
}

void TopRightButtons::RePositionbtns() {
    if (Engine::UI::Grid* grid = m_test.Get())
        grid->Reposition();
}

void TopRightButtons::CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos) {
    if (interPol < 1)
        return;
    const float step = std::fabs(endPos.x - startPos.x) / static_cast<float>(interPol);
    for (int i = 0; i < interPol; ++i)
        trailPos.push_back(
            {startPos.x + step * static_cast<float>(i), 0.4f - 0.2f * static_cast<float>(i % 2), 0});
}
