#include "tasks/TaskRewardItem.h"

#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<TaskRewardItem> TaskRewardItem::s_class =
    Engine::ClassInfo<TaskRewardItem>("TaskRewardItem")
        .Field("m_sprite", &TaskRewardItem::m_sprite)
        .Field("m_quality", &TaskRewardItem::m_quality)
        .Field("m_number", &TaskRewardItem::m_number)
        .Field("m_itemName", &TaskRewardItem::m_itemName);

void TaskRewardItem::Init(const TaskAward* data) {
    m_hasData = data != nullptr;
    m_data = data ? *data : TaskAward();
    if (data) {
        if (Engine::UI::Sprite* icon = m_sprite.Get())
            icon->set_spriteName(data->itemRes());
        if (Engine::UI::Sprite* frame = m_quality.Get())
            frame->set_spriteName(GameHelpers::instance().GetQualityIconName(data->quality()));
        if (Engine::UI::Label* count = m_number.Get())
            count->set_text(TableHelper::GetNumberString(data->number()));
        if (Engine::UI::Label* name = m_itemName.Get())
            name->set_text(data->itemName());
    }
    sceneObject()->set_active(true);
}

void TaskRewardItem::Reset() {
    sceneObject()->set_active(false);
}
