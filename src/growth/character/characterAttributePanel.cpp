/*
 * Fills the attribute sheet's labels and bars from the player's data and refreshes them on UI
 * events; a second, smaller class does the same for three money labels. OnCreate subscribes,
 * OnStart writes the first values, the event handlers rewrite single rows or the whole set, and
 * OnDestroy unsubscribes. Other() splits the paths: when it is true, Init and many of the handlers
 * return at once, and OnEnable takes three rows from the looked-at player. Combat values are
 * scaled to fractions and then pass through ConverToPercent to become text.
 */
#include "growth/character/characterAttributePanel.h"

#include <algorithm>
#include <cmath>

#include "config/TableHelper.h"
#include "config/TitleDefManager.h"
#include "core/GameGlobalData.h"
#include "growth/GrowthHooks.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/windows/UIBag.h"
#include "pay/VipPayManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_28xxx.pb.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

using Sheet = characterAttributePanel;

// The names are plain strings which the compiler does not compare with the members, so a renamed
// member still compiles under its old name here.
const Engine::ClassInfo<Sheet> Sheet::s_class = Engine::ClassInfo<Sheet>("characterAttributePanel")
                                                    .Field("m_attackRevert", &Sheet::m_attackRevert)
                                                    .Field("m_PhysicsAttack", &Sheet::m_PhysicsAttack)
                                                    .Field("m_MagicAttack", &Sheet::m_MagicAttack)
                                                    .Field("m_TaoistAttack", &Sheet::m_TaoistAttack)
                                                    .Field("m_Physicsdefen", &Sheet::m_Physicsdefen)
                                                    .Field("m_Magicdefen", &Sheet::m_Magicdefen)
                                                    .Field("m_Hit", &Sheet::m_Hit)
                                                    .Field("m_Crit", &Sheet::m_Crit)
                                                    .Field("m_Armor", &Sheet::m_Armor)
                                                    .Field("m_Suck", &Sheet::m_Suck)
                                                    .Field("m_speed", &Sheet::m_speed)
                                                    .Field("m_Dodge", &Sheet::m_Dodge)
                                                    .Field("m_Tenacity", &Sheet::m_Tenacity)
                                                    .Field("m_Defense", &Sheet::m_Defense)
                                                    .Field("m_Thorne", &Sheet::m_Thorne)
                                                    .Field("m_Curse", &Sheet::m_Curse)
                                                    .Field("m_lucky", &Sheet::m_lucky)
                                                    .Field("m_luckyattack", &Sheet::m_luckyattack)
                                                    .Field("m_hp", &Sheet::m_hp)
                                                    .Field("m_mp", &Sheet::m_mp)
                                                    .Field("m_hpvalue", &Sheet::m_hpvalue)
                                                    .Field("m_mpvalue", &Sheet::m_mpvalue)
                                                    .Field("m_LevelValue", &Sheet::m_LevelValue)
                                                    .Field("m_zsLevel", &Sheet::m_zsLevel)
                                                    .Field("m_CareerValue", &Sheet::m_CareerValue)
                                                    .Field("m_PKValue", &Sheet::m_PKValue)
                                                    .Field("m_vipLvValue", &Sheet::m_vipLvValue)
                                                    .Field("m_TitleValue", &Sheet::m_TitleValue)
                                                    .Field("m_TitleSprite", &Sheet::m_TitleSprite)
                                                    .Field("m_titleAnimation", &Sheet::m_titleAnimation)
                                                    .Field("m_LeagueLab", &Sheet::m_LeagueLab)
                                                    .Method("TitleBtnCallBack", &Sheet::TitleBtnCallBack);

const Engine::ClassInfo<MainPlayerProperty> MainPlayerProperty::s_class =
    Engine::ClassInfo<MainPlayerProperty>("MainPlayerProperty")
        .Field("m_goldNum", &MainPlayerProperty::m_goldNum)
        .Field("m_bindGoldNum", &MainPlayerProperty::m_bindGoldNum)
        .Field("m_coin", &MainPlayerProperty::m_coin);

