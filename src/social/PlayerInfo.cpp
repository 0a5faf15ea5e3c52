/*
 * Shows another player's character sheet, drawn from the message held in G_playerInfo.
 * UIPlayerInfo is the window: it loads the layout and raises PlayerInfoShow and PlayerInfoHide,
 * and PlayerInfo, the component in that layout, listens and does the drawing. The message has to
 * be in G_playerInfo before the show event, since Show closes the window when it finds none.
 * ExitOnClick drops the message and closes the window, while Hide destroys the model. A second
 * pair of events hides and restores the model around the treasure description.
 */
#include "social/PlayerInfo.h"

#include <cmath>
#include <memory>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/Hooks.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/GrowthHooks.h"
#include "growth/basuit/PlayerBaEquipInfo.h"
#include "growth/character/characterAttributePanel.h"
#include "growth/character/characterLeft.h"
#include "growth/treasure/CimeliaDes.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "pay/VipPayManager.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "social/PlayerEquipment.h"
#include "social/PlayerViewSources.h"
#include "social/UIPlayerInfo.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

using UICommon::UICommonMethod;

// The text names are written by hand beside the member pointers. When a field is added or renamed,
// check its entry here, as a wrong string still compiles.
const Engine::ClassInfo<PlayerInfo> PlayerInfo::s_class =
    Engine::ClassInfo<PlayerInfo>("PlayerInfo")
        .Field("m_attackRevert", &PlayerInfo::m_attackRevert)
        .Field("m_league", &PlayerInfo::m_league)
        .Field("m_name", &PlayerInfo::m_name)
        .Field("m_level", &PlayerInfo::m_level)
        .Field("m_vip", &PlayerInfo::m_vip)
        .Field("m_pk", &PlayerInfo::m_pk)
        .Field("m_fighting", &PlayerInfo::m_fighting)
        .Field("m_hp", &PlayerInfo::m_hp)
        .Field("m_mp", &PlayerInfo::m_mp)
        .Field("m_hpLabel", &PlayerInfo::m_hpLabel)
        .Field("m_mpLabel", &PlayerInfo::m_mpLabel)
        .Field("m_phyAttact", &PlayerInfo::m_phyAttact)
        .Field("m_magicAttack", &PlayerInfo::m_magicAttack)
        .Field("m_taoistAttack", &PlayerInfo::m_taoistAttack)
        .Field("m_luckAttack", &PlayerInfo::m_luckAttack)
        .Field("m_phyDefence", &PlayerInfo::m_phyDefence)
        .Field("m_magicDefence", &PlayerInfo::m_magicDefence)
        .Field("m_hit", &PlayerInfo::m_hit)
        .Field("m_crit", &PlayerInfo::m_crit)
        .Field("m_armor", &PlayerInfo::m_armor)
        .Field("m_suck", &PlayerInfo::m_suck)
        .Field("m_speed", &PlayerInfo::m_speed)
        .Field("m_lucky", &PlayerInfo::m_lucky)
        .Field("m_dodge", &PlayerInfo::m_dodge)
        .Field("m_defence", &PlayerInfo::m_defence)
        .Field("m_tenacity", &PlayerInfo::m_tenacity)
        .Field("m_thorns", &PlayerInfo::m_thorns)
        .Field("m_moveSpeed", &PlayerInfo::m_moveSpeed)
        .Field("m_model", &PlayerInfo::m_model)
        .Field("m_equipment", &PlayerInfo::m_equipment)
        .Field("attributePanel", &PlayerInfo::attributePanel)
        .Field("m_BaoWu", &PlayerInfo::m_BaoWu)
        .Field("_cimeliades", &PlayerInfo::_cimeliades)
        .Field("m_baInfoPanel", &PlayerInfo::m_baInfoPanel)
        .Field("m_MedalTrans", &PlayerInfo::m_MedalTrans)
        .Field("m_attrPanel", &PlayerInfo::m_attrPanel)
        .Field("m_baPanel", &PlayerInfo::m_baPanel)
        .Field("m_attrLbl", &PlayerInfo::m_attrLbl)
        .Field("m_balbl", &PlayerInfo::m_balbl)
        .Field("m_attrCheck", &PlayerInfo::m_attrCheck)
        .Field("m_baCheck", &PlayerInfo::m_baCheck)
        .Method("ExitOnClick", &PlayerInfo::ExitOnClick)
        .Method("OnClickAttrBtn", &PlayerInfo::OnClickAttrBtn)
        .Method("OnClickBaBtn", &PlayerInfo::OnClickBaBtn);

