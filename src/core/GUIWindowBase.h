#pragma once

#include <string>

#include "core/DebugHelper.h"
#include "platform/Behaviour.h"
#include "platform/DebugGui.h"

namespace OrrinCommon {

// An on-screen debug window that a toggle opens and closes. Its host calls OnGUI once in every GUI
// pass; the window is drawn at m_rect every time (it cannot be dragged).
class GUIWindowBase {
public:
    explicit GUIWindowBase(Engine::GuiRect rect) : m_rect(rect) {}
    virtual ~GUIWindowBase() = default;

    void OnGUI();
    // The window's content; the id is not looked at.
    void Draw(int i);
    virtual void DrawWindow() {}

    Engine::GuiRect m_rect;
    int m_id = 0;
    bool m_isShow = false;
    bool m_isStatic = false;
    std::string m_title;
};

namespace DebugTools {

// Pages through the categories of the debug line store and lists one category's lines.
class DebugWindows : public GUIWindowBase {
public:
    explicit DebugWindows(Engine::GuiRect rect) : GUIWindowBase(rect) {}

    void DrawWindow() override;
    void DrawControl();

    Engine::GuiVector2 m_pos;
    DebugTypeEnum m_e = DebugTypeEnum::ResourseLog;
};

}  // namespace DebugTools
}  // namespace OrrinCommon

// Shows the frame rate in the lower right corner; removes itself as soon as it is created.
class ShowFPS : public Engine::Behaviour {
public:
    // For the host's GUI pass, while it exists.
    void OnGUI();

    float m_LastUpdateShowTime = 0;
    float m_UpdateShowDeltaTime = 0.01f;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
    Engine::GuiRect rc;
    float i = 0;
    int iW = 0;
    int iH = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