namespace {

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

using WidgetSet::SetText;

// A maximum of 0 counts as full, and testing it first avoids a division by zero. 50 of 200 gives
// 0.25, 250 of 200 gives 1, and a negative value is clamped to 0.
float Ratio(std::int32_t value, std::int32_t max) {
    if (max == 0 || value >= max)
        return 1.0f;
    return std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
}

// The bar is limited to its range but the text is not: 250 of 200 fills the bar and still reads
// "250/200".
void Bar(const Engine::Ref<Engine::UI::Slider>& bar, const Engine::Ref<Engine::UI::Label>& text,
         std::int32_t value, std::int32_t max) {
    if (Engine::UI::Slider* s = bar.Get())
        s->set_value(Ratio(value, max));
    SetText(text, std::to_string(value) + "/" + std::to_string(max));
}

// A player in no guild reads "none" beside the guild's caption, not a blank. Guild names are
// written by players.
std::string LeagueText(const std::string& name) {
    // Escaping makes mark-up typed into a guild name appear as ordinary characters instead of
    // changing the label.
    return name.empty() ? GameHelpers::GetLanguageString(800018) : Engine::UI::EscapeMarkup(name);
}

}  // namespace

// Takes a fraction and shows one decimal only when it matters. 0.1234 becomes 12.34, whose
// remainder 0.34 keeps a decimal: "12.3%". 0.1205 becomes 12.05, whose remainder 0.05 is under
// 0.1: "12%". Anything below 0.001, negative values included, reads "0" without a percent sign.
std::string characterAttributePanel::ConverToPercent(float value) {
    if (value < 0.001f)
        return "0";
    const float hundred = value * 100.0f;
    const float fraction = hundred - std::floor(hundred);
    return FixedText(hundred, fraction < 0.1f ? 0 : 1) + "%";
}

// Each subscription here needs its twin in OnDestroy with the same event and method; otherwise the
// hub would keep an entry for a panel that is gone.
void characterAttributePanel::OnCreate() {
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MainHeadLevelInfoChange, this, &Sheet::ChangeLevelInfo);
    hub.AddEvent(UIEventEnum::UpdateMineTitle, this, &Sheet::SetMineTitleData);
    hub.AddEvent(UIEventEnum::MainPlayerPkValueChange, this, &Sheet::ChangePkValueInfo);
    hub.AddEvent(UIEventEnum::MainPlayerPropertyChange, this, &Sheet::PropertyChange);
    hub.AddEvent(UIEventEnum::MainPlayerLeagueChange, this, &Sheet::ChangeLeagueInfo);
    hub.AddEvent(UIEventEnum::MainHeadVipLvChange, this, &Sheet::MainPlayerVipChange);
}

void characterAttributePanel::OnDestroy() {
    auto& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::MainHeadLevelInfoChange, this, &Sheet::ChangeLevelInfo);
    hub.RemoveEvent(UIEventEnum::UpdateMineTitle, this, &Sheet::SetMineTitleData);
    hub.RemoveEvent(UIEventEnum::MainPlayerPkValueChange, this, &Sheet::ChangePkValueInfo);
    hub.RemoveEvent(UIEventEnum::MainPlayerPropertyChange, this, &Sheet::PropertyChange);
    hub.RemoveEvent(UIEventEnum::MainPlayerLeagueChange, this, &Sheet::ChangeLeagueInfo);
    hub.RemoveEvent(UIEventEnum::MainHeadVipLvChange, this, &Sheet::MainPlayerVipChange);
}

// Init covers the bars, the combat rows and the guild. The level, title, career, PK and VIP rows
// are written here once and, career aside, kept current by their events.
void characterAttributePanel::OnStart() {
    if (Other())
        return;
    const GamePlayerInfo& info = Player().m_info;
    Init();
    ChangeLevelInfo(info.m_level);
    SetMineTitleData();
    SetText(m_CareerValue, GameHelpers::instance().GetOccupationString(info.m_career));
    SetText(m_PKValue, std::to_string(info.m_pkValue));
    MainPlayerVipChange(info.m_vipLevel);
}

