/*
 * Forwards a window's life-cycle steps and two yes/no questions to a module object made from
 * UIClassName. PanelName and UIClassName must be set, and InitHFInstance called, before OnStart;
 * otherwise CallScript finds no object and skips the step silently.
 */
#include "ui/framework/HFUIPanelBase.h"

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(HFUIPanelBase, "HFUIPanelBase");

void HFUIPanelBase::InitHFInstance() {
    mHFInstance = Engine::Module::Host::Instance().CreateInstance(UIClassName);
    if (!mHFInstance)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "热更里面没有找到 " + UIClassName + " 的定义.");
}

void HFUIPanelBase::OnStart() {
    LoadLayout(PanelName, PanelName,
               [this](bool state, Engine::SceneObject* obj) { InstantiateComplete(state, obj); });
    CallScript("Start");
}

void HFUIPanelBase::InstantiateComplete(bool state, Engine::SceneObject* obj) {
    (void)obj;
    // A failed load is not passed on, so the script's InstantiateComplete can count on a loaded
    // layout.
    if (state)
        CallScript("InstantiateComplete");
}

void HFUIPanelBase::Show() {
    UIPanelBase::Show();
    CallScript("Show");
}

void HFUIPanelBase::Hide() {
    UIPanelBase::Hide();
    CallScript("Hide");
}

bool HFUIPanelBase::IsShield() {
    return AskScript("IsShield");
}

bool HFUIPanelBase::misJoinDepthManage() {
    return AskScript("IsJoinDepthManageMethod");
}

void HFUIPanelBase::CallScript(std::string_view method) {
    if (mHFInstance && mHFInstance->HasMethod(method, 0))
        mHFInstance->Call(method);
}

bool HFUIPanelBase::AskScript(std::string_view method) {
    // True is the default for a missing object or method, and below for an answer that is not a
    // bool.
    if (!mHFInstance || !mHFInstance->HasMethod(method, 0))
        return true;
    const Engine::Module::Value answer = mHFInstance->Call(method).value;
    const bool* flag = answer.Get<bool>();
    return flag != nullptr ? *flag : true;
}
