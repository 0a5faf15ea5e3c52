/*
 * Fills one task row with a state text and a formatted name, and turns a click into a broadcast
 * that carries the row's task, which TaskNpc answers by opening it.
 */
#include "tasks/npc/TaskNpcItem.h"

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "tasks/model/Task.h"
#include "ui/framework/UITaskBroadcastEvent.h"

const Engine::ClassInfo<TaskNpcItem> TaskNpcItem::s_class =
    Engine::ClassInfo<TaskNpcItem>("TaskNpcItem")
        .Field("m_state", &TaskNpcItem::m_state)
        .Field("m_name", &TaskNpcItem::m_name)
        .Method("ButtonOnClick", &TaskNpcItem::ButtonOnClick);

using UICommon::UICommonMethod;

void TaskNpcItem::Init(std::shared_ptr<Task> data) {
    m_data = std::move(data);
    if (m_data) {
        const bool daily = m_data->m_taskMainType == Task_Type::Daily;
        const bool done = m_data->m_taskState == TaskState::TaskCanComplete;
        // Daily tasks have their own pair of texts: a daily task ready to hand in gives 11117, any
        // other task that is ready 11116, and one not ready 11119 or 11118.
        const int state = daily ? (done ? 11117 : 11119) : (done ? 11116 : 11118);
        UICommonMethod::SetLabel(m_state.Get(), GameHelpers::Language(state));
        UICommonMethod::SetLabel(m_name.Get(),
                                 Format(GameHelpers::Language(daily ? 11115 : 11114), m_data->m_taskName));
    }
    // Runs for null too, which shows the row with its former texts.
    sceneObject()->set_active(true);
}

void TaskNpcItem::Reset() {
    m_data.reset();
    sceneObject()->set_active(false);
}

void TaskNpcItem::ButtonOnClick() {
    // A row without a task ignores the click.
    if (m_data)
        UITBE::instance().OnEvent(TaskBroadcast::NpcTaskItemOnClick, m_data);
}
