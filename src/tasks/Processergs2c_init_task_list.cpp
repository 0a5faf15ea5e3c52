/*
 * Passes the received task list message straight on to the task manager's Init and keeps nothing
 * itself.
 */
#include "tasks/Processergs2c_init_task_list.h"

#include "core/Finder.h"
#include "tasks/TaskManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_init_task_list);

namespace NetWorkMessage {

void Processergs2c_init_task_list::process() {
    TaskManager::instance().Init(*m_ProtoObj);
}

}  // namespace NetWorkMessage
