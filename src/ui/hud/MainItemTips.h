#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Label;
class Sprite;
}  // namespace Engine::UI
class NewTipsData;

// The main view's social-notice icon: the kind's picture and the summed count; a tap goes to the
// notice and drops it.
class MainItemTips : public Engine::Behaviour {
public:
    void SetData(std::shared_ptr<NewTipsData> data);
    void SetItem();
    void BtnOnClick(Engine::SceneObject* obj);
    // The icon of a notice kind; a single space for an unknown kind.
    static std::string SpriteFor(std::int32_t type);
    // The language row of a notice kind's word drawn on its icon; 0 for an unknown kind.
    static std::int32_t CaptionFor(std::int32_t type);

    Engine::Ref<Engine::UI::Sprite> itemSpr;
    Engine::Ref<Engine::UI::Label> numLabel;
    Engine::Ref<Engine::UI::Button> itemBtn;
    std::string spriteName;
    std::shared_ptr<NewTipsData> TipsData;
    std::int64_t iCount = 0;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<MainItemTips> s_class;
};
