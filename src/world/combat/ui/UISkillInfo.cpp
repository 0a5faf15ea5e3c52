/*
 * Shows the selected skill and sends the player's requests to learn, raise or cultivate it. Selete
 * is the centre: it stores the skill, rebuilds the pane for one of its states and leaves in
 * sNotLearnReson the reason why Learn must refuse. The button handlers then work from that stored
 * skill and reason. Refresh events lead back to Selete, so the pane follows a skill that has moved
 * to another level, and book events only renew the count.
 */
#include "world/combat/ui/UISkillInfo.h"

#include <cmath>

#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/NeedItemSlot.h"
#include "world/combat/ui/SkillCosts.h"
#include "world/combat/ui/UISetFace.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UISkillInfo> UISkillInfo::s_class =
    Engine::ClassInfo<UISkillInfo>("UISkillInfo")
        .Field("m_head1", &UISkillInfo::m_head1)
        .Field("m_head2", &UISkillInfo::m_head2)
        .Field("m_currentInfo", &UISkillInfo::m_currentInfo)
        .Field("m_nextInfo", &UISkillInfo::m_nextInfo)
        .Field("m_learnBtnLabel", &UISkillInfo::m_learnBtnLabel)
        .Field("m_maxLevelTip", &UISkillInfo::m_maxLevelTip)
        .Field("m_leftBook", &UISkillInfo::m_leftBook)
        .Field("m_per", &UISkillInfo::m_per)
        .Field("m_own", &UISkillInfo::m_own)
        .Field("m_learnButton", &UISkillInfo::m_learnButton)
        .Field("m_useButton", &UISkillInfo::m_useButton)
        .Field("m_xiulianBtn", &UISkillInfo::m_xiulianBtn)
        .Field("m_oneKeyXiulianBtn", &UISkillInfo::m_oneKeyXiulianBtn)
        .Field("m_cost", &UISkillInfo::m_cost)
        .Field("m_progress", &UISkillInfo::m_progress)
        .Field("m_preSprite", &UISkillInfo::m_preSprite)
        .Field("m_eff", &UISkillInfo::m_eff)
        .Method("OnClickXiuLian", &UISkillInfo::OnClickXiuLian)
        .Method("OnClickOnekey", &UISkillInfo::OnClickOnekey)
        .Field("m_learnFace", &UISkillInfo::m_learnFace)
        .Field("m_bookButton", &UISkillInfo::m_bookButton)
        .Method("UseBtn", &UISkillInfo::UseBtn)
        .Method("OpenLearnFace", &UISkillInfo::OpenLearnFace);

namespace {

constexpr int kMaxLevelText = 302300014;
constexpr int kNoCostText = 901916;
constexpr int kProficiencyShort = 1011665;
constexpr int kLevelShort = 1011669;
constexpr int kAlreadyFull = 9101120;
constexpr int kNoBook = 70051;
constexpr int kBooksText = 9101119;
constexpr int kNextLevelUnknown = 302300001;
// Least distance, in rendered frames, between two accepted one-key clicks.
constexpr int kOneKeyFrames = 20;
const Engine::Vector3 kLearnAlone{192, -226, 0};
const Engine::Vector3 kLearnBesideBooks{61.3f, -226, 0};

void Shown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
    if (Engine::SceneObject* object = o.Get())
        object->set_active(shown);
}

void Shown(const Engine::Ref<Engine::UI::Label>& l, bool shown) {
    if (Engine::UI::Label* label = l.Get())
        label->sceneObject()->set_active(shown);
}

void Text(const Engine::Ref<Engine::UI::Label>& l, const std::string& text) {
    if (Engine::UI::Label* label = l.Get())
        label->set_text(text);
}

std::string Lang(int id) {
    return GameHelpers::Language(id);
}

void Hint(const std::string& text) {
    UIEM::instance().OnEvent<std::string>(UIEventEnum::NewMessage, text);
}

// Gives null when the child or its label is absent; Text then skips it, so a prefab without these
// labels still works.
Engine::UI::Label* ChildLabel(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

}  // namespace

