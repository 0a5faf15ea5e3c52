#pragma once

#include <cstdint>
#include <vector>

#include "activity/operate/OpenServerLeftBtn.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class ScrollView;
}  // namespace UI
}  // namespace Engine

class OpenServerActivity;

// The open-server competition window's content: server competitions, the first week's rank board,
// the open-server boss and the hunt boss.
class OpenServerBiPinPanel : public Engine::Behaviour {
public:
    enum class Click { ServerCompletition, BiPin, OpenServerBoss, HuntBoss };

    class OpenServerLeftBtn : public OpenServerLeftBtnBase {
    public:
        Click m_click = Click::ServerCompletition;

    protected:
        void RegisterByName() override;
    };

    // The entries open now and the kind of the first (each only while btnIndex is 0).
    static std::vector<OpenServerLeftBtn> BuildEntries(std::int32_t& btnIndex);

    void Show();
    void RealShow();
    void OnClickEntry(Engine::SceneObject* btn, Click click);
    void SetSelectBtn(Engine::SceneObject* btn);
    void AllLeftBtnActivityReminder();
    void CloseWindow();

    Engine::Ref<Engine::SceneObject> m_ObjCloseBtn;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::SceneObject> m_ObjLeftBtn;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ObjLeftBtns;
    Engine::Ref<Engine::SceneObject> m_selectBtn;
    Engine::Ref<OpenServerActivity> m_selectActivity;
    Engine::Ref<Engine::SceneObject> RightContent;
    std::int32_t btnIndex = 0;
    std::vector<OpenServerLeftBtn> m_LeftBtns;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine LeftListRoutine();
    void ShowOnly(Engine::SceneObject* btn, const char* path);

    Engine::RoutineHandle m_listRoutine;
    static const Engine::ClassInfo<OpenServerBiPinPanel> s_class;
};
