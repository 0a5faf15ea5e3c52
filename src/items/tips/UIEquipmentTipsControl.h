#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class SkillDef;
namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The new-item prompt's queue and its one prompt on screen: wear better equipment, set a better
// potion, learn or slot a skill, sell gold gains, use a few special items. The last prompt queued
// shows next.
class UIEquipmentTipsControl : public Engine::Behaviour {
public:
    struct ShowNode {
        std::shared_ptr<Item> m_old;
        std::shared_ptr<Item> m_newItem;
        std::int32_t changedGoldbar = 0;
        std::int32_t changedGoldbrick = 0;
        std::int32_t m_SkillId = 0;
        // The row of the skill a book teaches; none for item prompts.
        const SkillDef* m_Skill = nullptr;
    };

    // An item prompt (or, with no items, a skill-only prompt).
    void SetData(std::shared_ptr<Item> old, std::shared_ptr<Item> newItem, std::int32_t skillId);
    // A skill-book prompt for one of the skills the book teaches.
    void SetData(std::shared_ptr<Item> newItem, const SkillDef* skill, std::int32_t skillId);

    void Next();
    void Close();
    // The window hides: content hidden, queue emptied.
    void Clear();

    // The prompt's buttons.
    void Change();
    void ChangeDrug();
    void SetSkill();
    void UseGoldBar();
    void UseGoldBrick();
    void UseItem();
    void SkillAutoOnClick();
    void SkillLearnOnClick();

    bool ContentVisible() const { return m_visible; }
    const std::vector<ShowNode>& Stack() const { return m_stack; }
    const ShowNode& Showing() const { return m_showing; }

    std::vector<ShowNode> m_stack;
    ShowNode m_showing;
    std::shared_ptr<Item> m_preItem;
    std::shared_ptr<Item> m_curItem;
    std::shared_ptr<Item> m_getItem;

    // Found by path.
    Engine::Ref<Engine::SceneObject> m_OtherItem;
    Engine::Ref<Engine::SceneObject> m_SkillItem;
    Engine::Ref<Engine::UI::Sprite> m_SkillSpr;
    Engine::Ref<Engine::SceneObject> m_SkillAutoSetBtn;
    Engine::Ref<Engine::SceneObject> m_SkillLearnBtn;
    // From the layout.
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Ref<Engine::UI::Label> m_DesText;
    Engine::Ref<Engine::UI::Sprite> m_sp;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::SceneObject> m_equBtn;
    Engine::Ref<Engine::SceneObject> m_drugBtn;
    Engine::Ref<Engine::SceneObject> m_bookBtn;
    Engine::Ref<Engine::SceneObject> m_goldbarBtn;
    Engine::Ref<Engine::SceneObject> m_goldbrickBtn;
    Engine::Ref<Engine::SceneObject> m_UseItemBtn;

protected:
    void OnCreate() override;

private:
    void Push(ShowNode node);
    // The queued prompts' ids, counted, so that the repeat checks do not walk the queue.
    void Count(const ShowNode& node, int by);
    void CountQueue();
    bool Queued(const std::unordered_map<std::int32_t, int>& ids, std::int32_t id);
    void SetVisible(bool visible);
    void ShowInfos();
    void HideAll();
    // Each answers false when the prompt is skipped.
    bool EquipStep(ShowNode& node);
    bool PotionStep(ShowNode& node);
    void GoldStep(Engine::SceneObject* button, const char* labelPath, std::int32_t textId,
                  std::int32_t count);
    void ShowItemFrame(const Item& item);
    void OfferInheritance();

    bool m_visible = true;
    // Item ids of queued prompts whose item is offered only once; of every queued item prompt;
    // skill ids of queued skill-only prompts.
    std::unordered_map<std::int32_t, int> m_onceItems;
    std::unordered_map<std::int32_t, int> m_items;
    std::unordered_map<std::int32_t, int> m_skills;
    std::size_t m_counted = 0;
    static const Engine::ClassInfo<UIEquipmentTipsControl> s_class;
};
