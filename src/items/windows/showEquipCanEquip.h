#pragma once

#include <functional>
#include <memory>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One row of a pick list of wearable equipment: quality, icon, name, combat power and strengthen
// level, a recommend mark for the best one. A tap on the row tells the host; a tap on the icon
// opens the item's tips without buttons.
class showEquipCanEquip : public Engine::Behaviour {
public:
    using SelectItem = std::function<void(showEquipCanEquip*)>;

    void Ref(std::shared_ptr<Item> item, bool IsRecommend, SelectItem select);
    void SetSelect();
    void SetOutSelect();
    void Hide();

    Engine::Ref<Engine::SceneObject> Recommend;
    Engine::Ref<Engine::UI::Sprite> Quilty;
    Engine::Ref<Engine::UI::Sprite> ItemIcon;
    Engine::Ref<Engine::UI::Label> ItemName;
    Engine::Ref<Engine::UI::Label> Battle;
    Engine::Ref<Engine::UI::Label> BattleUp;
    Engine::Ref<Engine::UI::Sprite> StrengthBg;
    Engine::Ref<Engine::UI::Label> StrengthLv;
    std::shared_ptr<Item> m_Item;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FindWidgets();
    void OnRowClick();
    void OnIconClick();

    Engine::Ref<Engine::SceneObject> ChoseBg;
    SelectItem SetSelectItem;
    static const Engine::ClassInfo<showEquipCanEquip> s_class;
};
