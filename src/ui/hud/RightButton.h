#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "world/auto/QuickIndexType.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class TweenPosition;
}  // namespace UI
}  // namespace Engine
class Item;
class ItemDef;
class MessageCharacterController;

// The bottom-right buttons: three quick-use item slots with a cooldown sweep, the drop-down list
// of nearby units to pick a target from, the current target's icon and the auto-fight toggle.
class RightButton : public Engine::Behaviour {
public:
    static constexpr float INTERVALTIME = 0.02f;
    static constexpr float kListRefresh = 3.0f;
    static constexpr float kArrowCooldown = 30.0f;
    static constexpr float kItemCooldown = 3.0f;

    // One slot's widgets and state.
    struct Slot {
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::Sprite> sprite;
        Engine::Ref<Engine::UI::Sprite> model;
        Engine::Ref<Engine::UI::Label> number;
        TimeTaskManager::TaskPtr event;
        const ItemDef* def = nullptr;
        eQuickIndexType index = eQuickIndexType::QuickIndex1;
    };

    void BLL_UI_SetQuickItem(std::int32_t index, std::shared_ptr<Item> item);
    void BLL_UI_UpdateQuickItemNumber(std::int32_t itemId);
    void ChangeTargetIcon();
    void AutoFightBtnState(bool on);

    void QuickButton1OnClick() { QuickUse(m_slots[0]); }
    void QuickButton2OnClick() { QuickUse(m_slots[1]); }
    void QuickButton3OnClick() { QuickUse(m_slots[2]); }
    void OpenQuickBtns();
    void BtnClickCallBack();
    void AutoFightBtnClickCallBack();
    void OnTargetClick(Engine::SceneObject* entry);
    void RefreshTargetList();

    // The pile count of an item id over the bag's stacks.
    static std::int64_t PileCount(std::int32_t itemId);

    Engine::Ref<Engine::UI::Button> m_button1;
    Engine::Ref<Engine::UI::Sprite> m_sprite1;
    Engine::Ref<Engine::UI::Sprite> m_model1;
    Engine::Ref<Engine::UI::Label> m_number1;
    Engine::Ref<Engine::UI::Button> m_button2;
    Engine::Ref<Engine::UI::Sprite> m_sprite2;
    Engine::Ref<Engine::UI::Label> m_number2;
    Engine::Ref<Engine::UI::Sprite> m_model2;
    Engine::Ref<Engine::UI::Button> m_button3;
    Engine::Ref<Engine::UI::Sprite> m_sprite3;
    Engine::Ref<Engine::UI::Label> m_number3;
    Engine::Ref<Engine::UI::Sprite> m_model3;
    // The three slots built from the fields above, with their timers and rows.
    std::array<Slot, 3> m_slots;
    Engine::Ref<Engine::SceneObject> m_buttonGJEffect;
    Engine::Ref<Engine::UI::Sprite> m_buttonGJSp;
    Engine::Ref<Engine::SceneObject> m_buttonGJobj;
    // Length of the cooldown being started; shared by the three slots.
    float m_time = kItemCooldown;
    // The item last used from a slot as a teleport reel; the reel map change reads it.
    inline static std::shared_ptr<Item> m_packageItem;
    float UPDATETIME = kListRefresh;
    Engine::Ref<Engine::SceneObject> m_changeListBtn;
    Engine::Ref<Engine::SceneObject> m_changeList;
    std::vector<Engine::Ref<Engine::SceneObject>> currentTargetList;
    std::vector<Engine::Ref<MessageCharacterController>> targetList;
    Engine::Ref<Engine::SceneObject> orign;
    Engine::Ref<Engine::UI::Grid> uiGrid;
    Engine::Ref<Engine::UI::ScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> bgSpr;
    std::array<Engine::Color, 5> colors{Engine::Color{1, 1, 1, 1}, Engine::Color{0, 0, 1, 1},
                                        Engine::Color{0, 1, 0, 1}, Engine::Color{0.5f, 0.5f, 0.5f, 1},
                                        Engine::Color{1, 0, 0, 1}};
    Engine::Ref<Engine::UI::Sprite> m_targetIcon;
    Engine::Ref<Engine::SceneObject> m_Quick2Button;
    Engine::Ref<Engine::SceneObject> m_Quick3Button;
    Engine::Ref<Engine::UI::TweenPosition> m_Quick2Tween;
    Engine::Ref<Engine::UI::TweenPosition> m_Quick3Tween;
    Engine::Ref<Engine::UI::TweenPosition> m_quickOpenTween;
    bool m_hadOpenQuickBtns = false;
    std::string targetNamePrefix = "target";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void InitQuickBtnInfo();
    void QuickUse(Slot& slot);
    void StartCooldown(Slot& slot);
    void ShowSlot(Slot& slot, const ItemDef* def);
    void HideList();
    bool PressedElsewhere() const;

    bool m_subscribed = false;
    static const Engine::ClassInfo<RightButton> s_class;
};