const Engine::ClassInfo<UIPlayerInfo> UIPlayerInfo::s_class = Engine::ClassInfo<UIPlayerInfo>("UIPlayerInfo");

// The lambda reads G_playerInfo afresh on each call, so it follows the player now being looked at
// and gives null when there is none. The raw pointer does not keep the message alive, so a caller
// must not store it beyond the current use.
ORRIN_REGISTER {
    GrowthHooks::LookedAtPlayer().Set(
        []() -> const ProtoNetWorkMessage::gs2c_rank_look* { return PlayerInfo::G_playerInfo.get(); });
}

namespace {

Engine::UI::Sprite* IconOf(Engine::SceneObject* slot) {
    return UICommonMethod::FindComponent<Engine::UI::Sprite>(slot, "Icon");
}

// The .f suffix matters: 250 / 255 in integers would be 0, while 250 / 255.f gives about 0.98.
const Engine::Color kSelected{250 / 255.f, 210 / 255.f, 150 / 255.f, 1};
// Light enough to read on the tab's face (4.5:1).
const Engine::Color kUnselected{180 / 255.f, 180 / 255.f, 180 / 255.f, 1};

// Returns the first entry of the given type, or null when the player has none. The pointer leads
// into the message itself, so it is valid only as long as the caller keeps that message alive.
const ProtoNetWorkMessage::cimelia_info* CimeliaOfType(const ProtoNetWorkMessage::gs2c_rank_look& look,
                                                       int type) {
    for (const auto& c : look.cimelia_list())
        if (c.type() == type)
            return &c;
    return nullptr;
}

// Used as a divisor by InitCimelia and BaoWuCallBack, which both check it for zero first.
std::int32_t StarsPerStep() {
    return UICimeliaDataMgr::instance().m_StepsStar;
}

}  // namespace

// --- the window ---

void UIPlayerInfo::OnStart() {
    // Loading may finish after this window is gone, so the callback tests a Ref instead of using a
    // plain this. The event waits for a successful load because the component that listens for it
    // comes with the layout.
    Engine::Ref<UIPlayerInfo> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::PlayerInfoShow);
    });
}

void UIPlayerInfo::Show() {
    UIPanelBase::Show();
    // Raised on each showing, so that a window shown again for another player is redrawn from the
    // message now in G_playerInfo.
    UIEM::instance().OnEvent(UIEventEnum::PlayerInfoShow);
}

void UIPlayerInfo::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent(UIEventEnum::PlayerInfoHide);
}

// --- the layout's component ---

void PlayerInfo::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::PlayerInfoShow, this, &PlayerInfo::Show);
    hub.AddEvent(UIEventEnum::PlayerInfoHide, this, &PlayerInfo::Hide);
    hub.AddEvent(UIEventEnum::CimeliaDesShow, this, &PlayerInfo::HideModel);
    hub.AddEvent(UIEventEnum::CimeliaDesHide, this, &PlayerInfo::ShowModel);
}

void PlayerInfo::OnDestroy() {
    // These must mirror the four registrations in OnCreate. One left behind would keep the hub
    // pointing at a destroyed component.
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::PlayerInfoShow, this, &PlayerInfo::Show);
    hub.RemoveEvent(UIEventEnum::PlayerInfoHide, this, &PlayerInfo::Hide);
    hub.RemoveEvent(UIEventEnum::CimeliaDesShow, this, &PlayerInfo::HideModel);
    hub.RemoveEvent(UIEventEnum::CimeliaDesHide, this, &PlayerInfo::ShowModel);
    // Covers a component destroyed without a Hide before it. After Hide the reference is empty and
    // nothing happens here.
    if (PlayerModel* model = m_player.Get())
        Engine::Destroy(model->sceneObject());
}

void PlayerInfo::OnEnable() {
    if (characterAttributePanel* sheet = attributePanel.Get())
        sheet->SetInfoType(eCharacterInfoType::Info_Other);
    // A static flag, so it outlives this component. OnDisable has to clear it again, and the two
    // must stay paired.
    characterLeft::IsOpen = true;
}

void PlayerInfo::OnDisable() {
    characterLeft::IsOpen = false;
}

