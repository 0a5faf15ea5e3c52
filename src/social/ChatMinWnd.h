/*
 * Declares a left-anchored window that takes its content from a loaded layout.
 */
#pragma once

#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The mini-chat settings window; its body is the layout's UIChatMin.
class ChatMinWnd : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // OnStart passes this for both name arguments of LoadLayout, so changing it changes which
    // layout is loaded.
    static constexpr const char* Name = "UIChatMin";

    void Show() override;
    eAnchorType SetAnchor() override { return eAnchorType::Left; }
    bool misJoinDepthManage() override { return true; }
    bool IsShield() override { return false; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ChatMinWnd> s_class;
};
