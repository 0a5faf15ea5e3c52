/*
 * Shows the player's HP, MP and experience at the bottom of the main view, along with the buttons
 * beside them. Both classes take their first values from the player's data on start and afterwards
 * follow events from the UI hub, keeping the last value so that a change can be told from it. HP
 * and MP go through one fill routine that drives a material and a percent label. Experience has an
 * order to keep: a new maximum must come before the new amount, because it closes the old level
 * and the amount then opens the next.
 */
#include "ui/hud/MinHpMp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "core/WrapInt.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/windows/UIBag.h"
#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/BottomButton.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneHelper.h"
#include "world/units/UIObjectBind.h"

const Engine::ClassInfo<MinHpMp> MinHpMp::s_class = Engine::ClassInfo<MinHpMp>("MinHpMp")
                                                        .Field("m_back", &MinHpMp::m_back)
                                                        .Field("m_hp", &MinHpMp::m_hp)
                                                        .Field("m_mp", &MinHpMp::m_mp)
                                                        .Field("m_hpValue", &MinHpMp::m_hpValue)
                                                        .Field("m_mpValue", &MinHpMp::m_mpValue)
                                                        .Field("m_SuperAddHp", &MinHpMp::m_SuperAddHp)
                                                        .Field("m_SuperAddMp", &MinHpMp::m_SuperAddMp)
                                                        .Field("m_ObjBag", &MinHpMp::m_ObjBag)
                                                        .Field("mExpBtn", &MinHpMp::mExpBtn)
                                                        .Field("m_heroButton", &MinHpMp::m_heroButton);

const Engine::ClassInfo<MinExp> MinExp::s_class =
    Engine::ClassInfo<MinExp>("MinExp").Field("m_exp", &MinExp::m_exp).Field("m_value", &MinExp::m_value);

namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object)
        object->set_active(shown);
}

// A table's decimal experience text; 0 when it is not a number.
std::int64_t Int64Of(const std::string& text) {
    // from_chars stops at the first character that does not fit, so "12x" gives 12, while an empty
    // text, a leading space or a number too large for 64 bits gives 0.
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return ec == std::errc() ? value : 0;
}

void Post(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

}  // namespace

// --- HP and MP ---

float MinHpMp::PerOf(std::int64_t now, std::int64_t maxValue, bool* labelChanges, int* percent) {
    // No maximum, or twice it and more: shown full, the label as it was.
    if (maxValue == 0 || now / maxValue > 1) {
        *labelChanges = false;
        return max;
    }
    // The division above is a whole-number one, so 150 of 100 gives 1 and gets here, where the
    // ratio is held at 1 and the label reads 100. 200 of 100 gives 2 and has already returned.
    const float ratio = std::min(1.0f, static_cast<float>(now) / static_cast<float>(maxValue));
    *labelChanges = true;
    *percent = static_cast<int>(std::lround(ratio * 100));
    // Maps the ratio onto the range the material uses: 0 gives min, 1 gives max and 0.5 the
    // middle. The percent is rounded from the plain ratio, so 1 of 300 reads 0 although the fill
    // stands slightly above min.
    return ratio * (max - min) + min;
}

// The two outputs are separate: the material gets its value each time, the label only when PerOf
// has set a percent. Without a mesh the label is left alone too.
void MinHpMp::Fill(Engine::Renderer* mesh, Engine::UI::Label* label, std::int32_t now,
                   std::int32_t maxValue) {
    if (!mesh)
        return;
    bool labelChanges = false;
    int percent = 0;
    const float per = PerOf(now, maxValue, &labelChanges, &percent);
    if (auto material = mesh->material())
        material->SetFloat("_Per", per);
    if (labelChanges && label)
        label->set_text(Format("{0}%", percent));
}

// Looks the character up on first use and again whenever the kept reference is empty. It can still
// return null, so callers check it.
MainCharacterController* MinHpMp::Player() {
    if (!m_mainPlayer)
        if (MainCharacter* own = MainCharacter::instance())
            m_mainPlayer = own->m_control;
    return m_mainPlayer.Get();
}

void MinHpMp::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MainHeadHpInfoChange, this, &MinHpMp::ChangeHpInfo);
    hub.AddEvent(UIEventEnum::MainHeadMpInfoChange, this, &MinHpMp::ChangeMpInfo);
    hub.AddEvent(UIEventEnum::Refresh_Buff, this, &MinHpMp::Ref);
    hub.AddEvent(UIEventEnum::OnBottomBtns, this, &MinHpMp::OnBottomBtnsChanges);
    hub.AddEvent(UIEventEnum::HPMPReminder, this, &MinHpMp::SetActiveHpMpEffect);
    // Found by its path in the layout and kept, then hidden until a reminder event asks for it.
    if (Engine::Transform* effect = transform()->Find("back/ui_HPMP_effect")) {
        m_ObjHpMpEffect = effect->sceneObject();
        effect->sceneObject()->set_active(false);
    }
}

