#include "tasks/TaskProcessers.h"

#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_init_task_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_accept_task);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_task_progress_changed);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_complete_task);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_give_up_task);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reset_task_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_guild_task);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_resident_task_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_resident_task_info);

namespace NetWorkMessage {

void Processergs2c_init_task_list::process() {
    TaskManager::instance().Init(*m_ProtoObj);
}

void Processergs2c_accept_task::process() {
    if (m_ProtoObj->ret_code() == 0)
        TaskManager::instance().AcceptTask(m_ProtoObj->task_data_id());
    else
        TaskManager::instance().AcceptRefused(m_ProtoObj->task_data_id());
}

void Processergs2c_player_task_progress_changed::process() {
    TaskManager::instance().ProgressUpdate(m_ProtoObj->task_data_id(),
                                           m_ProtoObj->progress_list().cur_count());
}

void Processergs2c_complete_task::process() {
    switch (m_ProtoObj->ret_code()) {
        case 0:
            TaskManager::instance().CompleteTask(m_ProtoObj->task_data_id());
            UIEM::instance().OnEvent(UIEventEnum::UnLock_FunctionTask, m_ProtoObj->task_data_id());
            AudioPlayHelper::PlaySFX(4022);
            break;
        case -9:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                     Format(GameHelpers::Language(304505043), GameHelpers::Language(40007)));
            break;
        case -6:
            break;
        case -2:
            if (UICommonHint* hint =
                    UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(404023),
                              GameHelpers::Language(70001), [] { AppEntry::ReturnToRoleChoice()(); });
            break;
        default:
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "服务器验证错误,领取奖励失败 : " + std::to_string(m_ProtoObj->ret_code()));
            break;
    }
}

void Processergs2c_give_up_task::process() {
    if (m_ProtoObj->ret_code() != 0)
        return;
    TaskManager::instance().GiveUpTask(m_ProtoObj->task_data_id());
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, m_ProtoObj->task_data_id());
}

void Processergs2c_reset_task_list::process() {
    TaskManager::instance().ReInit(*m_ProtoObj);
}

void Processergs2c_guild_task::process() {
    TaskManager::instance().InitGuildTask(*m_ProtoObj);
}

void Processergs2c_all_resident_task_info::process() {
    TaskManager::instance().InitResidentTask(*m_ProtoObj);
}

void Processergs2c_update_resident_task_info::process() {
    TaskManager::instance().UpdateResidentTask(*m_ProtoObj);
}

}  // namespace NetWorkMessage
