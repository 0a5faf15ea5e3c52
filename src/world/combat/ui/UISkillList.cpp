/*
 * Shows a page of skills as a reusable row of nodes and decides which one is selected. Refresh
 * receives the skills from the hub, hides or clones nodes to match, fills them through SetNode and
 * finally selects one. The selection travels as a hub event that the nodes themselves hear, as
 * does the info panel, so clicking and automatic selection take the same path. The first node is
 * the template for the clones and must exist before a page can be filled.
 */
#include "world/combat/ui/UISkillList.h"

#include <string>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/combat/ui/SkillCosts.h"
#include "world/combat/ui/SkillMask.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UISkillNode> UISkillNode::s_class = Engine::ClassInfo<UISkillNode>("UISkillNode")
                                                                .Field("m_icon", &UISkillNode::m_icon)
                                                                .Field("m_lock", &UISkillNode::m_lock)
                                                                .Field("m_lv", &UISkillNode::m_lv)
                                                                .Field("m_name", &UISkillNode::m_name)
                                                                .Field("m_message", &UISkillNode::m_message)
                                                                .Field("m_up", &UISkillNode::m_up)
                                                                .Field("m_Select", &UISkillNode::m_Select)
                                                                .Field("m_stage", &UISkillNode::m_stage)
                                                                .Field("m_stars", &UISkillNode::m_stars)
                                                                .Field("m_iconBack", &UISkillNode::m_iconBack)
                                                                .Field("m_kuang", &UISkillNode::m_kuang)
                                                                .Method("OnSelete", &UISkillNode::OnSelete);
const Engine::ClassInfo<UISkillList> UISkillList::s_class =
    Engine::ClassInfo<UISkillList>("UISkillList")
        .Field("m_skillList", &UISkillList::m_skillList)
        .Field("m_grid", &UISkillList::m_grid)
        .Field("m_view", &UISkillList::m_view)
        .Field("m_empty", &UISkillList::m_empty);

namespace {

constexpr int kLearnLevelText = 60093;
constexpr int kRaiseLevelText = 60094;
// "暂无" and the pages' own words, 主动技能 and 被动技能.
constexpr int kNothingText = 901916;
constexpr int kActiveText = 60095;
constexpr int kPassiveText = 10109;
const Engine::Color kLockedColor{0.65f, 0.65f, 0.65f, 1};

void Shown(Engine::SceneObject* o, bool shown) {
    if (o)
        o->set_active(shown);
}

// Colours a required level by whether it is reached: need 30 at level 25 gives "[ff0000]30[-]", at
// level 30 the green form.
std::string Wrapped(std::int32_t need, std::int32_t level) {
    return Format(level < need ? "[ff0000]{0}[-]" : "[00ff00]{0}[-]", need);
}

}  // namespace

// --- node ---

void UISkillNode::OnCreate() {
    // Lock overwrites these label colours with grey; the copies let it restore them when the skill
    // is learned.
    if (Engine::UI::Label* l = m_name.Get())
        m_nameColor = l->color();
    if (Engine::UI::Label* l = m_lv.Get())
        m_lvColor = l->color();
    if (Engine::UI::Label* l = m_message.Get())
        m_messageColor = l->color();
}

void UISkillNode::OnStart() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Skill_Selete, this, &UISkillNode::OnPicked);
    hub.AddEvent(UIEventEnum::Refresh_Skill, this, &UISkillNode::OnRefreshSkill);
    hub.AddEvent(UIEventEnum::Refresh_SkillInfo, this, &UISkillNode::OnRefreshAll);
    hub.AddEvent(UIEventEnum::Skill_NodeFresh, this, &UISkillNode::OnBagChanged);
    // Tells OnDestroy that there is something to remove, as a node can be destroyed before its
    // start has run.
    m_subscribed = true;
    // The click handler holds a Ref and tests it on each call, so it does nothing once the node is
    // gone.
    Engine::Ref<UISkillNode> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (UISkillNode* node = self.Get())
            node->OnSelete();
    };
}

void UISkillNode::OnDestroy() {
    m_skillcon = nullptr;
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Skill_Selete, this, &UISkillNode::OnPicked);
    hub.RemoveEvent(UIEventEnum::Refresh_Skill, this, &UISkillNode::OnRefreshSkill);
    hub.RemoveEvent(UIEventEnum::Refresh_SkillInfo, this, &UISkillNode::OnRefreshAll);
    hub.RemoveEvent(UIEventEnum::Skill_NodeFresh, this, &UISkillNode::OnBagChanged);
}

