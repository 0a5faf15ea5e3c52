#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One row of the on-hook window's book list: an experience book to use from the bag, or to buy
// when the bag has none.
class ExpBookNode : public Engine::Behaviour {
public:
    static constexpr const char* kIngotSprite = "ui_common_icon_yuanbao";
    static constexpr const char* kBoundIngotSprite = "ui_common_icon_bangyuan";
    static constexpr const char* kCoinSprite = "ui_common_icon_jinbi";

    void SetNode(std::shared_ptr<Item> item);
    void OnClickBtn();
    const std::shared_ptr<Item>& item() const { return m_item; }

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Label> m_consumeLabel;
    Engine::Ref<Engine::UI::Sprite> m_consumeIcon;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::SceneObject> m_button;
    Engine::Ref<Engine::UI::Label> m_buttonLabel;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ExpBookNode> s_class;
    void Use();
    std::shared_ptr<Item> m_item;
};