void PlayerInfo::OnStart() {
    // Puts both tabs into a known state, whatever was left active in the layout.
    OnClickAttrBtn();
    // The slots share one callback, which works out the treasure type from the name of the clicked
    // object.
    for (const auto& slot : m_BaoWu)
        UICommonMethod::SetUiEventListenerClick(slot.Get(),
                                                [this](Engine::SceneObject* o) { BaoWuCallBack(o); });
    if (Engine::Transform* medal = m_MedalTrans.Get())
        UICommonMethod::SetUiEventListenerClick(medal->sceneObject(),
                                                [this](Engine::SceneObject* o) { MedalCallBack(o); });
}

void PlayerInfo::Show() {
    // The local shared pointer keeps the message alive to the end of the drawing, even if
    // something called on the way resets or replaces G_playerInfo.
    const std::shared_ptr<ProtoNetWorkMessage::gs2c_rank_look> look = G_playerInfo;
    if (!look) {
        ExitOnClick();
        return;
    }
    InitCimelia(*look);
    InitBaEquip(*look);
    GameHelpers& helpers = GameHelpers::instance();
    UICommonMethod::SetLabel(m_league.Get(), look->league_name());
    UICommonMethod::SetLabel(m_name.Get(), look->name());
    UICommonMethod::SetLabel(m_level.Get(), helpers.GetTransmigrationLevel(look->level(), true));
    // This is read before the has_attr check below, which works because protobuf returns a default
    // instance for an unset message field. With a maximum level of 10, a value of 10 shows as 10,
    // while 11 and -1 both show as 0.
    const int vip = look->attr().vip();
    // The level beside its caption "VIP", 0 for none: a blank there reads as a row left unfilled.
    UICommonMethod::SetLabel(m_vip.Get(),
                             std::to_string(vip < 1 || vip > VipPayManager::GetMaxVipLv() ? 0 : vip));
    UICommonMethod::SetLabel(m_pk.Get(), std::to_string(look->pk()));
    UICommonMethod::SetLabel(m_fighting.Get(), std::to_string(look->fight()));
    UICommonMethod::SetLabel(m_lucky.Get(), std::to_string(look->luck()));
    try {
        // The message lists only what is worn, so without this pass a slot the new player leaves
        // empty would keep the last player's item.
        for (const auto& slot : m_equipment)
            if (PlayerEquipment* e = slot.Get())
                e->Reset();
        // The index comes from the message and is checked against the layout's slots. With 10
        // slots, index 9 is drawn, while 10 and -1 are skipped.
        for (const auto& item : look->equips())
            if (item.index() >= 0 && static_cast<std::size_t>(item.index()) < m_equipment.size())
                if (PlayerEquipment* e = m_equipment[static_cast<std::size_t>(item.index())].Get())
                    e->Set(&item);
    } catch (const std::exception& e) {
        // An exception ends the equipment step only: it is logged, and the attributes and model
        // below are still drawn.
        DebugHelper::LogError(DebugTypeEnum::OtherLog, e.what(), true);
    }
    // Without attributes there is nothing to draw the sheet or the model from.
    if (!look->has_attr())
        return;
    ShowAttributes(look->attr());
    MakeModel(*look);
}

