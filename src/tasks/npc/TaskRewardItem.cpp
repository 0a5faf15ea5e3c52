/*
 * Fills one reward cell and keeps a copy of its reward, so that a later click can ask the tips
 * hook to show that item. Init shows the cell and Reset hides it.
 */
#include "tasks/npc/TaskRewardItem.h"

#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tasks/TaskHooks.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<TaskRewardItem> TaskRewardItem::s_class =
    Engine::ClassInfo<TaskRewardItem>("TaskRewardItem")
        .Field("m_sprite", &TaskRewardItem::m_sprite)
        .Field("m_quality", &TaskRewardItem::m_quality)
        .Field("m_number", &TaskRewardItem::m_number)
        .Field("m_itemName", &TaskRewardItem::m_itemName);

using UICommon::UICommonMethod;

void TaskRewardItem::Init(const TaskAward* data) {
    if (data) {
        // Copied because the click comes later, when the caller's list may be gone.
        m_data = *data;
        UICommonMethod::SetSprite(m_sprite.Get(), data->m_itemRes);
        UICommonMethod::SetSprite(m_quality.Get(),
                                  GameHelpers::instance().GetQualityIconName(data->m_quality));
        UICommonMethod::SetLabel(m_number.Get(), TableHelper::GetNumberString(data->m_number));
        // The name label is optional in the layout; the other parts are set without this test.
        if (m_itemName)
            UICommonMethod::SetLabel(m_itemName.Get(), data->m_itemName);
        UICommonMethod::SetUiEventListenerClick(sceneObject(),
                                                [this](Engine::SceneObject* go) { ButtonOnClick(go); });
    } else {
        // A null reward still shows the cell, but without a click or a stored item.
        m_data.reset();
        UICommonMethod::ClearUIEventListener(sceneObject());
    }
    sceneObject()->set_active(true);
}

void TaskRewardItem::Reset() {
    // Only hides the cell; the reward and the click handler stay until the next Init.
    sceneObject()->set_active(false);
}

void TaskRewardItem::ButtonOnClick(Engine::SceneObject* go) {
    (void)go;
    if (!m_data)
        return;
    TaskHooks::ShowRewardTips()(m_data->m_itemId);
}