void MinHpMp::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::MainHeadHpInfoChange, this, &MinHpMp::ChangeHpInfo);
    hub.RemoveEvent(UIEventEnum::MainHeadMpInfoChange, this, &MinHpMp::ChangeMpInfo);
    hub.RemoveEvent(UIEventEnum::Refresh_Buff, this, &MinHpMp::Ref);
    hub.RemoveEvent(UIEventEnum::OnBottomBtns, this, &MinHpMp::OnBottomBtnsChanges);
    hub.RemoveEvent(UIEventEnum::HPMPReminder, this, &MinHpMp::SetActiveHpMpEffect);
}

void MinHpMp::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Bottom, true);
    if (Engine::SceneObject* back = m_back.Get())
        Engine::UI::EventListener::Get(back)->onClick = [this](Engine::SceneObject* o) {
            BackOnClickCallBack(o);
        };
    if (Engine::SceneObject* bag = m_ObjBag.Get())
        Engine::UI::EventListener::Get(bag)->onClick = [this](Engine::SceneObject* o) {
            MainPlayerBtnCallBack(o);
        };
    // The change events report later changes only, so the starting values are read from the
    // character here. If it does not exist yet, the bars are drawn from the values held so far.
    if (MainCharacterController* player = Player()) {
        const GameCharacterInfo& info = player->Info();
        m_maxHp = info.m_maxHP;
        m_maxMp = info.m_maxMP;
        m_currentHp = info.m_HP;
        m_currentMp = info.m_MP;
    }
    Fill(m_hp.Get(), m_hpValue.Get(), m_currentHp, m_maxHp);
    Fill(m_mp.Get(), m_mpValue.Get(), m_currentMp, m_maxMp);
    SetShown(m_SuperAddHp.Get(), false);
    // The bottom row may have opened or closed before this view subscribed or started, so its
    // present state is applied once by hand. Without a root it counts as closed.
    UIRootInstrance* root = UIRootInstrance::instance();
    OnBottomBtnsChanges(root && root->bIsBottomFlag);
}

// Only a rise shows a floating number. Going from 100 to 130 floats 30, so the old value must stay
// in m_currentHp until the difference is taken. The subtraction is done in 64 bits because two
// 32-bit values can differ by more than 32 bits hold.
void MinHpMp::ChangeHpInfo(int nowHp, int maxHp) {
    m_maxHp = maxHp;
    if (nowHp > m_currentHp) {
        // The heal floats over the character when its bind is there; the bar moves either way,
        // so a heal before the bind exists never leaves the display behind.
        MainCharacterController* player = Player();
        if (UIObjectBind* bind = player ? player->m_bind.Get() : nullptr)
            bind->AddHp(static_cast<std::int64_t>(nowHp) - m_currentHp);
    }
    m_currentHp = nowHp;
    Fill(m_hp.Get(), m_hpValue.Get(), m_currentHp, m_maxHp);
}

void MinHpMp::ChangeMpInfo(int nowMp, int maxMp) {
    m_maxMp = maxMp;
    m_currentMp = nowMp;
    Fill(m_mp.Get(), m_mpValue.Get(), m_currentMp, m_maxMp);
}

void MinHpMp::Ref() {
    SetShown(m_SuperAddHp.Get(), false);
}

// The bag and hero buttons give way to the bottom row: shown while it is closed, hidden while it
// is open.
void MinHpMp::OnBottomBtnsChanges(bool pShow) {
    SetShown(m_ObjBag.Get(), !pShow);
    SetShown(m_heroButton.Get(), !pShow);
    // The exp-ball button decides by itself whether it shows again.
    if (pShow)
        SetShown(mExpBtn.Get(), false);
}

// Asks for the state afresh on each event and passes the same answer on, so the effect here and
// the listeners of MainHeadReminder agree.
void MinHpMp::SetActiveHpMpEffect() {
    const bool show = BottomButton::CheckHpMpReminderShow();
    SetShown(m_ObjHpMpEffect.Get(), show);
    UIEM::instance().OnEvent(UIEventEnum::MainHeadReminder, show);
}

// Asks for the opposite of the bottom row's present state, with an empty action. The buttons here
// are not touched; they follow when OnBottomBtns comes back through the hub. In the FightLand map
// a message is posted instead.
void MinHpMp::BackOnClickCallBack(Engine::SceneObject*) {
    if (SceneHelper::s_currentMapType == Map_Type::FightLand) {
        Post(GameHelpers::Language(800015));
        return;
    }
    UIRootInstrance* root = UIRootInstrance::instance();
    const bool shown = root && root->bIsBottomFlag;
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, !shown, BottomButton::Action());
}