void PlayerInfo::ShowAttributes(const ProtoNetWorkMessage::role_attr& attr) {
    UICommonMethod::SetLabel(m_hpLabel.Get(), Format("{0}/{1}", attr.hp(), attr.hp()));
    UICommonMethod::SetLabel(m_mpLabel.Get(), Format("{0}/{1}", attr.mp(), attr.mp()));
    const auto range = [](int bottom, int top) { return Format("{0}-{1}", bottom, top); };
    // One row serves all three careers: the career picks both its caption and the pair of attack
    // values shown in m_phyAttact. For career 2, a magic attack from 30 to 55 reads "30-55".
    switch (G_playerInfo ? G_playerInfo->career() : 0) {
        case 1:
            UICommonMethod::SetLabel(m_attackRevert.Get(), GameHelpers::Language(302000017));
            UICommonMethod::SetLabel(m_phyAttact.Get(),
                                     range(attr.phy_attack_bottom(), attr.phy_attack_top()));
            break;
        case 2:
            UICommonMethod::SetLabel(m_attackRevert.Get(), GameHelpers::Language(1011372));
            UICommonMethod::SetLabel(m_phyAttact.Get(),
                                     range(attr.magic_attack_bottom(), attr.magic_attack_top()));
            break;
        case 3:
            UICommonMethod::SetLabel(m_attackRevert.Get(), GameHelpers::Language(1011566));
            UICommonMethod::SetLabel(m_phyAttact.Get(),
                                     range(attr.dow_attack_bottom(), attr.dow_attack_top()));
            break;
        default:
            break;
    }
    UICommonMethod::SetLabel(m_luckAttack.Get(), range(attr.luck_atk_min(), 0));
    UICommonMethod::SetLabel(m_phyDefence.Get(), std::to_string(attr.phy_defence()));
    UICommonMethod::SetLabel(m_magicDefence.Get(), std::to_string(attr.magic_defence()));
    UICommonMethod::SetLabel(m_moveSpeed.Get(), std::to_string(attr.speed()));
    const auto percent = [](double v) { return ConverToPercent(static_cast<float>(v)); };
    UICommonMethod::SetLabel(m_hit.Get(), percent(attr.hit() / mingZhong));
    UICommonMethod::SetLabel(m_crit.Get(), percent(attr.crit() / baoJi));
    // The base of 1500 is added before the division, so a player with no crit damage of their own
    // still shows a value. Widening to 64 bits first keeps the sum from overflowing an int.
    UICommonMethod::SetLabel(m_armor.Get(), percent((std::int64_t{attr.crit_damage()} + 1500) / baoShang));
    UICommonMethod::SetLabel(m_suck.Get(), percent(attr.suck() / xiXue));
    UICommonMethod::SetLabel(m_speed.Get(), percent(attr.attack_speed() + gongSu));
    UICommonMethod::SetLabel(m_dodge.Get(), percent(attr.dodge() / shanBi));
    // Widget and attribute names differ in these rows: m_tenacity shows resist, m_defence shows
    // ductility and m_thorns shows rebound.
    UICommonMethod::SetLabel(m_tenacity.Get(), percent(attr.resist() / kangBao));
    UICommonMethod::SetLabel(m_defence.Get(), percent(attr.ductility() / jianShang));
    UICommonMethod::SetLabel(m_thorns.Get(), percent(attr.rebound() / fanShang));
}

void PlayerInfo::MakeModel(const ProtoNetWorkMessage::gs2c_rank_look& look) {
    const ProtoNetWorkMessage::role_attr& attr = look.attr();
    int clothes = 0;
    int weapon = 0;
    int strong = 0;
    // Index 1 supplies the clothes, and index 5 the weapon together with its strengthen level. A
    // piece that is not worn leaves its id at 0, and if an index occurs twice the later entry
    // wins.
    for (const auto& item : look.equips()) {
        if (item.index() == 1)
            clothes = item.item_id();
        else if (item.index() == 5) {
            weapon = item.item_id();
            strong = item.strong_level();
        }
    }
    // Show can run again without a Hide in between, so the earlier model has to go first or two
    // would stand in the same place.
    if (PlayerModel* old = m_player.Get())
        Engine::Destroy(old->sceneObject());
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    if (!model)
        return;
    model->SetSbkInfo(look.sbk_coat(), look.sbk_weapon());
    model->SetFahionData({look.fashions().begin(), look.fashions().end()});
    model->SetEquipment(attr.career(), attr.sex(), clothes, weapon, strong, attr.wing_id(),
                        attr.wing_view_id(), 0, kModelLayer);
    // Whether wings are drawn follows the setting saved on this device, not anything in the
    // looked-at player's message.
    model->m_showWing = LocallySaveFile::instance().ShowWing();
    model->NextState(std::make_shared<OtherShowIdleState>());
    if (Engine::Transform* parent = m_model.Get())
        model->transform()->SetParent(parent, false);
    // Kept so that Hide, OnDestroy or the next MakeModel can destroy it.
    m_player = model;
}

