/*
 * Draws two debug aids: a toggled window that pages through stored debug lines, and a frame-rate
 * label. OnGUI hands the window a callback that reaches the overridden DrawWindow through Draw;
 * the page controls run before the lines are fetched, so a click changes the list in the same
 * pass. ShowFPS counts frames in OnUpdate, and its OnGUI prints the last result.
 */
#include "core/GUIWindowBase.h"

#include <cstdio>

#include "core/DebugManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

ORRIN_CLASS(ShowFPS, "ShowFPS");

namespace OrrinCommon {

void GUIWindowBase::OnGUI() {
    Engine::DebugGui& gui = Engine::DebugGui::Instance();
    m_isShow = gui.Toggle(Engine::GuiRect{10, 610, 100, 100}, m_isShow, m_title);
    if (m_isShow)
        gui.Window(0, m_rect, m_title, [this](int id) { Draw(id); });
}

void GUIWindowBase::Draw(int) {
    DrawWindow();
}

namespace DebugTools {

void DebugWindows::DrawWindow() {
    DrawControl();
    auto lines = DebugManager::instance().Snapshot(m_e);
    // Leaves before the scroll view opens, so begin and end stay paired.
    if (!lines)
        return;
    Engine::DebugGui& gui = Engine::DebugGui::Instance();
    m_pos = gui.BeginScrollView(m_pos);
    for (const DebugNodeData& line : *lines)
        gui.Label(line.ToString());
    gui.EndScrollView();
}

void DebugWindows::DrawControl() {
    Engine::DebugGui& gui = Engine::DebugGui::Instance();
    gui.BeginHorizontal();
    const int e = static_cast<int>(m_e);
    // The button is tested first so that it is drawn even at the lowest category; at 1 a click
    // changes nothing.
    if (gui.Button("back") && e - 1 >= 1)
        m_e = static_cast<DebugTypeEnum>(e - 1);
    gui.Label(ToString(m_e));
    if (gui.Button("next") && e + 1 <= 16)
        m_e = static_cast<DebugTypeEnum>(e + 1);
    gui.EndHorizontal();
}

}  // namespace DebugTools
}  // namespace OrrinCommon

void ShowFPS::OnCreate() {
    Engine::Destroy(this);
}

void ShowFPS::OnStart() {
    m_LastUpdateShowTime = Engine::Time::realTime();
}

void ShowFPS::OnUpdate() {
    ++m_FrameUpdate;
    const float now = Engine::Time::realTime();
    if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
        // Adds one frame's delta per closed window. At a steady 50 frames a second each 0.02 s
        // frame closes one, i reaches 1 after about 50, and 1 / 0.02 gives 50.0.
        i += Engine::Time::delta();
        if (i >= 1) {
            m_FPS = static_cast<float>(m_FrameUpdate) / (now - m_LastUpdateShowTime);
            i = 0;
        }
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
}

void ShowFPS::OnGUI() {
    const Engine::Device& device = Engine::Device::Instance();
    if (device.ScreenWidth() != iW || device.ScreenHeight() != iH) {
        iW = device.ScreenWidth();
        iH = device.ScreenHeight();
        rc = Engine::GuiRect{static_cast<float>(iW - 50), static_cast<float>(iH - 25), 100, 50};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(m_FPS));
    Engine::DebugGui::Instance().Label(rc, text);
}
