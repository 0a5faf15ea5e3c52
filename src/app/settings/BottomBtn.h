#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "ui/framework/SettingBtnType.h"

namespace Engine::UI {
class Label;
}

// The base page's bottom buttons: back to role choice, back to login and the notice.
class BottomBtn : public Engine::Behaviour {
public:
    static constexpr const char* STR_CANCEL = "取消";
    static constexpr const char* STR_SURE = "确定";
    static constexpr const char* STR_CHANGE_ROLE = "确定要返回角色选择界面吗？";
    static constexpr const char* STR_EXITGAME = "确定要返回到游戏登录界面吗？";

    void ChangeRoleBtnClick();
    // Back to login.
    void ChangeServerBtnClick();
    void ExitGameBtnClick() {}
    void NoticeBtnClick();
    // After a confirmation, switches between the resolution recorded at start (OW x OH) and
    // three quarters of it.
    void ChangeResBtnClick();
    // The confirmed action of a bottom button.
    void RunConfirmed(SettingBtnType type);
    // Back to role choice: the role's state is dropped and the server is asked for the role list.
    static void ReturnToRoleChoice();
    // Back to login: the logout of the entry object.
    static void ReturnToLogin();

    std::string strHint;
    Engine::Ref<Engine::SceneObject> backLoginBtn;
    Engine::Ref<Engine::SceneObject> m_changeRoleBtn;
    Engine::Ref<Engine::SceneObject> noticeBtn;
    Engine::Ref<Engine::SceneObject> m_BtnChangeRes;
    Engine::Ref<Engine::UI::Label> m_BtnChangeText;
    int OW = 0;
    int OH = 0;
    bool isChangeRes = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<BottomBtn> s_class;
    void Confirm(SettingBtnType type);
    // The cameras are off while the screen changes size, and on again at the end of the frame.
    Engine::Routine SetResolution(int width, int height);
};
