#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "world/combat/MainCharacterSkills.h"

class UISpriteEx;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One row of the skill list: icon, lock, level, requirement, stars and stage, and the arrow of a
// skill that can be learned or raised now.
class UISkillNode : public Engine::Behaviour {
public:
    // The skill-stage names are these language ids.
    enum class SkillStage : std::int32_t {
        None = 0,
        Junior = 302300002,
        Intermediate = 302300003,
        senior = 302300004,
        Expert = 302300005,
        Master = 302300006,
        Guru = 302300007,
        King = 302300008,
    };
    static constexpr const char* Star_Bor = "ui_common_star_101";
    static constexpr const char* Star_Blak = "ui_common_star_102";

    void SetNode(Skill* skill);
    void OnSelete();
    Skill* SkillInfo() const { return m_info; }
    static bool CanLearnOrLevelUp(const Skill* skill);
    static bool HaveLearnBook(const Skill& skill);

    Engine::Ref<UISpriteEx> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_lock;
    Engine::Ref<Engine::UI::Label> m_lv;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_message;
    Engine::Ref<Engine::UI::Sprite> m_up;
    Engine::Ref<Engine::SceneObject> m_Select;
    Engine::Ref<Engine::UI::Label> m_stage;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_stars;
    Engine::Ref<Engine::UI::Sprite> m_iconBack;
    Engine::Ref<Engine::UI::Sprite> m_kuang;
    Engine::Color m_nameColor;
    Engine::Color m_lvColor;
    Engine::Color m_messageColor;
    Skill* m_info = nullptr;
    Skill* m_skillcon = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillNode> s_class;
    void Lock(bool locked);
    void OnPicked(Skill* skill);
    void OnRefreshSkill(Skill* skill);
    void OnRefreshAll();
    void OnBagChanged();
    bool m_subscribed = false;
};

// The list page's skills: one node per skill of the page, the first node the layout's.
class UISkillList : public Engine::Behaviour {
public:
    void Refresh(const std::vector<Skill*>& list, SkillType type);

    std::vector<Engine::Ref<UISkillNode>> m_skillList;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    // What the list says when its page has no skill (a layout may leave it out).
    Engine::Ref<Engine::UI::Label> m_empty;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillList> s_class;
    void Relayout();
};