// Answers whether the costs are met, without looking at the character's level; SetNode checks that
// separately. A null skill gives false.
bool UISkillNode::CanLearnOrLevelUp(const Skill* skill) {
    if (!skill)
        return false;
    const SkillDef& row = skill->GetInfo();
    std::string_view cost;
    if (skill->IsLearn()) {
        // With no cost for the next level, proficiency alone decides.
        if (row.m_level_up.empty())
            return skill->m_exp >= row.m_proficiency;
        cost = row.m_level_up;
    } else {
        cost = row.m_study_cost;
    }
    // A purely passive skill can qualify through the model's own check. A no is not final: the
    // ordinary cost check below still follows.
    if (skill->IsOnlyPassivitySkill()) {
        bool can = false;
        MainCharacterSkills::instance().CanStudyOrUpPassivitySkill(can, *skill);
        if (can)
            return true;
    }
    // Reached with an empty cost only by a skill not yet learned; having no study cost listed does
    // not count as learnable here.
    if (cost.empty())
        return false;
    return SkillCosts::AllCovered(cost);
}

// True when the bag holds at least one usable book, provided the skill can still rise and the
// character meets the row's level limit.
bool UISkillNode::HaveLearnBook(const Skill& skill) {
    const SkillDef& row = skill.GetInfo();
    if (row.m_skillBook.empty() || skill.IsMaxLevel() || GameHelpers::level() < row.m_limit_level)
        return false;
    return SkillCosts::BooksHeld(row.m_skillBook) > 0;
}

void UISkillNode::Lock(bool locked) {
    if (Engine::UI::Sprite* lock = m_lock.Get())
        Shown(lock->sceneObject(), locked);
    if (UISpriteEx* icon = m_icon.Get()) {
        if (locked)
            icon->SetGray();
        else
            icon->SetNormal();
    }
    if (Engine::UI::Label* l = m_name.Get())
        l->set_color(locked ? kLockedColor : m_nameColor);
    if (Engine::UI::Label* l = m_lv.Get())
        l->set_color(locked ? kLockedColor : m_lvColor);
    if (Engine::UI::Label* l = m_message.Get())
        l->set_color(locked ? kLockedColor : m_messageColor);
}

// Fills the node from the skill's current row, and is run again for each refresh. Null only
// forgets the skill and leaves the visuals as they are, so the caller has to hide the node, as
// Refresh does for an empty list.
void UISkillNode::SetNode(Skill* skill) {
    m_skillcon = skill;
    if (!skill) {
        m_info = nullptr;
        return;
    }
    const SkillDef& row = skill->GetInfo();
    const std::int32_t level = GameHelpers::level();
    if (UISpriteEx* icon = m_icon.Get()) {
        icon->set_spriteName(row.m_icon);
        if (auto* mask = icon->sceneObject()->GetComponent<SkillMask>())
            mask->Set();
    }
    if (Engine::UI::Label* l = m_name.Get())
        l->set_text(row.m_name);
    // The arrow has two independent grounds: a usable book, or being ready for the next step.
    // Ready means level and cost suffice and, for a learned skill, that proficiency is exactly
    // full, the model allows the rise and the level limit is met. At level 30, an unlearned skill
    // with study level 25 and its cost covered shows it.
    const bool arrow =
        HaveLearnBook(*skill) || (level >= row.m_study_level && CanLearnOrLevelUp(skill) &&
                                  (!skill->IsLearn() || (skill->m_exp == row.m_proficiency &&
                                                         skill->CanLevelUp() && level >= row.m_limit_level)));
    if (Engine::UI::Sprite* up = m_up.Get())
        Shown(up->sceneObject(), arrow);
    if (skill->IsLearn()) {
        Lock(false);
        if (Engine::UI::Label* l = m_lv.Get())
            l->set_text("LV." + std::to_string(row.m_level));
        if (Engine::UI::Label* l = m_message.Get())
            l->set_text(row.m_limit_level == 0 ? std::string()
                                               : Format(GameHelpers::Language(kRaiseLevelText),
                                                        Wrapped(row.m_limit_level, level)));
    } else {
        Lock(true);
        if (Engine::UI::Label* l = m_lv.Get())
            l->set_text("LV.0");
        if (Engine::UI::Label* l = m_message.Get())
            l->set_text(Format(GameHelpers::Language(kLearnLevelText), Wrapped(row.m_study_level, level)));
    }
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        Engine::UI::Sprite* star = m_stars[i].Get();
        if (!star)
            continue;
        // Each star is first reset, because the node may have shown a higher-ranked skill before.
        // With m_star 3 and five sprites, the first three get Star_Bor and the last two stay
        // Star_Blak; with 0 they are hidden.
        star->set_spriteName(Star_Blak);
        Shown(star->sceneObject(), row.m_star != 0);
        if (static_cast<std::int32_t>(i + 1) <= row.m_star)
            star->set_spriteName(Star_Bor);
    }
    if (Engine::UI::Label* stage = m_stage.Get()) {
        // The id doubles as the text id, so only values in the stage range are looked up; others
        // hide the label.
        const bool known = row.m_language_id >= static_cast<std::int32_t>(SkillStage::Junior) &&
                           row.m_language_id <= static_cast<std::int32_t>(SkillStage::King);
        Shown(stage->sceneObject(), known);
        if (known)
            stage->set_text(GameHelpers::Language(row.m_language_id));
    }
    m_info = skill;
}

