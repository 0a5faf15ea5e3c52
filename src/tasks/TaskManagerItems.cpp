/*
 * Asks the server to accept the task whose id the used item carries in its Param1.
 */
#include "app/net/MapServer.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/TaskManager.h"

void TaskManager::UseItemGetTask(const Item& item) {
    ProtoNetWorkMessage::c2gs_accept_task request;
    request.set_task_data_id(item.Param1());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_accept_task);
}
