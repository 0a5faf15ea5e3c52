/*
 * Runs the skill bar: one shared bar is built on demand from a prefab, listens to UI events from
 * its start to its destruction, and fills its slots from the main character's skill list, matched
 * by index. Cooldown events are passed on to the SkillItem objects, while a swipe in one corner of
 * the screen either picks the kind of target or turns the wheel half round. A repeating call steps
 * the wheel, and skillCanTween stays false until the last step, which keeps turns from
 * overlapping.
 */
#include "world/combat/ui/SkillButton.h"

#include <algorithm>
#include <cmath>

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Layers.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/SkillItem.h"
#include "world/combat/ui/SkillMask.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneHelper.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"

const Engine::ClassInfo<SkillButton> SkillButton::s_class =
    Engine::ClassInfo<SkillButton>("SkillButton")
        .Field("ui_jnfk", &SkillButton::ui_jnfk)
        .Field("ui_jnlq", &SkillButton::ui_jnlq)
        .Field("m_skills", &SkillButton::m_skills)
        .Field("m_rota", &SkillButton::m_rota)
        .Field("m_targetSprite", &SkillButton::m_targetSprite)
        .Method("OnClickSkill1", &SkillButton::OnClickSkill1)
        .Method("OnClickSkill2", &SkillButton::OnClickSkill2)
        .Method("OnClickSkill3", &SkillButton::OnClickSkill3)
        .Method("OnClickSkill4", &SkillButton::OnClickSkill4)
        .Method("OnClickSkill5", &SkillButton::OnClickSkill5)
        .Method("OnClickSkill6", &SkillButton::OnClickSkill6)
        .Method("OnClickSkill7", &SkillButton::OnClickSkill7)
        .Method("OnClickSkill8", &SkillButton::OnClickSkill8)
        .Method("OnClickSkill9", &SkillButton::OnClickSkill9);

namespace {

// Width over height: 2400 by 1080 gives about 2.22 and moves the bar, 1920 by 1080 gives about
// 1.78 and leaves it.
constexpr float kWideScreen = 2.1f;
const Engine::Vector3 kWideScreenPosition{-39, -5, 0};
// Step, rate and length work together: 0.2 s at 0.05 s a step is four steps, and four times 45
// degrees is the 180 that swaps the half Faces lets through. A change to one alone leaves the
// wheel resting at another angle.
constexpr float kTurnStep = 45;
constexpr float kTurnFirstDelay = 0.1f;
constexpr float kTurnRate = 0.05f;
constexpr float kTurnLength = 0.2f;
// InvokeRepeating and CancelInvoke must be given the same name, or the turn would not be stopped.
constexpr const char* kTurnInvoke = "SkillPanelDrag";

Engine::Ref<SkillButton>& Made() {
    static Engine::Ref<SkillButton> bar;
    return bar;
}

}  // namespace

SkillButton* SkillButton::Create() {
    if (SkillButton* bar = Made().Get())
        return bar;
    auto prefab = Engine::Resources::Load<Engine::Prefab>(std::string("UI/") + ResName);
    if (!prefab)
        return nullptr;
    Engine::SceneObject* object = prefab->Instantiate();
    if (!object)
        return nullptr;
    object->set_name(ResName);
    SkillButton* bar = object->GetComponent<SkillButton>();
    if (!bar) {
        Engine::Destroy(object);
        return nullptr;
    }
    // Placed at once, so that the bar is part of the UI tree before its first start.
    UIRootInstrance::instance()->JoinPanel(object, eAnchorType::BottomRight, true);
    // Recorded only after the checks have passed, so a failed Create leaves the record empty and
    // the next call tries again.
    Made() = bar;
    return bar;
}

SkillButton* SkillButton::Current() {
    return Made().Get();
}

void SkillButton::DestroyCurrent() {
    if (SkillButton* bar = Made().Get())
        Engine::DestroyNow(bar->sceneObject());
    Made().Reset();
}

void SkillButton::OnCreate() {
    const Engine::Device& device = Engine::Device::Instance();
    m_screenWidth = device.ScreenWidth();
    m_screenHeight = device.ScreenHeight();
    SetShader();
    // The template itself is the first entry, so Ui_jnlq can hand it out before any copy is made.
    if (ui_jnlq)
        jnlqObjList.push_back(ui_jnlq);
}

