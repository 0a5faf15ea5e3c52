#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Pay;
class Prop;
class UIModel;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The first-recharge window's content: the tier's rewards, the qualifying price and money, and one
// button that buys the qualifying item or claims the reward.
class FirstPay : public Engine::Behaviour {
public:
    FirstPay();
    ~FirstPay() override;

    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::SceneObject> m_btn;
    Engine::Ref<Engine::UI::Sprite> m_btnText;
    // The button's word, under its text sprite: what a tap does now.
    Engine::Ref<Engine::UI::Label> m_btnCaption;
    Engine::Ref<Engine::SceneObject> m_rewards;
    Engine::Ref<Engine::SceneObject> FirstTitle;
    Engine::Ref<Engine::SceneObject> weaponModelPos;
    Engine::Ref<Engine::UI::Label> m_price;
    Engine::Ref<Engine::UI::Label> m_goldnum;
    Engine::Ref<Engine::SceneObject> m_EffectInfos;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    // The recharge item whose real money is the configured price.
    std::shared_ptr<Pay> PayInfo;
    std::string str_con;
    static constexpr const char* btntext_receivable = "Btn_Font2";

    void InitPanel();
    void RefreshBtn();
    void ButtonOnClick();
    void ExitOnClick();
    // Shows the weapon's equipment model under weaponModelPos; nothing for an unknown weapon.
    void CreateWeaponModel(int weaponID);
    void LoadModelOver(bool ok, Engine::SceneObject* model);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<UIModel> m_model;
    static const Engine::ClassInfo<FirstPay> s_class;
};