void PlayerInfo::InitCimelia(const ProtoNetWorkMessage::gs2c_rank_look& look) {
    GameHelpers& helpers = GameHelpers::instance();
    const auto& table = CimeliaDefManagerInstance::instance();
    for (std::size_t i = 0; i < m_BaoWu.size(); ++i) {
        Engine::SceneObject* slot = m_BaoWu[i].Get();
        // Treasure types count from 1 and slots from 0, so slot 0 looks for type 1 and slot 4 for
        // type 5.
        const ProtoNetWorkMessage::cimelia_info* entry = CimeliaOfType(look, static_cast<int>(i) + 1);
        // A type the player lacks is an empty slot, not the treasure drawn there before.
        if (!entry) {
            cimeliaId = 0;
            helpers.LoadEffectByName({}, slot);
            UICommonMethod::SetSprite(IconOf(slot), std::string());
            continue;
        }
        cimeliaId = entry->id();
        const CimeliaDef* row = table.GetDataByID(cimeliaId);
        curCimeliadef = row;
        if (!row) {
            helpers.LoadEffectByName({}, slot);
            return;
        }
        helpers.LoadEffectByName(row->m_effect, slot);
        const std::int32_t stars = StarsPerStep();
        // The integer division counts full steps only. With 10 stars per step, level 25 gives 2,
        // while level 9 gives 0 and the slot gets no icon. A step size of zero also gives 0
        // instead of dividing by it.
        iStar = stars > 0 ? row->m_level / stars : 0;
        UICommonMethod::SetSprite(IconOf(slot), iStar >= 1 ? std::string(row->m_picture) : std::string());
    }
    InitMedal(look);
}

void PlayerInfo::InitMedal(const ProtoNetWorkMessage::gs2c_rank_look& look) {
    Engine::SceneObject* slot = m_MedalTrans ? m_MedalTrans->sceneObject() : nullptr;
    // Medal 0 means none: the effect and icon are cleared so that those of the player viewed
    // before do not remain.
    if (look.medal() == 0) {
        GameHelpers::instance().LoadEffectByName({}, slot);
        UICommonMethod::SetSprite(IconOf(slot), std::string());
        return;
    }
    const HonourDef* row = HonourDefManagerInstance::instance().GetDataByID(look.medal());
    if (!row)
        return;
    UICommonMethod::SetSprite(IconOf(slot), std::string(row->m_icon));
    GameHelpers::instance().LoadEffectByName(row->m_effect, slot);
}

void PlayerInfo::InitBaEquip(const ProtoNetWorkMessage::gs2c_rank_look& look) {
    if (PlayerBaEquipInfo* ba = m_baInfoPanel.Get())
        ba->SetPlayer(look);
}

// Sets the panel, label colour and check mark of both tabs, so the result does not depend on which
// tab was open. OnClickBaBtn is its mirror image, and a widget added to one belongs in the other
// too.
void PlayerInfo::OnClickAttrBtn() {
    UICommonMethod::SetActive(m_attrPanel.Get(), true);
    UICommonMethod::SetActive(m_baPanel.Get(), false);
    if (Engine::UI::Label* l = m_attrLbl.Get())
        l->set_color(kSelected);
    if (Engine::UI::Label* l = m_balbl.Get())
        l->set_color(kUnselected);
    UICommonMethod::SetActive(m_attrCheck.Get(), true);
    UICommonMethod::SetActive(m_baCheck.Get(), false);
}

void PlayerInfo::OnClickBaBtn() {
    UICommonMethod::SetActive(m_attrPanel.Get(), false);
    UICommonMethod::SetActive(m_baPanel.Get(), true);
    if (Engine::UI::Label* l = m_attrLbl.Get())
        l->set_color(kUnselected);
    if (Engine::UI::Label* l = m_balbl.Get())
        l->set_color(kSelected);
    UICommonMethod::SetActive(m_attrCheck.Get(), false);
    UICommonMethod::SetActive(m_baCheck.Get(), true);
    // Fills the panel again on each switch to this tab. The check is needed because the message is
    // gone once ExitOnClick has run.
    if (G_playerInfo)
        InitBaEquip(*G_playerInfo);
}

void PlayerInfo::BaoWuCallBack(Engine::SceneObject* clicked) {
    // Held for the whole call, because the entry found below points into this message.
    const std::shared_ptr<ProtoNetWorkMessage::gs2c_rank_look> look = G_playerInfo;
    if (!clicked || !look)
        return;
    int p = 0;
    // The slot is matched by object name and the first match wins, so the slots need distinct
    // names. The third slot has i = 2 and gives type 3, while p stays 0 when nothing matches.
    for (std::size_t i = 0; i < m_BaoWu.size(); ++i)
        if (m_BaoWu[i] && m_BaoWu[i]->name() == clicked->name()) {
            p = static_cast<int>(i) + 1;
            break;
        }
    const ProtoNetWorkMessage::cimelia_info* entry = p > 0 ? CimeliaOfType(*look, p) : nullptr;
    // An empty slot opens nothing rather than the treasure last looked at.
    if (!entry)
        return;
    cimeliaId = entry->id();
    const CimeliaDef* row = CimeliaDefManagerInstance::instance().GetDataByID(cimeliaId);
    if (!row)
        return;
    curCimeliadef = row;
    const std::int32_t stars = StarsPerStep();
    startlevel = stars > 0 ? row->m_level / stars : 0;
    // The same rule as in InitCimelia: a treasure below one full step has no icon there, so a
    // click on it opens nothing.
    if (startlevel < 1)
        return;
    if (CimeliaDes* des = _cimeliades.Get()) {
        UICommonMethod::SetActive(des->sceneObject(), true);
        des->SetData(row, p);
        des->SetCareerLabel(look->attr().career());
        des->HideButton();
    }
    // This component listens to the event itself, and HideModel then hides the model while the
    // description is open.
    UIEM::instance().OnEvent(UIEventEnum::CimeliaDesShow);
}