// Runs at each enabling, so the guild and zs level rows are brought up to date even if they
// changed while the panel was hidden.
void characterAttributePanel::OnEnable() {
    if (Other()) {
        // The rest of the other player's rows are the other-player window's to fill.
        if (const auto* look = GrowthHooks::LookedAtPlayer()()) {
            SetText(m_LeagueLab, LeagueText(look->league_name()));
            SetText(m_zsLevel, std::to_string(look->zs_level()));
            SetText(m_CareerValue, GameHelpers::instance().GetOccupationString(look->career()));
        }
        return;
    }
    SetText(m_LeagueLab, LeagueText(GuildInfo::instance().m_name));
    SetText(m_zsLevel, std::to_string(Player().m_zsLevel));
}

// Refills on every showing; hiding leaves the labels as they are.
void characterAttributePanel::OnShow(bool show) {
    sceneObject()->set_active(show);
    if (show)
        Init();
}

void characterAttributePanel::FillBars(const PlayerData& p) {
    const GamePlayerInfo& info = p.m_info;
    Bar(m_hp, m_hpvalue, info.m_HP, info.m_maxHP);
    Bar(m_mp, m_mpvalue, info.m_MP, info.m_maxMP);
}

// Can be called repeatedly: it only rewrites widgets from current data. For another player it does
// nothing, so own values never overwrite that player's rows.
void characterAttributePanel::Init() {
    if (Other())
        return;
    FillBars(Player());
    PropertyChange(&Player());
    SetText(m_LeagueLab, LeagueText(GuildInfo::instance().m_name));
}

// Rewrites the bars and all combat rows in one go, since the event does not say which property
// changed. A null player is ignored.
void characterAttributePanel::PropertyChange(PlayerData* player) {
    if (Other() || !player)
        return;
    const PlayerData& p = *player;
    FillBars(p);
    // One pair of widgets serves every career: the caption tells which kind of attack it is and
    // m_PhysicsAttack holds the range, so 10 and 25 read "10-25".
    auto attack = [this](int caption, std::int32_t min, std::int32_t max) {
        SetText(m_attackRevert, GameHelpers::GetLanguageString(caption));
        SetText(m_PhysicsAttack, Format("{0}-{1}", min, max));
    };
    // The career comes from Player() while the numbers come from the argument, so the row is
    // consistent only when the argument is the own player. A career outside 1 to 3 leaves the
    // caption and range untouched.
    switch (Player().m_info.m_career) {
        case 1:
            attack(302000017, p.m_minPhyAttack, p.m_maxPhyAttack);
            break;
        case 2:
            attack(1011372, p.m_minMagAttack, p.m_maxMagAttack);
            break;
        case 3:
            attack(1011566, p.m_minDowAttack, p.m_maxDowAttack);
            break;
        default:
            break;
    }
    // Converts to float before dividing, as an integer division would drop the fraction. A value
    // of 125 with a divisor of 1000 gives 0.125 and reads "12.5%".
    auto ratio = [](std::int32_t v, float divisor) {
        return ConverToPercent(static_cast<float>(v) / divisor);
    };
    SetText(m_Physicsdefen, std::to_string(p.m_phyDefence));
    SetText(m_Magicdefen, std::to_string(p.m_magDefence));
    // The m_Curse label carries the player's m_speed; the m_speed label further down carries the
    // attack speed.
    SetText(m_Curse, FloatText(p.m_info.m_speed));
    SetText(m_lucky, std::to_string(p.m_luckyval));
    SetText(m_luckyattack, Format("{0}-{1}", p.m_luckAttack, 0));
    SetText(m_Hit, ratio(p.m_hit, mingZhong));
    SetText(m_Crit, ratio(p.m_crit, baoJi));
    SetText(m_Tenacity, ratio(p.m_resist, kangBao));
    SetText(m_Dodge, ratio(p.m_dodge, shanBi));
    // The base of 1500 is added before scaling, so a bonus of 0 still shows 1500 divided by
    // baoShang. Widening to 64 bits first keeps the sum from overflowing when the bonus is near
    // the 32-bit limit.
    SetText(m_Armor, ConverToPercent(static_cast<float>(std::int64_t{p.m_critDamage} + 1500) / baoShang));
    SetText(m_Defense, ratio(p.m_ductility, jianShang));
    // Here gongSu is an offset and not a divisor, which is why the ratio helper is not used. The
    // sum is taken as a fraction: 1.25 reads "125%".
    SetText(m_speed, ConverToPercent(static_cast<float>(p.m_attackSpeed) + gongSu));
    SetText(m_Suck, ratio(p.m_suck, xiXue));
    SetText(m_Thorne, ratio(p.m_rebound, fanShang));
}

