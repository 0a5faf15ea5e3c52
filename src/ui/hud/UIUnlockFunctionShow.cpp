/*
 * Shows a timed banner when a finished task opens a function, and refreshes red dots when a level
 * does. Ref fills the banner, restarts the counter and sets m_work; from then on OnUpdate derives
 * the scale from the time passed until it hides the banner and clears m_work. The level path
 * arrives as an event and does not touch the banner.
 */
#include "ui/hud/UIUnlockFunctionShow.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/effects/ParticleScaleControl.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

const Engine::ClassInfo<UIUnlockFunctionShow> UIUnlockFunctionShow::s_class =
    Engine::ClassInfo<UIUnlockFunctionShow>("UIUnlockFunctionShow")
        .Field("m_text", &UIUnlockFunctionShow::m_text)
        .Field("m_control", &UIUnlockFunctionShow::m_control)
        .Field("m_go", &UIUnlockFunctionShow::m_go);

void UIUnlockFunctionShow::OnStart() {
    m_counter = TimeCounter();
    UIEM::instance().AddEvent(UIEventEnum::UnLock_FunctionLevel, this, &UIUnlockFunctionShow::RefLevel);
}

void UIUnlockFunctionShow::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::UnLock_FunctionLevel, this, &UIUnlockFunctionShow::RefLevel);
}

void UIUnlockFunctionShow::Ref(int taskId) {
    UnlockFunctionManager& unlock = UnlockFunctionManager::instance();
    // A task that opens nothing leaves a banner already on screen running untouched. An accepted
    // one replaces the text and starts the timing over.
    if (taskId == 0 || !unlock.IsUnlockByTaskID(taskId))
        return;
    m_work = true;
    if (Engine::SceneObject* banner = m_go.Get())
        banner->set_active(true);
    m_counter.ResetCounter();
    if (Engine::UI::Label* text = m_text.Get())
        text->set_text(unlock.GetName(taskId));
    if (ParticleScaleControl* effect = m_control.Get()) {
        effect->sceneObject()->set_active(true);
        effect->Clear();
    }
}

void UIUnlockFunctionShow::RefLevel(int level) {
    // Rows opened by this level are compared by id, and only the two functions named below lead to
    // a red dot update.
    for (const UnlockDef& row : UnlockFunctionManager::instance().GetUnLockByLevel(level)) {
        if (row.m_id == static_cast<int>(Function_Type::Specialring_Fun))
            ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::SpecialRingFun);
        else if (row.m_id == static_cast<int>(Function_Type::Hero_Fun))
            ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::Hero);
    }
}

void UIUnlockFunctionShow::SetBannerScale(float scale) {
    if (Engine::SceneObject* banner = m_go.Get()) {
        Engine::Vector3 s = banner->transform()->localScale();
        banner->transform()->set_localScale(Engine::Vector3(scale, scale, s.z));
    }
}

void UIUnlockFunctionShow::OnUpdate() {
    if (!m_work)
        return;
    const float t = m_counter.GetPassTime();
    ParticleScaleControl* effect = m_control.Get();
    if (t <= 0.1f) {
        if (effect)
            effect->SetSize(1);
        // Grows from nothing to full size: 0.05 gives a scale of 0.5.
        SetBannerScale(t / 0.1f);
    } else if (t <= 1) {
        // Needed because frames rarely land on 0.1 exactly: after 0.09 left the scale at 0.9, a
        // frame at 0.11 brings it to 1.
        SetBannerScale(1);
    } else if (t < 3) {
        // Held at full size.
    } else if (t <= 3.5f) {
        // Starts at 1 when t is 3, so the shrink joins the hold without a jump; 3.25 gives 0.5 and
        // 3.5 gives 0.
        const float s = (3.5f - t) * 2;
        if (effect)
            effect->SetSize(s);
        SetBannerScale(s);
    } else {
        m_work = false;
        if (Engine::SceneObject* banner = m_go.Get())
            banner->set_active(false);
        if (effect)
            effect->sceneObject()->set_active(false);
    }
}