void SkillButton::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::BottomRight, true);
    if (m_screenHeight > 0 &&
        static_cast<float>(m_screenWidth) / static_cast<float>(m_screenHeight) > kWideScreen) {
        const float z = transform()->localPosition().z;
        transform()->set_localPosition({kWideScreenPosition.x, kWideScreenPosition.y, z});
    }
    if (Engine::Transform* button = transform()->Find("Button1")) {
        m_button1 = button->sceneObject();
        if (Engine::Transform* cd = button->Find("cd"))
            m_button1CD = cd->sceneObject();
    }
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::SkillUse, this, &SkillButton::SkillUseHandler);
    hub.AddEvent(UIEventEnum::SkillSlotData, this, &SkillButton::OnSelete);
    hub.AddEvent(UIEventEnum::Skill_Shader, this, &SkillButton::SetShader);
    hub.AddEvent(UIEventEnum::Skill_Clean_Button, this, &SkillButton::Refresh);
    hub.AddEvent(UIEventEnum::SkillDragStart, this, &SkillButton::SkillDragStart);
    hub.AddEvent(UIEventEnum::SkillDratStay, this, &SkillButton::SkillDragStay);
    hub.AddEvent(UIEventEnum::SkillDratEnd, this, &SkillButton::SkillDragEnd);
    hub.AddEvent(UIEventEnum::SkillCDToOver, this, &SkillButton::SkillCDToOver);
    // Tells OnDestroy that there are handlers to take off; a bar destroyed before its start has
    // none.
    m_subscribed = true;
    for (const Engine::Ref<SkillItem>& item : m_skills)
        if (SkillItem* i = item.Get())
            i->SetSkillButtn(this);
    Refresh();
}

void SkillButton::OnDestroy() {
    // Only the recorded bar clears the record, so the end of another instance does not drop the
    // shared one.
    if (Made().Get() == this)
        Made().Reset();
    // HasInstance is asked first, so that a teardown does not call for a hub that is already gone.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    // Must mirror the list in OnStart: a handler added there and not removed here would stay
    // registered for a destroyed bar.
    hub.RemoveEvent(UIEventEnum::SkillUse, this, &SkillButton::SkillUseHandler);
    hub.RemoveEvent(UIEventEnum::SkillSlotData, this, &SkillButton::OnSelete);
    hub.RemoveEvent(UIEventEnum::Skill_Shader, this, &SkillButton::SetShader);
    hub.RemoveEvent(UIEventEnum::Skill_Clean_Button, this, &SkillButton::Refresh);
    hub.RemoveEvent(UIEventEnum::SkillDragStart, this, &SkillButton::SkillDragStart);
    hub.RemoveEvent(UIEventEnum::SkillDratStay, this, &SkillButton::SkillDragStay);
    hub.RemoveEvent(UIEventEnum::SkillDratEnd, this, &SkillButton::SkillDragEnd);
    hub.RemoveEvent(UIEventEnum::SkillCDToOver, this, &SkillButton::SkillCDToOver);
}

void SkillButton::OnUpdate() {
    const int skill = Engine::Layers::FromName("Skill");
    if (Engine::UI::TweenRotation* wheel = m_rota.Get())
        if (skill >= 0 && wheel->sceneObject()->layer() != skill)
            wheel->sceneObject()->set_layer(skill);
}

void SkillButton::Cast(std::int32_t index) {
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SkillButton, index);
}

void SkillButton::OnSelete(const std::vector<std::int32_t>& slots) {
    (void)slots;
    Refresh();
}

void SkillButton::Refresh() {
    const auto& slots = MainCharacterSkills::instance().slot();
    // The shorter list sets the limit: with 9 items and 5 slots, items 5 to 8 keep what they
    // showed.
    const std::size_t n = std::min(m_skills.size(), slots.size());
    std::vector<CoolLocal>& records = GameHelpers::instance().coolLocal;
    for (std::size_t i = 0; i < n; ++i) {
        SkillItem* item = m_skills[i].Get();
        if (!item)
            continue;
        const std::int32_t id = slots[i];
        if (id == 0) {
            item->SetData(std::nullopt);
            continue;
        }
        auto it = std::find_if(records.begin(), records.end(),
                               [id](const CoolLocal& c) { return c.LocalSkillID == id; });
        // A known skill keeps its record, so an id that sits in two slots still gets only one.
        // emplace_back may move the whole vector, so the iterator is taken again from the end.
        if (it == records.end()) {
            records.emplace_back(id);
            it = records.end() - 1;
        }
        item->SetData(*it);
    }
    ShowWheelSlots();
}

