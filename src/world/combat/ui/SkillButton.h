#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class SkillItem;
enum class eObjectType : int;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Sprite;
class TweenRotation;
}  // namespace Engine::UI

// The skill bar of the main view: nine slot buttons that cast the skills in the player's slots,
// with their cooldowns, and the bar's gestures (a vertical swipe on the first button picks the
// auto-fight target kind, other swipes in the bar's corner turn the skill wheel).
class SkillButton : public Engine::Behaviour {
public:
    static constexpr const char* ResName = "SkillButton";
    // The bar's layout made under the UI root when no bar exists yet; answers the bar.
    static SkillButton* Create();
    // The bar made by Create, or null.
    static SkillButton* Current();
    // Destroys the bar made by Create (the player left the world).
    static void DestroyCurrent();

    void Refresh();
    void SetShader();
    void SkillUseHandler(std::int32_t index, float cd, bool publickCd);
    void SkillCDToOver(std::int32_t index);
    void ChangeTargetType(eObjectType targetType);
    void SkillTweenRotation();
    void SkillPanelDrag();
    void SkillPanelDragTwo();
    void SkillDragStart(Engine::Vector2 pos);
    void SkillDragStay(Engine::Vector2 pos) { (void)pos; }
    void SkillDragEnd(Engine::Vector2 pos, Engine::SceneObject* touched);
    void OnSelete(const std::vector<std::int32_t>& slots);

    void OnClickSkill1() { Cast(0); }
    void OnClickSkill2() { Cast(1); }
    void OnClickSkill3() { Cast(2); }
    void OnClickSkill4() { Cast(3); }
    void OnClickSkill5() { Cast(4); }
    void OnClickSkill6() { Cast(5); }
    void OnClickSkill7() { Cast(6); }
    void OnClickSkill8() { Cast(7); }
    void OnClickSkill9() { Cast(8); }

    // The use flash, and a free ready flash (a new copy of the template when all play).
    Engine::SceneObject* Ui_jnfk() const { return ui_jnfk.Get(); }
    Engine::SceneObject* Ui_jnlq();

    Engine::Ref<Engine::SceneObject> ui_jnfk;
    Engine::Ref<Engine::SceneObject> ui_jnlq;
    std::vector<Engine::Ref<Engine::SceneObject>> jnlqObjList;
    std::vector<Engine::Ref<SkillItem>> m_skills;
    Engine::Ref<Engine::UI::TweenRotation> m_rota;
    Engine::Ref<Engine::UI::Sprite> m_targetSprite;
    std::string m_target_player = "Ui_Main_Btn_skill_bk_03";
    std::string m_target_monster = "Ui_Main_Btn_skill_bk_04";
    Engine::Ref<Engine::SceneObject> m_button1;
    Engine::Ref<Engine::SceneObject> m_button1CD;
    Engine::Vector2 startPos;
    Engine::Vector2 endPos;
    bool skillCanTween = true;
    bool leftorright = false;
    float time = 0;
    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
    float m_checkDistance = 20;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SkillButton> s_class;

    void Cast(std::int32_t index);
    bool InCorner(Engine::Vector2 pos) const;
    void Turn(float degrees);
    // Whether the wheel's slot stands on the half turned towards the screen now.
    bool Faces(const SkillItem& slot) const;
    // Shows each wheel slot that holds a skill and faces the screen: the other half would lie cut at
    // the screen's edge.
    void ShowWheelSlots();
    bool m_subscribed = false;
};
