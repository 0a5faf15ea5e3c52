/*
 * Runs one slot of the skill bar through two separate cooldowns that share one fill sprite and one
 * blocking collider. The skill's own cooldown is polled in OnUpdate from the use time on the
 * slot's record, while the public one is a timer task that lowers the fill in steps. SetData fills
 * or empties the slot, BeginUseCoolDown restarts the record's clock, and a press that is held
 * opens the skill window. Timer and listener callbacks reach the item through a Ref and check it
 * first, since they may run after the item is gone.
 */
#include "world/combat/ui/SkillItem.h"

#include <algorithm>

#include "config/SkillDefManager.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Layers.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CombatHooks.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/SkillButton.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<SkillItem> SkillItem::s_class = Engine::ClassInfo<SkillItem>("SkillItem")
                                                            .Field("m_icon", &SkillItem::m_icon)
                                                            .Field("m_cd", &SkillItem::m_cd)
                                                            .Field("m_Box", &SkillItem::m_Box);

namespace {

void MoveToSkillLayer(Engine::SceneObject* object) {
    // The layer exists only where the project names it; without it the item stays where it is.
    const int skill = Engine::Layers::FromName("Skill");
    if (object && skill >= 0 && object->layer() != skill)
        object->set_layer(skill);
}

void PlayAll(Engine::SceneObject* object) {
    for (Engine::ParticleSystem* p : object->GetComponentsInChildren<Engine::ParticleSystem>(true))
        p->Play();
}

}  // namespace

void SkillItem::OnCreate() {
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(sceneObject());
    Engine::Ref<SkillItem> self(this);
    listener->onPress = [self](Engine::SceneObject* o, bool pressed) {
        if (SkillItem* item = self.Get())
            item->Press(o, pressed);
    };
}

void SkillItem::OnStart() {
    SetBlocker(false);
    MoveToSkillLayer(sceneObject());
    if (Engine::UI::Sprite* fill = m_cd.Get())
        MoveToSkillLayer(fill->sceneObject());
}

void SkillItem::OnDestroy() {
    // The timer manager may already be gone at shutdown, so it is asked for before it is used.
    // Both tasks are taken out here so that neither keeps ticking for a destroyed slot.
    if (TimeTaskManager::HasInstance()) {
        TimeTaskManager::instance().RemoveTask(onlyTimeTask);
        TimeTaskManager::instance().RemoveTask(m_time);
    }
    onlyTimeTask.reset();
    m_time.reset();
}

float SkillItem::ElapsedMs() const {
    // The record counts in seconds and useTime in milliseconds: 1.5 seconds passed gives 1500. An
    // empty slot answers 0.
    return currentCoolLocal ? currentCoolLocal->LocalUseTime.GetPassTime() * 1000.0f : 0.0f;
}

void SkillItem::SetFill(float value) {
    if (Engine::UI::Sprite* fill = m_cd.Get())
        fill->set_fillAmount(value);
}

float SkillItem::fillAmount() const {
    const Engine::UI::Sprite* fill = m_cd.Get();
    return fill ? fill->fillAmount() : 0.0f;
}

void SkillItem::SetBlocker(bool enabled) {
    if (Engine::BoxCollider* box = m_Box.Get())
        box->set_enabled(enabled);
}

bool SkillItem::blocked() const {
    const Engine::BoxCollider* box = m_Box.Get();
    return box && box->enabled();
}

void SkillItem::SetName(const std::string& text) {
    if (Engine::Transform* t = transform()->Find("name"))
        if (auto* label = t->sceneObject()->GetComponent<Engine::UI::Label>())
            label->set_text(text);
}