void UISkillNode::OnSelete() {
    // The event must come first: it makes the listening nodes clear their marks, this one
    // included. Marking before it would lose the mark at once.
    UIEM::instance().OnEvent<Skill*>(UIEventEnum::Skill_Selete, m_info);
    Shown(m_Select.Get(), true);
}

void UISkillNode::OnPicked(Skill* skill) {
    (void)skill;
    Shown(m_Select.Get(), false);
}

void UISkillNode::OnRefreshSkill(Skill* skill) {
    // Dropping the last digit matches a skill across its levels, so the node takes over the new
    // level's object: 100101 is replaced by 100102.
    if (skill && m_info && m_info->GetInfo().m_id / 10 == skill->GetInfo().m_id / 10)
        SetNode(skill);
}

void UISkillNode::OnRefreshAll() {
    // Same skill, filled again, so that texts, colours and arrow follow a changed character level
    // or bag.
    if (m_info)
        SetNode(m_info);
}

void UISkillNode::OnBagChanged() {
    if (m_skillcon)
        SetNode(m_skillcon);
}

// --- list ---

void UISkillList::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Refresh_SkillList, this, &UISkillList::Refresh);
}

void UISkillList::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Refresh_SkillList, this, &UISkillList::Refresh);
}

void UISkillList::OnEnable() {
    Relayout();
}

void UISkillList::OnDisable() {
    // Leaving the page moves the remembered selection to the first node's skill, so a later
    // Refresh with the same list starts at the top.
    if (!m_skillList.empty())
        if (UISkillNode* first = m_skillList.front().Get())
            MainCharacterSkills::instance().m_currentSelect = first->SkillInfo();
}

void UISkillList::Relayout() {
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        // The grid's setting is switched off for this one layout and then restored to its former
        // value. The scroll view is reset afterwards, when the nodes are in place.
        const bool keep = grid->keepWithinPanel();
        grid->set_keepWithinPanel(false);
        grid->Reposition();
        grid->set_keepWithinPanel(keep);
    }
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
}

// The slot page has no list here, so type Set goes straight to the layout, as does a list without
// its template node.
void UISkillList::Refresh(const std::vector<Skill*>& list, SkillType type) {
    if (type != SkillType::Set && !m_skillList.empty() && m_skillList.front()) {
        const std::size_t n = list.size();
        // Surplus nodes are hidden and kept for reuse: with 5 nodes and 3 skills, indices 4 and 3
        // go dark. With no skills this includes the first node.
        for (std::size_t i = m_skillList.size(); i-- > n;)
            if (UISkillNode* node = m_skillList[i].Get())
                node->sceneObject()->set_active(false);
        UISkillNode* first = m_skillList.front().Get();
        Engine::Transform* parent = first->transform()->parent();
        while (m_skillList.size() < n) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first->sceneObject(), parent);
            // Copies all start at the origin; the grid places them in Relayout at the end.
            copy->transform()->set_localPosition(Engine::Vector3::Zero());
            copy->transform()->set_localScale(Engine::Vector3::One());
            m_skillList.emplace_back(copy->GetComponent<UISkillNode>());
        }
        for (std::size_t i = 0; i < n; ++i) {
            UISkillNode* node = m_skillList[i].Get();
            if (!node)
                continue;
            node->sceneObject()->set_active(true);
            // Clears marks left from the previous page or copied from the template; the selection
            // below sets the right one.
            Shown(node->m_Select.Get(), false);
            node->SetNode(list[i]);
        }
        // An empty list leaves node 0 with no skill, so nothing stale is shown, and says so.
        if (n == 0)
            first->SetNode(nullptr);
        if (Engine::UI::Label* empty = m_empty.Get()) {
            empty->sceneObject()->set_active(n == 0);
            if (n == 0)
                empty->set_text(
                    GameHelpers::Language(kNothingText) +
                    GameHelpers::Language(type == SkillType::Passivity ? kPassiveText : kActiveText));
        }
        UISkillNode* pick = nullptr;
        // Keeps the player's selection if the same skill object is on this page, otherwise falls
        // back to the first node.
        Skill* current = MainCharacterSkills::instance().m_currentSelect;
        for (std::size_t i = 0; i < n && !pick; ++i)
            if (UISkillNode* node = m_skillList[i].Get(); node && current && node->SkillInfo() == current)
                pick = node;
        if (!pick)
            pick = m_skillList.front().Get();
        // Also runs for an empty list: the first node then holds no skill, so the event carries
        // null and the info panel clears itself.
        if (pick)
            pick->OnSelete();
    }
    Relayout();
}