// A slot outside the wheel always counts as facing. For one on the wheel, its own direction and
// the wheel's turn are added: a slot straight up is at 90, which shows with the wheel at 0; with
// the wheel at 180 the sum is 270 and it hides. Adding 720 before fmod keeps a negative direction,
// such as -90, from giving a negative angle.
bool SkillButton::Faces(const SkillItem& slot) const {
    const Engine::Transform* wheel = m_rota ? m_rota->transform() : nullptr;
    if (!wheel || slot.transform()->parent() != wheel)
        return true;
    const Engine::Vector3 at = slot.transform()->localPosition();
    constexpr float kDegrees = 180.0f / 3.14159265f;
    const float angle =
        std::fmod(std::atan2(at.y, at.x) * kDegrees + wheel->localEulerAngles().z + 720.0f, 360.0f);
    // The half above and left of the first button, between the screen's right edge and its bottom.
    return angle > 45.0f && angle < 225.0f;
}

// Starts at 1, so the first button is never hidden here. Both Refresh and each step of a turn call
// this, since a new skill list and a new wheel angle can each change the answer.
void SkillButton::ShowWheelSlots() {
    const auto& slots = MainCharacterSkills::instance().slot();
    const std::size_t n = std::min(m_skills.size(), slots.size());
    // An empty wheel slot would be a bare square with no art: it shows once it holds a skill.
    for (std::size_t i = 1; i < n; ++i)
        if (SkillItem* item = m_skills[i].Get())
            item->sceneObject()->set_active(slots[i] != 0 && Faces(*item));
}

void SkillButton::SetShader() {
    for (const Engine::Ref<SkillItem>& item : m_skills) {
        SkillItem* i = item.Get();
        if (!i || !i->m_icon)
            continue;
        if (auto* mask = i->m_icon->sceneObject()->GetComponent<SkillMask>())
            mask->Set();
    }
}

// The used slot gets its own cooldown; with publickCd, the other filled slots get the used skill's
// m_animationCD. Slots whose CoolDown() is already true are passed over, so the shared one is not
// started on top.
void SkillButton::SkillUseHandler(std::int32_t index, float cd, bool publickCd) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_skills.size())
        return;
    SkillItem* used = m_skills[static_cast<std::size_t>(index)].Get();
    if (!used || !used->IsHave())
        return;
    // IsHave has to be checked first, because this reads the record without a test of its own.
    const float publicCD = used->LocalCool()->m_animationCD;
    for (std::size_t i = 0; i < m_skills.size(); ++i) {
        SkillItem* item = m_skills[i].Get();
        if (!item)
            continue;
        if (i == static_cast<std::size_t>(index))
            item->BeginUseCoolDown(cd);
        else if (publickCd && item->IsHave() && !item->CoolDown())
            item->BeginPublicCoolDown(publicCD);
    }
}

void SkillButton::SkillCDToOver(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_skills.size())
        return;
    if (SkillItem* item = m_skills[static_cast<std::size_t>(index)].Get())
        item->SetCDToOver();
}

// Hands out a listed object as soon as one of its particle systems is idle, even if others in it
// still play. A copy is added only when no listed object qualifies, so the list grows to the
// number needed at once; a new copy comes back inactive.
Engine::SceneObject* SkillButton::Ui_jnlq() {
    for (const Engine::Ref<Engine::SceneObject>& ref : jnlqObjList) {
        Engine::SceneObject* flash = ref.Get();
        if (!flash)
            continue;
        for (Engine::ParticleSystem* p : flash->GetComponentsInChildren<Engine::ParticleSystem>(true))
            if (!p->isPlaying() || p->isFinished())
                return flash;
    }
    Engine::SceneObject* tmpl = ui_jnlq.Get();
    if (!tmpl)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*tmpl, transform());
    copy->transform()->set_localScale(tmpl->transform()->localScale());
    copy->set_active(false);
    jnlqObjList.emplace_back(copy);
    return copy;
}

// On a 1920 by 1080 screen this means x above 1440 and y below 720, with the limits themselves
// outside.
bool SkillButton::InCorner(Engine::Vector2 pos) const {
    return pos.x > static_cast<float>(3 * m_screenWidth / 4) &&
           pos.y < static_cast<float>(2 * m_screenHeight / 3);
}

void SkillButton::SkillDragStart(Engine::Vector2 pos) {
    if (InCorner(pos))
        startPos = pos;
}

