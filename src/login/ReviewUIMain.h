#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class BasicSprite;
}  // namespace UI
}  // namespace Engine

// The reduced main interface of store-review mode: the player's name, level, fighting capacity,
// head picture and bars, and five buttons.
class ReviewUIMain : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_RName;
    Engine::Ref<Engine::UI::Label> m_Level;
    Engine::Ref<Engine::UI::Label> m_Figth;
    Engine::Ref<Engine::SceneObject> m_HeadNan;
    Engine::Ref<Engine::SceneObject> m_HeadNv;
    Engine::Ref<Engine::UI::BasicSprite> hp;
    Engine::Ref<Engine::UI::BasicSprite> mp;
    // The bars' figures, as the main HUD's: "100%".
    Engine::Ref<Engine::UI::Label> hpValue;
    Engine::Ref<Engine::UI::Label> mpValue;

    void OnClickSetting();
    void OnClickRole();
    void OnClickDuanZao();
    void OnClickBag();
    void OnClickShangCheng();

    void OnLevel(std::int32_t level);
    void OnFighting(std::int32_t value);
    void OnHp(std::int32_t current, std::int32_t maximum);
    void OnMp(std::int32_t current, std::int32_t maximum);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<ReviewUIMain> s_class;
};

// On the scene camera of the review scenes: holds the camera at fixed values. Outside review mode
// it removes itself.
class ReviewCameraValue : public Engine::Behaviour {
public:
    float angle = 0.17f;
    float hypotenuse = 48.8f;
    float fieldOfView = 60;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<ReviewCameraValue> s_class;
};