// The event brings only the level; the zs level is read from Player(), which must already hold the
// new value when the event is raised.
void characterAttributePanel::ChangeLevelInfo(int level) {
    if (Other())
        return;
    SetText(m_LevelValue, GameHelpers::instance().GetTransmigrationLevel(level, true));
    SetText(m_zsLevel, std::to_string(Player().m_zsLevel));
}

void characterAttributePanel::SetMineTitleData() {
    const std::int32_t id = Player().m_info.m_titleID;
    Engine::UI::Sprite* sprite = m_TitleSprite.Get();
    // Id 0 means no title: the row shows the same "none" text as a missing guild, and the picture
    // is hidden.
    if (id == 0) {
        SetText(m_TitleValue, GameHelpers::GetLanguageString(800018));
        if (sprite)
            sprite->sceneObject()->set_active(false);
        return;
    }
    // Switched on again because an earlier id of 0 may have hidden it.
    if (sprite)
        sprite->sceneObject()->set_active(true);
    const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(id);
    // An id without a table row leaves the previous title text and picture in place.
    if (!row)
        return;
    SetText(m_TitleValue, GameHelpers::GetLanguageString(row->m_name));
    GameHelpers::SetTitleSprite(*row, sprite, m_titleAnimation.Get(), true);
}

// The label is hidden at level 0 or below. A level above GetMaxVipLv() is written as "vip0" and
// the label stays visible: with a maximum of 10, level 10 reads "vip10" and level 11 reads "vip0".
void characterAttributePanel::MainPlayerVipChange(int vip) {
    if (Other())
        return;
    if (Engine::UI::Label* label = m_vipLvValue.Get()) {
        label->sceneObject()->set_active(vip > 0);
        label->set_text("vip" + std::to_string(vip > VipPayManager::GetMaxVipLv() ? 0 : vip));
    }
}

void characterAttributePanel::ChangePkValueInfo(int pk) {
    if (Other())
        return;
    SetText(m_PKValue, std::to_string(pk));
}

// Uses the name carried by the event instead of reading GuildInfo; an empty name gives the "none"
// text.
void characterAttributePanel::ChangeLeagueInfo(std::string name) {
    SetText(m_LeagueLab, LeagueText(name));
}

// Closes the bag before opening the title window. The cast yields null when nothing was opened or
// the result is no IUIPanel, and then no page command is sent.
void characterAttributePanel::TitleBtnCallBack() {
    GameGlobalData::instance().IsOpenMainCharacterPanel = true;
    UIManager::instance().CloseUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // A window opened before shows no page by itself: each opener names the page.
    if (auto* window = dynamic_cast<IUIPanel*>(
            UIManager::instance().OpenUI(std::string("UITitle"), ePanelShowStyle::Nomal)))
        window->SetCommand("1");
}

// Fill serves as the event handler as well as the first fill, so both write the same three labels;
// OnDestroy must remove this same pair.
void MainPlayerProperty::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &MainPlayerProperty::Fill);
}

void MainPlayerProperty::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &MainPlayerProperty::Fill);
}

// The event reports changes only, so the amounts held at start have to be written here.
void MainPlayerProperty::OnStart() {
    Fill(&Player());
}

// A null player leaves the labels as they are. The m_coin label shows m_bindCoin.
void MainPlayerProperty::Fill(PlayerData* p) {
    if (!p)
        return;
    SetText(m_goldNum, TableHelper::GetNumberStringNoF(p->m_gold));
    SetText(m_bindGoldNum, TableHelper::GetNumberStringNoF(p->m_bindGold));
    SetText(m_coin, TableHelper::GetNumberStringNoF(p->m_bindCoin));
}