void MinHpMp::MainPlayerBtnCallBack(Engine::SceneObject*) {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Asks for the bottom row to close and hands over the opening of the bag as the action, so the
    // receiver of the event decides when it runs.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, BottomButton::Action([] {
                                 UIManager::instance().OpenUI<UIBag>(ePanelShowStyle::Nomal,
                                                                     EUICameraType::Normal);
                             }));
}

void MinHpMp::JoinIn(bool b) {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), b ? eAnchorType::Bottom : eAnchorType::Center, false);
}

// --- experience ---

void MinExp::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Bottom, true);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerExpChange, this, &MinExp::SetExpValue);
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMaxExpChange, this, &MinExp::SetMaxExpValue);
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    if (const PlayerExpDef* row = PlayerExpDefManagerInstance::instance().GetDataByID(info.m_level))
        SetMaxExpValue(Int64Of(row->m_exp));
    SetExpValue(info.m_exp);
    m_started = true;
}

void MinExp::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerExpChange, this, &MinExp::SetExpValue);
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMaxExpChange, this, &MinExp::SetMaxExpValue);
}

void MinExp::Show() {
    // A maximum of 0, as before any level row is known, shows an empty bar and avoids the
    // division. The quotient is taken in double because float cannot hold large amounts exactly.
    if (Engine::UI::Sprite* bar = m_exp.Get())
        bar->set_fillAmount(m_MaxExpValue == 0 ? 0.0f
                                               : static_cast<float>(static_cast<double>(m_CurrentExpValue) /
                                                                    static_cast<double>(m_MaxExpValue)));
    if (Engine::UI::Label* label = m_value.Get())
        // Large amounts in ten-thousands, as the game writes its large figures ("0/72.25万").
        label->set_text(Format("{0}/{1}", TableHelper::GetNumberString(m_CurrentExpValue),
                               TableHelper::GetNumberString(m_MaxExpValue)));
}

// Closes a level. What was still missing from it is kept for the next SetExpValue: at 800 of 1000
// that is 200. It has to be worked out before the two fields are overwritten. Clearing m_init
// marks the next amount as belonging to a new level.
void MinExp::SetMaxExpValue(std::int64_t changValue) {
    m_totalExpValue = SaturatingSub(m_MaxExpValue, m_CurrentExpValue);
    m_CurrentExpValue = 0;
    m_MaxExpValue = changValue;
    m_init = false;
    Show();
}

// Compares the new amount with the kept one and announces the difference. A smaller amount is a
// loss, a larger one with m_init set is a gain within the level, and a larger one after a new
// maximum is a gain across levels. An equal amount only redraws.
void MinExp::SetExpValue(std::int64_t changValue) {
    const std::int64_t current = m_CurrentExpValue;
    if (changValue < current) {
        Post(Format(GameHelpers::Language(1011663),
                    TableHelper::GetNumberString(SaturatingSub(current, changValue))));
    } else if (changValue > current && m_init) {
        MainCharacter* own = MainCharacter::instance();
        MainCharacterController* player = own ? own->m_control.Get() : nullptr;
        // The floating number needs the character's bind; the posted message does not, so the gain
        // is reported either way.
        if (UIObjectBind* bind = player ? player->m_bind.Get() : nullptr)
            bind->AddExp(SaturatingSub(changValue, current));
        Post(Format(GameHelpers::Language(800016),
                    TableHelper::GetNumberString(SaturatingSub(changValue, current))));
    } else if (changValue > current && m_started) {
        const GamePlayerInfo& info = GameHelpers::playerInfo();
        const std::int32_t last = info.m_lastLevel;
        const std::int32_t level = info.m_level;
        auto& rows = PlayerExpDefManagerInstance::instance();
        // Both ends are left out: the rest of the old level is in m_totalExpValue and the part of
        // the new one is changValue. From level 10 with 200 missing to level 13 with 50, the
        // message gives 200 plus the rows of 11 and 12 plus 50.
        std::int64_t sum = 0;
        // The levels passed between the two the server named: read off the table's rows, so a
        // far gap costs no more than the table.
        for (const auto& [l, row] : rows.data())
            if (l > last && l < level)
                sum = SaturatingAdd(sum, Int64Of(row.m_exp));
        if (level < last) {
            if (const PlayerExpDef* row = rows.GetDataByID(level))
                Post(Format(GameHelpers::Language(1011663),
                            TableHelper::GetNumberString(Int64Of(row->m_exp))));
        } else {
            Post(
                Format(GameHelpers::Language(800016), TableHelper::GetNumberString(SaturatingAdd(
                                                          SaturatingAdd(changValue, sum), m_totalExpValue))));
        }
    }
    // Stored only after the comparisons above, which need the old amount. Setting m_init makes the
    // next rise count as one within this level until another maximum arrives.
    m_CurrentExpValue = changValue;
    Show();
    m_init = true;
}

// Switches the anchor between the bottom edge and the centre; without a root the view stays where
// it is.
void MinExp::JoinIn(bool b) {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), b ? eAnchorType::Bottom : eAnchorType::Center, false);
}