void UISkillInfo::OnCreate() {
    // These three labels are not among the registered fields, so they are looked up by path,
    // before any event can make Selete write to them.
    m_costItem = ChildLabel(transform(), "Cost/CostItem");
    m_costNum = ChildLabel(transform(), "Cost/CostNum");
    m_ownNum = ChildLabel(transform(), "Own/Num");
    Text(m_maxLevelTip, Lang(kMaxLevelText));
    Shown(m_maxLevelTip, false);
    Shown(m_useButton, false);
    Shown(m_own, false);
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Skill_Selete, this, &UISkillInfo::Selete);
    hub.AddEvent(UIEventEnum::Skill_Learn_Button, this, &UISkillInfo::Learn);
    hub.AddEvent(UIEventEnum::Refresh_Skill, this, &UISkillInfo::OnRefresh);
    hub.AddEvent(UIEventEnum::Skill_BookCountChange, this, &UISkillInfo::OnBookCount);
    hub.AddEvent(UIEventEnum::SkillSlot_OnClick, this, &UISkillInfo::ClickSetSlot);
}

void UISkillInfo::OnDestroy() {
    // At shutdown the hub may already be gone; the check avoids asking for it again just to
    // unsubscribe.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Skill_Selete, this, &UISkillInfo::Selete);
    hub.RemoveEvent(UIEventEnum::Skill_Learn_Button, this, &UISkillInfo::Learn);
    hub.RemoveEvent(UIEventEnum::Refresh_Skill, this, &UISkillInfo::OnRefresh);
    hub.RemoveEvent(UIEventEnum::Skill_BookCountChange, this, &UISkillInfo::OnBookCount);
    hub.RemoveEvent(UIEventEnum::SkillSlot_OnClick, this, &UISkillInfo::ClickSetSlot);
}

void UISkillInfo::SetLearnEnabled(bool enabled) {
    Engine::SceneObject* button = m_learnButton.Get();
    if (!button)
        return;
    if (auto* b = button->GetComponent<Engine::UI::Button>())
        b->set_isEnabled(enabled);
    // The colliders are switched along with the button, so a disabled button does not go on
    // catching input.
    for (Engine::Collider* c : button->GetComponents<Engine::Collider>())
        c->set_enabled(enabled);
}

// Writes the cost labels from a cost string, showing entries of type 7 only, and leaves the held
// amount in ownNum.
bool UISkillInfo::SetNeed(const std::string& cost) {
    const std::vector<SkillCosts::Entry> entries = SkillCosts::Parse(cost);
    if (entries.empty()) {
        Text(m_costItem, Lang(kNoCostText));
        Text(m_costNum, "");
        return false;
    }
    bool covered = true;
    for (const SkillCosts::Entry& e : entries) {
        if (e.type != 7)
            continue;
        if (const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(e.id))
            Text(m_costItem, item->m_name);
        ownNum = SkillCosts::Held(e.id);
        Text(m_ownNum, std::to_string(ownNum));
        // The colour tells whether the bag covers the cost: 3 held against 5 needed gives a red "
        // X5", 5 held gives a green one.
        Text(m_costNum, (ownNum < e.count ? "[FF0000] X" : "[00FF00] X") + std::to_string(e.count));
        covered = ownNum >= e.count;
    }
    return covered;
}

void UISkillInfo::CountBooks() {
    if (!m_skill)
        return;
    bookCounts = SkillCosts::BooksHeld(m_skill->GetInfo().m_skillBook);
    Text(m_leftBook, Format(Lang(kBooksText), bookCounts));
}

