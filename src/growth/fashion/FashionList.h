#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class FashionEquipment;
class FashionInfo;
class FashionWing;
class Item;
class Menu;
class PlayerModel;
class WingDef;
class UIWingRight;

// One equipment slot of the equipment-look view.
class FashionEquipmentNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Sprite> m_levelbg;
    Engine::Ref<Engine::UI::Label> m_level;
    std::shared_ptr<Item> m_item;

    void Set(const std::shared_ptr<Item>& item);
    void Reset();
    void ButtonOnClick();
    const std::shared_ptr<Item>& item() const { return m_item; }

protected:
    void OnStart() override;

private:
    std::int64_t GlowKey() const;
    static const Engine::ClassInfo<FashionEquipmentNode> s_class;
};

// The equipment-look view: the look's items, a model of the chosen career wearing it, the medal,
// and the strengthen and medal menus.
class FashionEquipment : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<FashionEquipmentNode>> m_equipment;
    Engine::Ref<Engine::Transform> m_model;
    Engine::Ref<PlayerModel> m_player;
    Engine::Ref<Engine::SceneObject> m_strengthenButton;
    Engine::Ref<Engine::UI::Label> m_strengthenText;
    Engine::Ref<Menu> m_strengthenMenu;
    Engine::Ref<Engine::SceneObject> m_medalButton;
    Engine::Ref<Engine::UI::Label> m_medalText;
    Engine::Ref<Menu> m_medalMenu;
    Engine::Ref<Engine::UI::Label> m_tips;
    OrderedMap<std::string, std::int32_t> m_strengthen;
    OrderedMap<std::string, std::int32_t> m_medal;

    void Show(const std::vector<std::shared_ptr<Item>>& items);
    void ShowMedal(const std::shared_ptr<Item>& item);
    void Hide();
    void SetStrengthen(std::int32_t level);
    void SetMedal(std::int32_t quality);
    void StrengthenButtonOnClick();
    void MedalButtonOnClick();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<FashionEquipment> s_class;
};

// The wing-look view: the wing menu of the chosen career.
class FashionWing : public Engine::Behaviour {
public:
    // The wing window's next-level view, showing the chosen wing.
    Engine::Ref<UIWingRight> m_wing;
    Engine::Ref<Engine::SceneObject> m_wingButton;
    Engine::Ref<Engine::UI::Label> m_wingText;
    Engine::Ref<Menu> m_wingMenu;
    Engine::Ref<Engine::UI::Label> m_tips;
    OrderedMap<std::string, std::int32_t> m_wingDic;
    // The wing row the view shows; kept when the chosen quality has none.
    std::int32_t m_shownWing = 0;

    void Show(const std::vector<const WingDef*>& wings);
    void Hide();
    void SetWing(std::int32_t quality);
    void WingButtonOnClick();

private:
    static const Engine::ClassInfo<FashionWing> s_class;
};

// One entry button of the preview list.
class FashionNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_normalName;
    Engine::Ref<Engine::UI::Label> m_selectName;
    Engine::Ref<Engine::SceneObject> m_normalObject;
    Engine::Ref<Engine::SceneObject> m_selectObject;
    Engine::Ref<FashionEquipment> m_fashionEquipment;
    Engine::Ref<FashionWing> m_fashionWing;
    std::shared_ptr<FashionInfo> m_data;

    void Set(const std::shared_ptr<FashionInfo>& data, std::int32_t career);
    void Click();
    void Ref();
    void RefMedal();
    void Normal();
    void Select();
    void Reset();

private:
    static const Engine::ClassInfo<FashionNode> s_class;
};

// The appearance preview's entry list with its career choice.
class FashionList : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title;
    std::vector<Engine::Ref<FashionNode>> m_items;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_menuButton;
    Engine::Ref<Engine::UI::Label> m_careerText;
    Engine::Ref<Menu> m_menu;
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
    // Set: a refresh only sets the title.
    bool m_start = false;

    void Ref();
    void SetCareer(std::int32_t careerType);
    // Opens the career menu beside the three career tabs, or closes it.
    void CareerButtonOnClick();
    // The make-strong window's page event: page 3, its appearance tab, shows this list.
    void OnStrongPage(std::int32_t page, std::int32_t row);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Reposition();
    bool m_togglesBound = false;
    static const Engine::ClassInfo<FashionList> s_class;
};
