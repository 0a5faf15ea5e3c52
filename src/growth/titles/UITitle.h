#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Sprite;
}  // namespace Engine::UI
class CurrentTitle;

// The new-title tip: the sprite of the title just gained and a button that wears it.
class TipsTitle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_titleIcon;
    Engine::Ref<Engine::Behaviour> m_titleAnim;

    void OnShow();
    void OnHide();
    void UseBtnCallBack();
    void Close();

private:
    static const Engine::ClassInfo<TipsTitle> s_class;
};

// The stand-alone title window: the title page (type 1) or the new-title tip (type 2). A type
// asked for before the layout has loaded is applied once it has.
class UITitle : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    Engine::Ref<CurrentTitle> m_currentTitle;
    Engine::Ref<TipsTitle> m_tipTitle;
    std::int32_t s_type = 1;

    void ShowType(std::int32_t type);
    // "1" or "2": ShowType of that page, for openers that reach the window by name.
    void SetCommand(const std::string& command) override;
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    void Loaded(bool ok, Engine::SceneObject* layout);
    static const Engine::ClassInfo<UITitle> s_class;
};
