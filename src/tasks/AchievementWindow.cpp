#include "tasks/AchievementWindow.h"

#include "equip/suits/UIEquipHandbookWindow.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

Engine::Ref<AchievementWindow> AchievementWindow::s_instance;

const Engine::ClassInfo<AchievementWindow> AchievementWindow::s_class =
    Engine::ClassInfo<AchievementWindow>("AchievementWindow");

namespace {

// A finished record waiting for its reward.
constexpr int kClaimable = 1;

}  // namespace

void AchievementWindow::OnCreate() {
    s_instance = Engine::Ref<AchievementWindow>(this);
    UIEM::instance().AddEvent(UIEventEnum::OnRefresAllAchieve, this, &AchievementWindow::Refresh);
    m_subscribed = true;
}

void AchievementWindow::OnStart() {
    Refresh();
}

void AchievementWindow::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::OnRefresAllAchieve, this, &AchievementWindow::Refresh);
    m_subscribed = false;
}

void AchievementWindow::Refresh() {
    UIEquipHandbookWindow* window = sceneObject()->GetComponentInParent<UIEquipHandbookWindow>(true);
    if (!window)
        return;
    m_rows = window->m_serverPushList;
    for (const auto& row : m_rows)
        if (row.state() == kClaimable) {
            window->ShowHideAchievementRedDot(true);
            break;
        }
}