void SkillItem::SetData(const std::optional<CoolLocal>& record) {
    Engine::Transform* cat = transform()->Find("Background/cat");
    if (record) {
        // Stored before the remaining time is worked out, because ElapsedMs reads this copy.
        currentCoolLocal = record;
        m_skillDef = SkillDefManagerInstance::instance().GetDataByID(record->LocalSkillID);
        if (UISpriteEx* icon = m_icon.Get()) {
            icon->set_spriteName(record->SkillIcon);
            CombatHooks::SkillIconSet()(icon);
            icon->sceneObject()->set_active(true);
            icon->SetNormal();
        }
        SetName(record->SkillName);
        const float remaining = useTime - ElapsedMs();
        if (remaining > 0) {
            bCoolDown = true;
            useTime = m_skillDef ? static_cast<float>(m_skillDef->m_cd) : 0.0f;
            SetBlocker(true);
        } else if (bCoolDown) {
            // A fresh item comes through here with its first record: bCoolDown starts true and
            // useTime starts at 0, so nothing remains and the fill and the blocker are cleared.
            bCoolDown = false;
            SetFill(0);
            SetBlocker(false);
        }
        if (cat)
            cat->sceneObject()->set_active(true);
        return;
    }
    // Without a record IsHave turns false and OnUpdate returns at once, so the rest of this branch
    // has to clear the cooldown display itself.
    currentCoolLocal.reset();
    if (UISpriteEx* icon = m_icon.Get()) {
        icon->set_spriteName("");
        icon->sceneObject()->set_active(false);
    }
    SetName("");
    bCoolDown = false;
    SetFill(0);
    SetBlocker(false);
    if (cat)
        cat->sceneObject()->set_active(false);
    m_skillDef = nullptr;
}

void SkillItem::BeginUseCoolDown(float usetime) {
    useTime = usetime;
    // The slot holds its own copy of the record. The clock is reset on that copy first, and
    // UpdateLocal below then carries the new use time to the shared list; in the other order the
    // list would keep the old time.
    if (currentCoolLocal)
        currentCoolLocal->LocalUseTime.ResetCounter();
    bCoolDown = true;
    SetFill(1);
    SetBlocker(true);
    UpdateLocal();
    // The cooldown runs the same during auto-fight; just the flash is left out.
    if (AutoRealize::instance().AutoFightState())
        return;
    SkillButton* bar = m_skillbtn.Get();
    Engine::SceneObject* flash = bar ? bar->Ui_jnfk() : nullptr;
    if (!flash)
        return;
    // The bar has one use flash for all its slots, so it is moved under the slot that cast last.
    // Position and scale are set again after the move to centre it on this slot at its normal
    // size.
    flash->transform()->SetParent(transform(), false);
    flash->transform()->set_localPosition(Engine::Vector3::Zero());
    flash->transform()->set_localScale(Engine::Vector3::One());
    flash->set_active(true);
    if (auto* p = flash->GetComponentInChildren<Engine::ParticleSystem>(true))
        p->Play();
}

void SkillItem::OnUpdate() {
    if (!bCoolDown || !currentCoolLocal)
        return;
    // The last millisecond counts as over. With a useTime of 8000 and 2000 passed, 6000 remain and
    // the fill stands at 0.75.
    const float remaining = useTime - ElapsedMs();
    if (remaining > 1) {
        SetFill(useTime > 0 ? remaining / useTime : 0.0f);
        UpdateLocal();
        return;
    }
    // Cleared before anything else, so that the end of a cooldown is handled once and the next
    // frame returns at the top.
    bCoolDown = false;
    SetFill(0);
    SetBlocker(false);
    if (AutoRealize::instance().AutoFightState())
        return;
    SkillButton* bar = m_skillbtn.Get();
    Engine::SceneObject* flash = bar ? bar->Ui_jnlq() : nullptr;
    if (!flash)
        return;
    m_jnlq = flash;
    flash->transform()->SetParent(transform(), false);
    flash->transform()->set_localPosition(Engine::Vector3::Zero());
    flash->set_active(true);
    // The list describes the flash taken last; the references to an earlier one are dropped.
    m_particArr.clear();
    for (Engine::ParticleSystem* p : flash->GetComponentsInChildren<Engine::ParticleSystem>(true))
        m_particArr.emplace_back(p);
    PlayAll(flash);
}

// Finds the shared record by skill id and overwrites it whole. A skill that is not in the list is
// left out, never added.
void SkillItem::UpdateLocal() {
    if (!currentCoolLocal)
        return;
    std::vector<CoolLocal>& list = GameHelpers::instance().coolLocal;
    auto it = std::find_if(list.begin(), list.end(), [&](const CoolLocal& c) {
        return c.LocalSkillID == currentCoolLocal->LocalSkillID;
    });
    if (it != list.end())
        *it = *currentCoolLocal;
}

