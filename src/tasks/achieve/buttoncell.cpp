/*
 * Runs one group button of the achievement page: it reports clicks by event and shows the marks it
 * is told to. The cell decides nothing about selection itself.
 */
#include "tasks/achieve/buttoncell.h"

#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<buttoncell> buttoncell::s_class = Engine::ClassInfo<buttoncell>("buttoncell")
                                                              .Field("m_Select", &buttoncell::m_Select)
                                                              .Field("m_redDot", &buttoncell::m_redDot)
                                                              .Field("m_done", &buttoncell::m_done)
                                                              .Method("OnBtnClick", &buttoncell::OnBtnClick);

void buttoncell::OnStart() {
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) { OnBtnClick(); });
}

// Copies the list of pointers, not the table rows, which must outlive the cell.
void buttoncell::InitData(std::int32_t id, const std::vector<const AchievementDef*>& _def) {
    groupId = id;
    defList = _def;
}

void buttoncell::OnBtnClick() {
    // Sends the cell itself, so a listener can read its group and rows.
    UIEM::instance().OnEvent<buttoncell*>(UIEventEnum::OnGroupBtnClick, this);
}

// The marks exclude each other: 2 hides the dot, and 0 hides both.
void buttoncell::UpdateDot(int type) {
    UICommonMethod::SetActive(m_redDot.Get(), type == 1);
    UICommonMethod::SetActive(m_done.Get(), type == 2);
}
