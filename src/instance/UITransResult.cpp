/*
 * Shows the outcome of a transmigration run and takes the player out afterwards. The panel raises
 * one result event carrying TransManager's stored outcome, once its layout has loaded and again on
 * each Show, and the content behaviour listens for that event and switches between a success and a
 * failure view. Failure starts a repeating countdown task that closes the window and sends the
 * leave request at its end, while success closes the window through a separate delayed task. The
 * countdown task is created stopped in OnCreate, switched with Work and Stop, and removed in
 * OnDestroy.
 */
#include "instance/UITransResult.h"

#include "core/TimeTask.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/Leave.h"
#include "instance/TransManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneHelper.h"

const Engine::ClassInfo<UITransResult> UITransResult::s_class =
    Engine::ClassInfo<UITransResult>("UITransResult");
const Engine::ClassInfo<TransResult> TransResult::s_class =
    Engine::ClassInfo<TransResult>("TransResult")
        .Field("m_resultBanner", &TransResult::m_resultBanner)
        .Field("m_resultloseBanner", &TransResult::m_resultloseBanner)
        .Field("m_countdown", &TransResult::m_countdown)
        .Field("m_leave", &TransResult::m_leave)
        .Method("Leave", &TransResult::Leave);

namespace {

constexpr int kLeaveIn = 303503000;

void RaiseResult() {
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_Show_Result, TransManager::instance().IsSuccess);
}

}  // namespace

void UITransResult::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            RaiseResult();
    });
}

void UITransResult::Show() {
    UIPanelBase::Show();
    RaiseResult();
}

void TransResult::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Transmigrate_Show_Result, this, &TransResult::ShowResult);
    if (Engine::UI::Label* label = m_countdown.Get())
        label->set_text(Format(GameHelpers::Language(kLeaveIn), cntTimer));
    // The tick captures a Ref, not a raw this, and resolves it on each run, so a tick that finds
    // no object does nothing.
    Engine::Ref<TransResult> self(this);
    countdownTimetask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (TransResult* result = self.Get())
                result->updateCntDown();
        },
        0, 1, {});
    // Stopped at once, because counting may begin only after a result has been shown.
    countdownTimetask->Stop();
}

void TransResult::OnDestroy() {
    // During shutdown a manager may no longer exist; asking HasInstance first keeps instance()
    // from being called then.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Transmigrate_Show_Result, this, &TransResult::ShowResult);
    if (countdownTimetask) {
        countdownTimetask->Stop();
        if (TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(countdownTimetask);
    }
}

void TransResult::ShowResult(bool isWin) {
    if (isWin) {
        ShowSuccess();
        return;
    }
    // Reset before the text is formatted, so a window shown again starts from 2 and not from where
    // the last run ended.
    cntTimer = kStartCount;
    if (Engine::UI::Label* label = m_countdown.Get())
        label->set_text(Format(GameHelpers::Language(kLeaveIn), cntTimer));
    ShowFail();
}

void TransResult::ShowSuccess() {
    if (Engine::SceneObject* o = m_resultBanner.Get())
        o->set_active(true);
    if (Engine::SceneObject* o = m_resultloseBanner.Get())
        o->set_active(false);
    if (Engine::UI::Button* b = m_leave.Get())
        b->sceneObject()->set_active(false);
    if (Engine::UI::Label* label = m_countdown.Get())
        label->sceneObject()->set_active(false);
    // With the leave button hidden the window has to close by itself. The callback captures
    // nothing, so it does not depend on this object still existing.
    TimeTaskManager::instance().AddTask(
        [](const std::any&) { UIManager::instance().CloseUI<UITransResult>(); }, 1);
    // Only in the transmigration map does a success also count down; the end of the count then
    // leaves the map through updateCntDown.
    if (SceneHelper::s_currentMapType == Map_Type::Transmigration_Map && countdownTimetask)
        countdownTimetask->Work();
}

void TransResult::ShowFail() {
    if (Engine::UI::Label* label = m_countdown.Get())
        label->sceneObject()->set_active(true);
    if (Engine::UI::Button* b = m_leave.Get()) {
        b->sceneObject()->set_active(true);
        b->set_isEnabled(true);
    }
    if (countdownTimetask)
        countdownTimetask->Work();
    if (Engine::SceneObject* o = m_resultBanner.Get())
        o->set_active(false);
    if (Engine::SceneObject* o = m_resultloseBanner.Get())
        o->set_active(true);
}

void TransResult::updateCntDown() {
    --cntTimer;
    if (Engine::UI::Label* label = m_countdown.Get())
        label->set_text(Format(GameHelpers::Language(kLeaveIn), cntTimer));
    // Zero still counts as a running step: from 2 the ticks give 1, 0 and -1, so the third one
    // leaves.
    if (cntTimer >= 0)
        return;
    cntTimer = kStartCount;
    if (countdownTimetask)
        countdownTimetask->Stop();
    CloseUI();
    Leave();
}

void TransResult::CloseUI() {
    if (countdownTimetask)
        countdownTimetask->Stop();
    UIManager::instance().CloseUI<UITransResult>();
}

void TransResult::Leave() {
    // A closed result keeps its content: a countdown left running would ask to leave once more,
    // after the player has left by the button.
    if (countdownTimetask)
        countdownTimetask->Stop();
    cntTimer = kStartCount;
    UIManager::instance().CloseUI<UITransResult>();
    ::Leave::SendLeave();
}