void PlayerInfo::MedalCallBack(Engine::SceneObject*) {
    const std::shared_ptr<ProtoNetWorkMessage::gs2c_rank_look> look = G_playerInfo;
    // Without a medal the slot is drawn empty, and a click on it does nothing.
    if (!look || look->medal() == 0)
        return;
    if (CimeliaDes* des = _cimeliades.Get()) {
        UICommonMethod::SetActive(des->sceneObject(), true);
        des->SetHonour(HonourDefManagerInstance::instance().GetDataByID(look->medal()));
    }
}

// Takes a fraction of one: 0.125 becomes 12.5 and reads "12.5%", while 0.25 becomes 25 and reads
// "25%". Values below 0.001, negative ones included, give a bare "0" without the percent sign.
std::string PlayerInfo::ConverToPercent(float v) {
    if (v < 0.001f)
        return "0";
    const double hundred = static_cast<double>(v) * 100.0;
    const double fraction = hundred - std::floor(hundred);
    // The decimal is dropped when it would add less than a tenth, so 12.05 is written with no
    // decimals.
    return FixedText(hundred, fraction < 0.1 ? 0 : 1) + "%";
}

void PlayerInfo::ExitOnClick() {
    // Dropped before the window closes, so code that asks for the looked-at player during the
    // closing gets null. Show also comes here when it has no message to draw.
    G_playerInfo.reset();
    UIManager::instance().CloseUI<UIPlayerInfo>();
}

void PlayerInfo::Hide() {
    if (PlayerModel* model = m_player.Get())
        Engine::Destroy(model->sceneObject());
    // Emptied so that neither OnDestroy nor the next MakeModel destroys the same model again.
    m_player = {};
}

void PlayerInfo::HideModel() {
    // Switches the parent rather than the model, so the model itself is kept and ShowModel can
    // bring it back without rebuilding it.
    if (Engine::Transform* m = m_model.Get())
        UICommonMethod::SetActive(m->sceneObject(), false);
}

void PlayerInfo::ShowModel() {
    if (Engine::Transform* m = m_model.Get())
        UICommonMethod::SetActive(m->sceneObject(), true);
}

// The table is built on the first call, so code that registers a hook during start-up gets a
// working table whatever order the source files are initialised in. ReturnTo does the same with a
// table of its own.
Hooks::HookTable<eBeforeSeeType, void()>& PlayerViewSources::Close() {
    static Hooks::HookTable<eBeforeSeeType, void()> table;
    return table;
}

Hooks::HookTable<eBeforeSeeType, void()>& PlayerViewSources::ReturnTo() {
    static Hooks::HookTable<eBeforeSeeType, void()> table;
    return table;
}

ORRIN_REGISTER {
    HelperHooks::SeePlayerInfo().Set([] {
        UIManager& ui = UIManager::instance();
        ui.ClearState();
        // Read once, before any hook runs, so both lookups use the same key even if closing a
        // window changes m_seeType. The close hook runs before the other windows are closed, and
        // the return hook only after UIPlayerInfo has been opened. A type with no hook registered
        // is skipped.
        const eBeforeSeeType seeType = GameHelpers::instance().m_seeType;
        if (const auto* close = PlayerViewSources::Close().Find(seeType))
            (*close)();
        ui.CloseAllUINoClearRelevan();
        ui.OpenUI<UIPlayerInfo>(ePanelShowStyle::CenterScaleBigNomal);
        if (const auto* returnTo = PlayerViewSources::ReturnTo().Find(seeType))
            (*returnTo)();
    });
}
