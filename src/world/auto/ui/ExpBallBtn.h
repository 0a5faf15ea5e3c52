#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Button;
class Sprite;
}  // namespace Engine::UI

// The HUD's exp-ball button: shown while a full ball the player may use lies in the bag; a tap
// opens the exp-ball window on that ball. Hidden while the bottom-button row is open.
class ExpBallBtn : public Engine::Behaviour {
public:
    void UpdateBtn();
    void OnClick();

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_sprite;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ExpBallBtn> s_class;
    void OnBottomBtns(bool open);
};
