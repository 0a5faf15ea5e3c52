#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Item;

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
namespace UI {
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace UI
}  // namespace Engine

// The guide overlay: darkens the screen, finds the step's target by its path, lifts it onto the
// guide layer so that it alone takes touches, frames it with a box, a finger, an arrow and a text,
// and ends the step when the target is used, when the over button is pressed, or when the step has
// no target to press.
class Guide : public Engine::Behaviour {
public:
    static constexpr float kSearchSeconds = 8;
    static constexpr const char* SkillSlotsPath =
        "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/UISkill/SkillSlots/Slots";
    static constexpr const char* TopRightButtonPath = "TopRightButtons";
    static constexpr const char* BottomBtn = "BottomBtn";
    static constexpr const char* HpMpPath = "Anchor(Center)/HpMp/back";
    static constexpr const char* AutoFightPath = "Anchor(BottomRight)/RightButtons/GJ(Button)";
    static constexpr int kNewGoodsItemID = 70000013;

    void ShowGuide();
    void SetBlackBox(int type);
    void SetFinger(float offSetX, float offSetY);
    void SetBox(int type, int width, int hight);
    void SetDesc(int Desc);
    Engine::Routine WaitTrans(std::string pos);
    void CloneTrans();
    void OnPress(Engine::SceneObject* sender);
    void OnPressTrue(bool b);
    void UseBtnCallBack(Engine::SceneObject* sender);
    void OverGuide();

    Engine::Ref<Engine::UI::Sprite> BlackBox;
    Engine::Ref<Engine::SceneObject> Birth;
    Engine::Ref<Engine::UI::Texture> m_BirthTexture;
    Engine::Ref<Engine::SceneObject> NewGoods;
    Engine::Ref<Engine::UI::Label> GoodsLabel;
    Engine::Ref<Engine::UI::Sprite> GoodsIcon;
    Engine::Ref<Engine::SceneObject> UseBtn;
    Engine::Ref<Engine::UI::Label> Neicefanli;
    Engine::Ref<Engine::SceneObject> Finger;
    Engine::Ref<Engine::UI::Sprite> SquareBox;
    Engine::Ref<Engine::UI::Sprite> RoundBox;
    Engine::Ref<Engine::UI::Sprite> ArrowsBox;
    Engine::Ref<Engine::UI::Label> DescLabel;
    Engine::Ref<Engine::UI::Sprite> mLabelSprite;
    Engine::Ref<Engine::SceneObject> MoveGuide;
    Engine::Ref<Engine::SceneObject> OverBtn;

    Engine::Ref<Engine::Transform> TriggerTrans;
    int m_TriggerTransWidth = 0;
    int m_triggerTransHeight = 0;
    Engine::Ref<Engine::UI::Sprite> m_Sprite;
    Engine::Ref<Engine::Transform> SkillSlots;
    // The step whose target is lifted, and what was added to it.
    int m_liftedStep = 0;
    int m_clickHandle = -1;
    bool m_listenerWrapped = false;
    bool m_skillSlotHeard = false;
    Engine::Ref<Engine::UI::Panel> m_extraPanel;
    std::function<void(Engine::SceneObject*)> m_previous;
    // The bag item the new-goods step offers; none when the bag holds no such item.
    std::shared_ptr<Item> UseItem;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ReadSize();
    void SetPieces();
    void Release(bool removePanel);
    void PutBackWindows();
    void RemoveChangePos();
    void StopSkillSlotListen();
    Engine::RoutineHandle m_search;
    // The step has no target to press (none asked, or none found in time): it ends next frame.
    bool m_endWithoutTarget = false;
    bool m_subscribed = false;
    static const Engine::ClassInfo<Guide> s_class;
};