// Goes from the general to the special: reset, nothing chosen, not learned, learned, short of
// proficiency, highest level. Later steps override what earlier ones showed, so their order
// matters. The skill is also stored in the model, where the list's Refresh looks for it to keep
// the selection.
void UISkillInfo::Selete(Skill* skill) {
    // Cleared up front because several branches return early. A skill not yet learned keeps it
    // empty, so Learn sends its request and leaves the decision to the server.
    sNotLearnReson.clear();
    m_skill = skill;
    MainCharacterSkills::instance().m_currentSelect = skill;
    // A skill with books may have moved the button aside; this puts it back before the new state
    // is known.
    if (Engine::SceneObject* learn = m_learnButton.Get())
        learn->transform()->set_localPosition(kLearnAlone);
    Shown(m_xiulianBtn, false);
    // Nothing chosen (a page with no skills): the pane shows no other page's skill, and no button
    // that would act on one.
    const bool shown = skill != nullptr;
    Shown(m_head1, shown);
    Shown(m_head2, shown);
    Shown(m_currentInfo, shown);
    Shown(m_bookButton, shown);
    if (!skill) {
        for (const auto* o :
             {&m_learnButton, &m_oneKeyXiulianBtn, &m_cost, &m_progress, &m_own, &m_useButton})
            Shown(*o, false);
        Shown(m_nextInfo, false);
        Shown(m_leftBook, false);
        Shown(m_maxLevelTip, false);
        return;
    }
    const SkillDef& row = skill->GetInfo();
    if (!skill->IsLearn()) {
        Shown(m_oneKeyXiulianBtn, false);
        Shown(m_leftBook, false);
        if (!skill->IsOnlyPassivitySkill())
            Text(m_head2, Lang(60089));
        Shown(m_progress, false);
        Shown(m_useButton, false);
        Shown(m_learnButton, true);
        // Needed because an earlier skill at its highest level may have left the button disabled.
        SetLearnEnabled(true);
        Shown(m_cost, true);
        Shown(m_own, false);
        Text(m_learnBtnLabel, Lang(60086));
        Shown(m_maxLevelTip, false);
        Text(m_head1, Lang(60088));
        Shown(m_nextInfo, true);
        Text(m_nextInfo, Lang(kNextLevelUnknown));
        Text(m_currentInfo, row.m_explain);
        SetNeed(row.m_study_cost);
        return;
    }
    Shown(m_oneKeyXiulianBtn, true);
    Shown(m_leftBook, true);
    Shown(m_learnButton, false);
    SetLearnEnabled(true);
    Shown(m_cost, false);
    Text(m_learnBtnLabel, Lang(60087));
    Shown(m_maxLevelTip, false);
    ownNum = SkillCosts::Held(kProficiencyItem);
    Text(m_ownNum, (ownNum > 0 ? "[FFFFFF]" : "[FF0000]") + std::to_string(ownNum));
    // Without books there is nothing to cultivate with, so the book controls go and the learn
    // button stays alone.
    if (row.m_skillBook.empty()) {
        Shown(m_oneKeyXiulianBtn, false);
        Shown(m_leftBook, false);
        Shown(m_learnButton, true);
    } else {
        if (Engine::SceneObject* learn = m_learnButton.Get())
            learn->transform()->set_localPosition(kLearnBesideBooks);
        CountBooks();
        // Exactly one of the two buttons shows in this branch: with 40 of 100 proficiency the
        // cultivate button, with 100 of 100 the learn button.
        const bool short_ = skill->m_exp < row.m_proficiency;
        Shown(m_xiulianBtn, short_);
        Shown(m_learnButton, !short_);
    }
    // Also guards the division below: a row with proficiency 0 has no bar. With 40 of 100 the bar
    // stands at 0.4.
    if (row.m_proficiency != 0) {
        Shown(m_progress, true);
        if (Engine::UI::Slider* bar = m_preSprite.Get()) {
            bar->sceneObject()->set_active(true);
            bar->set_value(static_cast<float>(skill->m_exp) / static_cast<float>(row.m_proficiency));
        }
        Text(m_per, Format("{0}/{1}", skill->m_exp, row.m_proficiency));
    } else {
        if (Engine::UI::Slider* bar = m_preSprite.Get())
            bar->sceneObject()->set_active(false);
        Text(m_per, "");
        Shown(m_progress, false);
    }
    Text(m_head1, Lang(skill->IsOnlyPassivitySkill() ? 10109 : 60095));
    Text(m_currentInfo, row.m_explain);
    // Pointing next at the current row marks "no next level". That happens when the table has no
    // following row, and for two ids that are treated so in spite of one.
    const SkillDef* next = SkillDefManagerInstance::instance().GetDataByID(StepUp(row.m_id));
    if (!next || row.m_id == 100101 || row.m_id == 100105)
        next = &row;
    // The second text is the next level's while there is one: its heading says so, not a second
    // "技能效果" beside the current one.
    Text(m_head2, Lang(next != &row ? 60089 : 60088));
    Shown(m_nextInfo, true);
    Text(m_nextInfo, next->m_explain);
    // Proficiency comes before cost and character level: while it is short, the reason is stored
    // and the rest is skipped. A requirement of 0 never counts as short.
    if (skill->m_exp < row.m_proficiency && row.m_proficiency != 0) {
        sNotLearnReson = Lang(kProficiencyShort);
        return;
    }
    SetNeed(row.m_level_up);
    // Takes back the buttons and texts shown above, since there is no further level to offer.
    if (skill->IsMaxLevel()) {
        SetLearnEnabled(false);
        Text(m_maxLevelTip, Lang(kMaxLevelText));
        Shown(m_maxLevelTip, true);
        Shown(m_nextInfo, false);
        Shown(m_oneKeyXiulianBtn, false);
        Shown(m_leftBook, false);
        Shown(m_learnButton, false);
        Shown(m_xiulianBtn, false);
        return;
    }
    // A character of level 30 facing a limit of 35 gets the level hint; at 35 the reason is empty
    // and Learn may send.
    sNotLearnReson = GameHelpers::level() < row.m_limit_level ? Lang(kLevelShort) : std::string();
}

