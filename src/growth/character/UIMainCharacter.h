#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class characterLeft;
class characterRight;

// The character window: the equipment page on the left, the attribute sheet and the feature pages
// on the right. A tab asked for while the layout loads is applied once it has loaded.
class UIMainCharacter : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UIMainCharacter";
    // The tab command still to be applied once the layout has loaded.
    std::string command;
    bool isShowAttribute = false;
    Engine::Ref<characterLeft> m_characterLeft;
    Engine::Ref<characterRight> m_characterRight;

    // "1" attributes, "2" title, "4" rebirth, "5" skills, "6" talent, "7" 'ba' equipment.
    void SetCommand(const std::string& cmd) override;
    void ShowAttribute();
    void ShowTitle();
    void ShowReLive();
    void ShowSkill();
    void ShowTianFu();
    void ShowBaZhuang();
    void ShowWing() {}

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    void MeshInitOver(bool ok, Engine::SceneObject* root);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMainCharacter> s_class;
};