// A long enough vertical swipe that ends on the first button or its cd object changes the target
// kind and does not turn the wheel. Otherwise x is tried before y, so x decides when both exceed
// m_checkDistance. A growing coordinate sets leftorright to false, which turns by -45 a step; a
// falling one turns by +45.
void SkillButton::SkillDragEnd(Engine::Vector2 pos, Engine::SceneObject* touched) {
    if (!InCorner(pos))
        return;
    endPos = pos;
    const bool onFirst = touched && ((m_button1 && touched == m_button1.Get()) ||
                                     (m_button1CD && touched == m_button1CD.Get()));
    if (onFirst && std::fabs(endPos.y - startPos.y) > m_checkDistance) {
        ChangeTargetType(startPos.y < endPos.y ? eObjectType::NTYPE_PLAYER : eObjectType::NTYPE_MONSTER);
        return;
    }
    const float dx = std::fabs(startPos.x - endPos.x);
    const float dy = std::fabs(startPos.y - endPos.y);
    if (startPos.x < endPos.x && dx > m_checkDistance)
        leftorright = false;
    else if (startPos.x > endPos.x && dx > m_checkDistance)
        leftorright = true;
    else if (startPos.y < endPos.y && dy > m_checkDistance)
        leftorright = false;
    else if (startPos.y > endPos.y && dy > m_checkDistance)
        leftorright = true;
    else
        return;
    // A swipe during a turn is dropped, not queued.
    if (skillCanTween)
        SkillTweenRotation();
}

void SkillButton::SkillTweenRotation() {
    skillCanTween = false;
    // The repeating call holds a Ref and its own copy of the direction: a step that finds no bar
    // does nothing, and a later swipe cannot reverse a turn halfway.
    Engine::Ref<SkillButton> self(this);
    const bool two = leftorright;
    InvokeRepeating(kTurnInvoke, kTurnFirstDelay, kTurnRate, [self, two] {
        if (SkillButton* bar = self.Get()) {
            if (two)
                bar->SkillPanelDragTwo();
            else
                bar->SkillPanelDrag();
        }
    });
}

void SkillButton::Turn(float degrees) {
    // Counted even without a wheel, since otherwise the repeating call would never reach its end
    // and skillCanTween would stay false.
    time += kTurnRate;
    if (Engine::UI::TweenRotation* wheel = m_rota.Get()) {
        Engine::Transform* t = wheel->transform();
        Engine::Vector3 euler = t->localEulerAngles();
        euler.z += degrees;
        t->set_localEulerAngles(euler);
        // The slots go round with the wheel but stay upright: their names read the right way up.
        for (const Engine::Ref<SkillItem>& item : m_skills)
            if (SkillItem* slot = item.Get())
                if (Engine::Transform* at = slot->transform(); at->parent() == t)
                    at->set_localEulerAngles({0, 0, -euler.z});
        // Comes after the new angle is written, because Faces reads it from the wheel.
        ShowWheelSlots();
    }
    // Four steps make the half turn; the float sum may land a hair below the length.
    if (time >= kTurnLength - 1e-4f) {
        time = 0;
        CancelInvoke(kTurnInvoke);
        skillCanTween = true;
    }
}

void SkillButton::SkillPanelDrag() {
    Turn(-kTurnStep);
}

void SkillButton::SkillPanelDragTwo() {
    Turn(kTurnStep);
}

void SkillButton::ChangeTargetType(eObjectType targetType) {
    Engine::UI::Sprite* badge = m_targetSprite.Get();
    switch (targetType) {
        case eObjectType::NTYPE_PLAYER:
            if (badge)
                badge->set_spriteName(m_target_player);
            break;
        case eObjectType::NTYPE_MONSTER:
            // On this map nothing at all changes: the return also skips the fight type and the
            // selection below.
            if (SceneHelper::s_currentMapType == Map_Type::FightLand)
                return;
            if (badge)
                badge->set_spriteName(m_target_monster);
            break;
        // These kinds keep the badge as it is but still set the fight type and select a target.
        case eObjectType::NTYPE_NPC:
        case eObjectType::NTYPE_PET:
        case eObjectType::NTYPE_CARRIAGE:
            break;
        default:
            if (badge)
                badge->set_spriteName(m_target_monster);
            break;
    }
    AutoRealize::instance().set_AutoFightType(targetType);
    // The swipe also chooses the nearest of the new kind, so the next tap strikes it.
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* unit = own->m_control.Get())
            unit->SelectTargetByType(targetType);
}