// Serves both learning and raising a level, with the same request. Any stored reason is shown to
// the player and nothing is sent.
void UISkillInfo::Learn() {
    if (!m_skill)
        return;
    if (!sNotLearnReson.empty()) {
        Hint(sNotLearnReson);
        return;
    }
    ProtoNetWorkMessage::c2gs_level_up_skill request;
    request.set_skill_id(m_skill->GetInfo().m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_level_up_skill);
}

// Uses a single book per click. The stacks are gathered in the order of the skill's book ids, so
// the first id's books are used up before the second's.
void UISkillInfo::OnClickXiuLian() {
    if (!m_skill)
        return;
    m_costItems.clear();
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (std::int32_t id : SkillCosts::Ids(m_skill->GetInfo().m_skillBook))
        for (const auto& item : bag.GetPackageIDItem(id))
            m_costItems.push_back(item);
    if (!m_costItems.empty() && m_costItems.front())
        GameHelpers::SendUseItemMsg(*m_costItems.front(), 1, 0, false);
    else
        Hint(Lang(kNoBook));
}

// Sends just enough books to fill the proficiency. The caller must have a skill selected and must
// reset haveExp and isEnough; both carry over from the first book list to the second.
void UISkillInfo::Spend(const std::vector<std::shared_ptr<Item>>& items) {
    const SkillDef& row = m_skill->GetInfo();
    for (const auto& item : items) {
        if (!item)
            continue;
        // haveExp stands for the books already sent in this click, which m_exp does not yet
        // include.
        const std::int32_t need = row.m_proficiency - (m_skill->m_exp + haveExp);
        if (need < 1)
            continue;
        if (item->Param2() <= 0)
            continue;  // a book that adds nothing cannot cover the need
        // Rounds up. With 90 missing and books worth 20, (90 + 19) / 20 gives 5. A stack of 8
        // sends 5 and ends the search; a stack of 3 is sent whole, adds 60 to haveExp and leaves
        // 30 for the next stack.
        const std::int32_t n = (need + item->Param2() - 1) / item->Param2();
        if (n < item->number()) {
            isEnough = true;
            GameHelpers::SendUseItemMsg(*item, n, 0, false);
            return;
        }
        // A stack of exactly the needed size also lands here. isEnough stays false, but the need
        // is then below 1, so later stacks send nothing.
        GameHelpers::SendUseItemMsg(*item, item->number(), 0, false);
        haveExp += item->Param2() * item->number();
    }
}

