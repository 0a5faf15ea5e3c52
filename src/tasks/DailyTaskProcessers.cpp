/*
 * Applies the server's three daily task replies on the client. The info message goes whole to
 * TaskManager, while the replies about buying and taking a task branch on their result code.
 * Success changes task state or raises a broadcast, and the refusals handled here end as a line of
 * text sent through Notice.
 */
#include "tasks/DailyTaskProcessers.h"

#include "core/Finder.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "tasks/UIDailyTaskAccept.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_daily_task_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buy_daily_task_count);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_daily_task);

namespace NetWorkMessage {
namespace {

void Notice(const std::string& text) {
    // The payload type is spelled out so the event is raised with a std::string, as the other
    // senders of NewMessage text do.
    UIEM::instance().OnEvent<std::string>(UIEventEnum::NewMessage, text);
}

}  // namespace

void Processergs2c_daily_task_info::process() {
    TaskManager::instance().InitDailyTask(*m_ProtoObj);
}

void Processergs2c_buy_daily_task_count::process() {
    switch (m_ProtoObj->code()) {
        case 1:
            UITBE::instance().OnEvent(TaskBroadcast::BuyDailyTask, std::int32_t{1});
            break;
        case 2:
            // The second text is looked up first and then put into the first one as its argument.
            Notice(Format(GameHelpers::Language(304505043), GameHelpers::Language(27028)));
            break;
        case 3:
            Notice(GameHelpers::Language(304505042));
            break;
        // An unlisted code leaves the player without a notice and changes nothing.
        default:
            break;
    }
}

void Processergs2c_get_daily_task::process() {
    switch (m_ProtoObj->code()) {
        case 1: {
            TaskManager& book = TaskManager::instance();
            // The reply is not read for a task id: the task accepted is the one TaskManager holds
            // now. With none held, the window below still closes.
            if (book.m_currentDailyTask)
                book.AcceptTask(book.m_currentDailyTask->taskId());
            UIManager::instance().CloseUIPopState<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal);
            break;
        }
        case 3:
            Notice(GameHelpers::Language(304801005));
            break;
        // Code 2 also lands here, unlike in the purchase reply.
        default:
            Notice("领取任务失败");
            break;
    }
}

}  // namespace NetWorkMessage
