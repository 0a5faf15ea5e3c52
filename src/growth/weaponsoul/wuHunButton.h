#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class WeaponSoulDef;
namespace Engine::UI {
class Sprite;
}

// One soul-type button of the weapon-soul page, and an item of its carousel.
class wuHunButton : public Engine::Behaviour {
public:
    // What the carousel last gave; the z parts stay 1.
    Engine::Vector3 targetPos{1, 1, 1};
    Engine::Vector3 targetScale{1, 1, 1};
    Engine::Ref<Engine::UI::Sprite> m_icon;
    const WeaponSoulDef* m_def = nullptr;
    std::int32_t scrollViewItemIndex = 0;

    void RefreshData(const WeaponSoulDef* def);
    void UpdateScrollItemInfo(float x, float y, float scale);
    void OnClickObj(Engine::SceneObject* clicked);

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<wuHunButton> s_class;
};