void UISkillInfo::OnClickOnekey() {
    if (!m_skill)
        return;
    // Fast repeated clicks would count the same missing proficiency again before the server has
    // answered. The starting value of -1000 lets the first click through, even in frame 0, and a
    // rejected click does not extend the wait.
    const int frame = static_cast<int>(Engine::Time::frameCount());
    if (frame - LastClickFrame < kOneKeyFrames)
        return;
    LastClickFrame = frame;
    const SkillDef& row = m_skill->GetInfo();
    if (m_skill->m_exp >= row.m_proficiency) {
        Hint(Lang(kAlreadyFull));
        return;
    }
    m_costItems1.clear();
    m_costItems2.clear();
    const ItemManager& bag = GameHelpers::playerData().m_items;
    const std::vector<std::int32_t> ids = SkillCosts::Ids(row.m_skillBook);
    if (!ids.empty())
        m_costItems1 = bag.GetPackageIDItem(ids[0]);
    if (ids.size() == 2)
        m_costItems2 = bag.GetPackageIDItem(ids[1]);
    if (m_costItems1.empty() && m_costItems2.empty()) {
        Hint(Lang(kNoBook));
        return;
    }
    // Both must start fresh for each click, or the previous click's books would be counted into
    // this one's need.
    haveExp = 0;
    isEnough = false;
    Spend(m_costItems1);
    if (!isEnough && !m_costItems2.empty())
        Spend(m_costItems2);
}

void UISkillInfo::UseBtn() {
    if (!m_skill || !m_skill->IsLearn())
        return;
    ProtoNetWorkMessage::c2gs_add_skill_proficiency request;
    request.set_skill_id(m_skill->GetInfo().m_id);
    request.set_num(1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_skill_proficiency);
}

void UISkillInfo::ClickSetSlot(std::int32_t index) {
    if (!m_skill)
        return;
    const std::int32_t id = m_skill->GetInfo().m_id;
    // The model changes at once, without waiting for the server's answer, as it does on a drop in
    // the drag item.
    MainCharacterSkills::instance().SetSlot(index, id);
    ProtoNetWorkMessage::c2gs_set_skill request;
    request.set_skill_id(id);
    request.set_position(index);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
}

void UISkillInfo::OnRefresh(Skill* skill) {
    // Ids that differ only in the last digit count as one skill: 100101 and 100102 both give
    // 10010, while 100111 gives 10011. This lets the pane switch to the new level's object and
    // ignore other skills.
    if (m_skill && skill && m_skill->GetInfo().m_id / 10 == skill->GetInfo().m_id / 10)
        Selete(skill);
}

void UISkillInfo::OnBookCount() {
    // The same conditions under which Selete fills the book count; for other skills that label is
    // hidden.
    if (m_skill && m_skill->IsLearn() && !m_skill->GetInfo().m_skillBook.empty())
        CountBooks();
}

void UISkillInfo::OpenLearnFace() {
    if (!m_skill)
        return;
    if (LearnFace* face = m_learnFace.Get()) {
        const std::vector<std::int32_t> ids = SkillCosts::Ids(m_skill->GetInfo().m_skillBook);
        NeedItemSlot* slots[] = {face->m_slot1.Get(), face->m_slot2.Get()};
        for (std::size_t k = 0; k < 2; ++k) {
            if (!slots[k])
                continue;
            // A skill with one book leaves the second cell out rather than showing a count of nothing.
            slots[k]->sceneObject()->set_active(k < ids.size());
            if (k < ids.size())
                slots[k]->SetInfo(std::to_string(SkillCosts::Held(ids[k])), "");
        }
    }
    // Raised even when no learn face is wired, since the block above only prepares the cells.
    UIEM::instance().OnEvent<Skill*>(UIEventEnum::Open_LearnFace, m_skill);
}