void SkillItem::BeginPublicCoolDown(float publicCD) {
    SetFill(1);
    SetBlocker(true);
    TimeTaskManager& timers = TimeTaskManager::instance();
    if (onlyTimeTask) {
        // The longer public cooldown wins: with 2 seconds left, a new one of 1 second changes
        // nothing in the timer. Otherwise the old task is removed first, since two tasks would
        // both lower the same fill.
        if (onlyTimeTask->GetRemainingTime() > publicCD)
            return;
        timers.RemoveTask(onlyTimeTask);
        onlyTimeTask.reset();
    }
    // A zero length would make a timer that never ends and keep the slot blocked for good.
    if (!(publicCD > 0)) {
        EndPublicCoolDown();
        return;
    }
    Engine::Ref<SkillItem> self(this);
    // The share of the fill taken off at each tick. For a publicCD of 1 second it is 0.02, so
    // about 50 ticks bring the fill from 1 to 0.
    const float step = DELAY_SPACE / publicCD;
    onlyTimeTask = timers.AddTask(
        [self, step](const std::any&) {
            if (SkillItem* item = self.Get())
                item->SetFill(item->fillAmount() - step);
        },
        publicCD, DELAY_SPACE,
        [self] {
            if (SkillItem* item = self.Get())
                item->EndPublicCoolDown();
        },
        {});
}

// Reached when the timer runs out and also directly for a length that is not positive. Dropping
// the handle makes publicRunning false.
void SkillItem::EndPublicCoolDown() {
    SetFill(0);
    SetBlocker(false);
    onlyTimeTask.reset();
}

float SkillItem::publicRemaining() const {
    return onlyTimeTask ? onlyTimeTask->GetRemainingTime() : 0.0f;
}

void SkillItem::SetCDToOver() {
    bCoolDown = false;
    SetFill(0);
    SetBlocker(false);
    // With a length of 0, a later SetData finds no time remaining and does not start the cooldown
    // again, although the record still carries its last use time.
    useTime = 0;
}

// Changes the look of the slot but not currentCoolLocal, so IsHave answers as before. The row is
// looked up by the skill's own id because there may be no record to take it from.
void SkillItem::SetNotHaveSkillInfo(const Skill& skill) {
    m_skillDef = SkillDefManagerInstance::instance().GetDataByID(skill.GetInfo().m_id);
    if (UISpriteEx* icon = m_icon.Get()) {
        icon->set_spriteName(skill.GetInfo().m_icon);
        CombatHooks::SkillIconSet()(icon);
        icon->sceneObject()->set_active(true);
        icon->SetGray();
    }
    SetName(skill.GetInfo().m_name);
    SetFill(0);
}

void SkillItem::SetSkillButtn(SkillButton* bar) {
    m_skillbtn = bar;
}

// A press and a release both cancel the running hold timer, and a press then starts a new one. A
// release before kLongPressSeconds therefore opens nothing, and a repeated press counts from zero.
void SkillItem::Press(Engine::SceneObject* object, bool pressed) {
    (void)object;
    TimeTaskManager& timers = TimeTaskManager::instance();
    if (m_time) {
        timers.RemoveTask(m_time);
        m_time.reset();
    }
    if (!pressed)
        return;
    Engine::Ref<SkillItem> self(this);
    m_time = timers.AddTask(
        [self](const std::any&) {
            if (SkillItem* item = self.Get())
                item->OpenSkill();
        },
        kLongPressSeconds);
}

void SkillItem::OpenSkill() {
    // The hold timer has fired, so its handle is dropped; the release that follows then finds no
    // task to remove.
    m_time.reset();
    if (!UnitHooks::IsFunctionOpen()(Function_Type::Skill_Fun, true))
        return;
    // Sent before the window is opened, and sent even when OpenUI gives no window.
    ProtoNetWorkMessage::c2gs_open_skill request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_skill);
    // The character window's skills page carries no slot page: the skill window does.
    UISkillMeshControl::m_currentSelect = SkillType::Set;
    if (UISkill* window = UIManager::instance().OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal,
                                                                EUICameraType::Normal))
        window->SetType(SkillType::Set);
}
