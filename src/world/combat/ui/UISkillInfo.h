#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Item;
class LearnFace;
class Skill;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Slider;
}  // namespace Engine::UI

// The list page's info panel: the picked skill's levels and explanations, what learning or the
// next level costs, its proficiency and skill books, with the learn and cultivate buttons.
class UISkillInfo : public Engine::Behaviour {
public:
    static constexpr std::int32_t kProficiencyItem = 47100009;

    void Selete(Skill* skill);
    void Learn();
    void OnClickXiuLian();
    void OnClickOnekey();
    void UseBtn();
    // Opens the learning view with what the shown skill's books are in the bag.
    void OpenLearnFace();
    // Puts the shown skill into a slot and tells the server.
    void ClickSetSlot(std::int32_t index);

    Engine::Ref<Engine::UI::Label> m_head1;
    Engine::Ref<Engine::UI::Label> m_head2;
    Engine::Ref<Engine::UI::Label> m_currentInfo;
    Engine::Ref<Engine::UI::Label> m_nextInfo;
    Engine::Ref<Engine::UI::Label> m_learnBtnLabel;
    Engine::Ref<Engine::UI::Label> m_maxLevelTip;
    Engine::Ref<Engine::UI::Label> m_leftBook;
    Engine::Ref<Engine::UI::Label> m_per;
    Engine::Ref<Engine::UI::Label> m_costItem;
    Engine::Ref<Engine::UI::Label> m_costNum;
    Engine::Ref<Engine::UI::Label> m_ownNum;
    Engine::Ref<Engine::SceneObject> m_own;
    Engine::Ref<Engine::SceneObject> m_learnButton;
    Engine::Ref<Engine::SceneObject> m_useButton;
    Engine::Ref<Engine::SceneObject> m_xiulianBtn;
    Engine::Ref<Engine::SceneObject> m_oneKeyXiulianBtn;
    Engine::Ref<Engine::SceneObject> m_cost;
    Engine::Ref<Engine::SceneObject> m_progress;
    Engine::Ref<Engine::UI::Slider> m_preSprite;
    Engine::Ref<Engine::SceneObject> m_eff;
    Engine::Ref<LearnFace> m_learnFace;
    // The button that opens the learn face; offered only with a skill chosen.
    Engine::Ref<Engine::SceneObject> m_bookButton;

    Skill* m_skill = nullptr;
    std::string sNotLearnReson;
    std::int64_t ownNum = 0;
    std::int64_t bookCounts = 0;
    int LastClickFrame = -1000;
    std::vector<std::shared_ptr<Item>> m_costItems;
    std::vector<std::shared_ptr<Item>> m_costItems1;
    std::vector<std::shared_ptr<Item>> m_costItems2;
    std::int32_t haveExp = 0;
    bool isEnough = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillInfo> s_class;

    bool SetNeed(const std::string& cost);
    void CountBooks();
    void OnRefresh(Skill* skill);
    void OnBookCount();
    void Spend(const std::vector<std::shared_ptr<Item>>& items);
    void SetLearnEnabled(bool enabled);
};
