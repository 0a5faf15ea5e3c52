/*
 * Follows the selected unit and shows it in the head panel. A selection event leads through
 * SetSelete, which resets the panel for the new unit, works out the HP layers and places the
 * circle; later events change only HP, level or owner. ChangeBlood sets the layer and the target
 * fill, GetHP decides which of the two bar sprites lies in front, and OnLateUpdate drains that
 * sprite towards the target frame by frame. The circle comes from a pool and must go back under
 * the name it was taken by, which isBoss decides.
 */
#include "ui/hud/OtherHeadInfo.h"

#include <algorithm>
#include <cmath>

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/PropData.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/UIChat.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UIButtonList.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MonsterManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<OtherHeadInfo> OtherHeadInfo::s_class =
    Engine::ClassInfo<OtherHeadInfo>("OtherHeadInfo")
        .Field("m_head", &OtherHeadInfo::m_head)
        .Field("m_HPRed", &OtherHeadInfo::m_HPRed)
        .Field("m_HPGreen", &OtherHeadInfo::m_HPGreen)
        .Field("m_LefthpIdx", &OtherHeadInfo::m_LefthpIdx)
        .Field("m_name", &OtherHeadInfo::m_name)
        .Field("m_ownername", &OtherHeadInfo::m_ownername)
        .Field("m_hpLabel", &OtherHeadInfo::m_hpLabel)
        .Field("m_level", &OtherHeadInfo::m_level)
        .Field("m_cancelBtn", &OtherHeadInfo::m_cancelBtn)
        .Field("DropItemGrid", &OtherHeadInfo::DropItemGrid)
        .Field("DepthF", &OtherHeadInfo::DepthF)
        .Field("DepthB", &OtherHeadInfo::DepthB);

namespace {

constexpr int kOwnerText = 1011493;

// Looks the selection up anew at each call, so a caller has to expect null once nothing is
// selected.
MessageCharacterController* Selected() {
    return GameGlobalData::instance().m_seleteChatacter().Get();
}

void SetFill(const Engine::Ref<Engine::UI::Sprite>& sprite, float fill) {
    if (Engine::UI::Sprite* s = sprite.Get())
        s->set_fillAmount(fill);
}

}  // namespace

void OtherHeadInfo::MonsterDropItemShow::Show() {
    if (Engine::UI::Sprite* s = mSprite.Get())
        s->sceneObject()->set_active(true);
}

void OtherHeadInfo::MonsterDropItemShow::Hide() {
    if (Engine::UI::Sprite* s = mSprite.Get())
        s->sceneObject()->set_active(false);
}

// The item pointer leads into the panel's m_drops and is good only until that list is next
// rebuilt. A null prop is stored too, but leaves the sprite and its click handler as they were.
void OtherHeadInfo::MonsterDropItemShow::SetData(const PropData* prop) {
    item = prop;
    Engine::UI::Sprite* sprite = mSprite.Get();
    if (!sprite || !prop)
        return;
    sprite->set_spriteName(prop->def() ? prop->def()->m_bagicon : std::string());
    const std::int32_t id = prop->id();
    // The click keeps the id by value rather than the prop, because m_drops is cleared and
    // refilled with each unit that shows drops. The item for the tip is built from the id at the
    // moment of the click.
    UICommonMethod::SetUiEventListenerClick(sprite->sceneObject(), [id](Engine::SceneObject*) {
        auto shown = std::make_shared<Item>(id);
        if (shown->ItemType() == eItemType::WING_SUIT)
            UIWingGoodsTips::ShowPiece(shown, "4", true);
        else if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, shown, false);
    });
}

bool OtherHeadInfo::bShowHeadInfo(const GameCharacterInfo* record) {
    if (!record)
        return false;
    if (record->m_objType == eObjectType::NTYPE_PLAYER)
        return true;
    if (record->m_objType != eObjectType::NTYPE_MONSTER)
        return false;
    const MonsterPropertyDef* row =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(record->m_configID);
    // A monster without a row in the table still gets a panel.
    return !row || row->m_monster_type != 1;
}

void OtherHeadInfo::OnCreate() {
    SEM::instance().AddEvent(Scene::SceneEventEnum::SeleteCharacterChange, this,
                             &OtherHeadInfo::SeleteCharacterChange);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OtherHeadHpInfoChange, this, &OtherHeadInfo::ChangeHpInfo);
    ui.AddEvent(UIEventEnum::OtherHeadLevelInfoChange, this, &OtherHeadInfo::ChangeLevel);
    ui.AddEvent(UIEventEnum::OtherHeadVipLvChange, this, &OtherHeadInfo::ChangeVIPLevel);
    ui.AddEvent(UIEventEnum::MonsterOwner_Changed, this, &OtherHeadInfo::OnOwnerChanged);
    m_subscribed = true;
    // The click handlers hold a reference and look the panel up when they run, so a click that
    // comes after the panel is gone does nothing.
    Engine::Ref<OtherHeadInfo> self(this);
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [self](Engine::SceneObject*) {
        if (OtherHeadInfo* panel = self.Get())
            panel->OpenButtonList();
    });
    UICommonMethod::SetUiEventListenerClick(m_cancelBtn.Get(), [self](Engine::SceneObject*) {
        if (OtherHeadInfo* panel = self.Get())
            panel->OnCancelBtn();
    });
    // This first icon is also the template that ShowDrops copies when a unit has more drops than
    // there are icons. If it is not found the list stays empty and no drops are shown.
    if (Engine::UI::Grid* grid = DropItemGrid.Get())
        if (Engine::Transform* first = grid->transform()->Find("DropListItem"))
            DropIconList.push_back({first->sceneObject()->GetComponent<Engine::UI::Sprite>(), nullptr});
}

void OtherHeadInfo::OnStart() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::Top, true);
    // The panel starts hidden, and SetSelete switches it on for a unit that has one. The events
    // were already added in OnCreate.
    sceneObject()->set_active(false);
}

void OtherHeadInfo::OnDestroy() {
    // Undoes the additions of OnCreate one for one, and only if they were made. An event added
    // there needs its removal here.
    if (m_subscribed) {
        SEM::instance().RemoveEvent(Scene::SceneEventEnum::SeleteCharacterChange, this,
                                    &OtherHeadInfo::SeleteCharacterChange);
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::OtherHeadHpInfoChange, this, &OtherHeadInfo::ChangeHpInfo);
        ui.RemoveEvent(UIEventEnum::OtherHeadLevelInfoChange, this, &OtherHeadInfo::ChangeLevel);
        ui.RemoveEvent(UIEventEnum::OtherHeadVipLvChange, this, &OtherHeadInfo::ChangeVIPLevel);
        ui.RemoveEvent(UIEventEnum::MonsterOwner_Changed, this, &OtherHeadInfo::OnOwnerChanged);
        m_subscribed = false;
    }
    ClearClickCheck();
}

// An empty reference means that nothing is selected any more. The OtherHeadHpShowOrHide event goes
// out last in both cases, when the panel is already in its new state.
void OtherHeadInfo::SeleteCharacterChange(Engine::Ref<MessageCharacterController> unit) {
    MessageCharacterController* u = unit.Get();
    if (!u) {
        sceneObject()->set_active(false);
        ClearClickCheck();
    } else {
        SetSelete(u);
    }
    UIEM::instance().OnEvent(UIEventEnum::OtherHeadHpShowOrHide, unit);
}

void OtherHeadInfo::SetSelete(MessageCharacterController* unit) {
    // The circle has to go back before isBoss is reset: the flag still belongs to the previous
    // unit here and names the pool its circle came from.
    ClearClickCheck();
    isBoss = false;
    const GameCharacterInfo& record = unit->Info();
    if (bShowHeadInfo(&record)) {
        UIEM::instance().OnEvent(UIEventEnum::TopRightButtonHideOrShowHandler, false);
        m_maxHp = record.m_maxHP;
        m_CurrentHp = record.m_HP;
        m_ID = record.m_ID;
        // Set only for a unit that gets a panel; any other keeps false and so receives the plain
        // circle.
        isBoss = unit->IsBossMonster;
        UICommonMethod::SetSprite(m_head.Get(),
                                  GameHelpers::GetCareer(static_cast<Career_Type>(record.m_career),
                                                         static_cast<Sex_Type>(record.m_sex), true));
        UICommonMethod::SetLabel(m_name.Get(), record.m_name);
        // Without an owner the label is emptied, or the previous unit's owner would stay beside
        // the new name.
        const std::string* owner = MonsterManager::instance().GetMonsterOwnerName(m_ID);
        if (owner && !owner->empty())
            SetOwner(*owner);
        else
            UICommonMethod::SetLabel(m_ownername.Get(), "");
        // The layer number is at least 1, so the division below cannot be by zero. Despite its
        // name, m_HPLayerCount is the HP in one layer: 1000 HP in 4 layers gives 250.
        m_HPAllLayer = unit->BloodIdx > 0 ? unit->BloodIdx : 1;
        m_HPLayerCount = m_maxHp / m_HPAllLayer;
        // Both sprites start full, so a newly selected wounded unit shows its bar draining from
        // full down to its present value. This has to come before ChangeBlood, which measures the
        // gap from the current fill.
        SetFill(m_HPRed, 1);
        SetFill(m_HPGreen, 1);
        ChangeBlood();
        ChangeLevel(record.m_level, &record);
        sceneObject()->set_active(true);
        ShowDrops(*unit);
    } else {
        sceneObject()->set_active(false);
    }
    // The circle does not depend on the panel: a monster for which bShowHeadInfo answers false is
    // still marked on the ground.
    if (record.m_objType == eObjectType::NTYPE_PLAYER || record.m_objType == eObjectType::NTYPE_MONSTER)
        SetClickCheck(unit->transform(), record.m_radius);
}

void OtherHeadInfo::ShowDrops(const MessageCharacterController& unit) {
    Engine::UI::Grid* grid = DropItemGrid.Get();
    // The whole row is hidden and the icons keep their old contents; they are set again before the
    // row is next shown.
    if (!unit.IsShowDropItem) {
        if (grid)
            grid->sceneObject()->set_active(false);
        return;
    }
    // Icons are kept and used again between units. After a unit with five drops, one with two
    // would otherwise still show the last three.
    for (MonsterDropItemShow& icon : DropIconList)
        icon.Hide();
    const GameCharacterInfo* self = nullptr;
    if (MainCharacter* main = MainCharacter::instance())
        if (MainCharacterController* player = main->m_control.Get())
            self = &player->Info();
    // The list is filled completely before an icon gets a pointer into it. A push_back after that
    // could move the elements and leave the icons pointing at freed memory.
    m_drops.clear();
    for (std::int32_t id : unit.DropItemList) {
        PropData prop(id, 1, false);
        // Equipment bound to a career is listed only if the player has that career. Career 0 fits
        // everyone, and other kinds of item pass whatever their career. While there is no main
        // character, bound equipment is left out.
        const bool equip = prop.def() && prop.def()->m_type == 3;
        const int career = prop.def() ? prop.def()->m_usecareer : 0;
        if (!equip || career == 0 || (self && career == self->m_career))
            m_drops.push_back(prop);
    }
    if (DropIconList.empty())
        return;
    for (std::size_t i = 0; i < m_drops.size(); ++i) {
        // The row grows to the largest number of drops seen so far and does not shrink. Each copy
        // goes under the same parent as the first icon, so that the grid lays it out too.
        if (i >= DropIconList.size()) {
            Engine::UI::Sprite* first = DropIconList.front().mSprite.Get();
            if (!first)
                break;
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(*first->sceneObject(), first->transform()->parent());
            DropIconList.push_back({copy->GetComponent<Engine::UI::Sprite>(), nullptr});
        }
        DropIconList[i].SetData(&m_drops[i]);
        DropIconList[i].Show();
    }
    if (grid) {
        grid->sceneObject()->set_active(true);
        // Comes last, when it is settled which icons are active.
        grid->Reposition();
    }
}

void OtherHeadInfo::SetOwner(const std::string& owner) {
    UICommonMethod::SetLabel(m_ownername.Get(), GameHelpers::Language(kOwnerText) + owner + ")");
}

void OtherHeadInfo::SetClickCheck(Engine::Transform* parent, float radius) {
    // A circle already held is used again as it is. A new one is chosen by isBoss, which must
    // therefore be settled before this call and stay unchanged until ClearClickCheck.
    if (!buff) {
        buff = Common::Pool::Orrin::PoolManager::instance().Spawn<ParticleSystemBase>(isBoss ? kBossCircle
                                                                                             : kCircle);
    }
    ParticleSystemBase* circle = buff.Get();
    if (!circle)
        return;
    // The circle grows with the unit's radius but has a smallest size: a radius of 2.6 gives a
    // scale of 2, while 0.5 would give about 0.38 and is raised to 0.51.
    const float s = std::max(radius / 1.3f, 0.51f);
    circle->transform()->SetParent(parent, false);
    circle->transform()->set_localScale({s, s, 1});
    circle->transform()->set_localPosition({0, 0.1f, 0});
}

void OtherHeadInfo::ClearClickCheck() {
    // A unit that goes drops its selection from its own OnDestroy, and the ring under it goes
    // with it: switched off already while its object still stands active. Pooled, it would
    // stand in the pool as a dead entry.
    ParticleSystemBase* circle = buff.Get();
    const bool going = circle && circle->sceneObject()->activeInHierarchy() && !circle->isActiveAndEnabled();
    if (circle && !going)
        Common::Pool::Orrin::PoolManager::instance().Free(isBoss ? kBossCircle : kCircle, circle);
    // Let go in either case, pooled or not, so that the next SetClickCheck fetches a new circle.
    buff.Reset();
}

// Arranges the two sprites for the current layer. Odd layers have red in front and even ones
// green, and the sprite behind is filled whole to stand for the layer below. When layer 4 is used
// up, the red one, already full behind the green, comes forward as layer 3. m_CurrentHPSprite is
// left on the front sprite, the one that drains.
void OtherHeadInfo::GetHP() {
    Engine::UI::Sprite* red = m_HPRed.Get();
    Engine::UI::Sprite* green = m_HPGreen.Get();
    if (red)
        red->sceneObject()->set_active(true);
    // Below the last layer there is nothing more, so green is hidden and the draining red uncovers
    // the empty bar.
    if (m_HPCurrentLayer <= 1) {
        if (red)
            red->set_depth(DepthF);
        if (green) {
            green->sceneObject()->set_active(false);
            green->set_depth(DepthB);
        }
        m_CurrentHPSprite = red;
    } else if (m_HPCurrentLayer % 2 == 1) {
        if (green) {
            green->sceneObject()->set_active(true);
            green->set_depth(DepthB);
            green->set_fillAmount(1);
        }
        if (red)
            red->set_depth(DepthF);
        m_CurrentHPSprite = red;
    } else {
        if (green) {
            green->sceneObject()->set_active(true);
            green->set_depth(DepthF);
        }
        if (red) {
            red->set_depth(DepthB);
            red->set_fillAmount(1);
        }
        m_CurrentHPSprite = green;
    }
}

void OtherHeadInfo::ChangeBlood() {
    // The size is 0 before the first selection, and also when the maximum HP is smaller than the
    // number of layers, as 3 HP in 4 layers. Both divisions below need it to be nonzero.
    if (m_HPLayerCount == 0)
        return;
    // Rounds up, so a layer just begun counts: 600 HP at 250 a layer is 2.4 and gives layer 3. The
    // limit is for sizes that were rounded down: 1003 HP in 4 layers makes 250 each, and 1003 /
    // 250 would give a fifth layer.
    m_HPCurrentLayer =
        std::min(m_HPAllLayer,
                 static_cast<std::int32_t>(std::ceil(static_cast<double>(m_CurrentHp) / m_HPLayerCount)));
    // The HP left in the front layer. 600 at 250 a layer leaves 100, a fill of 0.4. 500 leaves no
    // remainder but is a whole second layer, so the rest becomes 250.
    std::int32_t rest = m_CurrentHp % m_HPLayerCount;
    if (rest == 0)
        rest = m_HPLayerCount;
    // Has to run before the gap is measured, because it may change which sprite is the current
    // one.
    GetHP();
    const float target = static_cast<float>(rest) / static_cast<float>(m_HPLayerCount);
    if (Engine::UI::Sprite* current = m_CurrentHPSprite.Get())
        m_HpValueNeedCut = current->fillAmount() - target;
    m_HpValueEnded = target;
    UICommonMethod::SetLabel(m_hpLabel.Get(), std::to_string(rest) + "/" + std::to_string(m_HPLayerCount));
    UICommonMethod::SetLabel(m_LefthpIdx.Get(),
                             m_HPAllLayer == 1 ? std::string() : std::to_string(m_HPCurrentLayer));
}

void OtherHeadInfo::OnLateUpdate() {
    Engine::UI::Sprite* current = m_CurrentHPSprite.Get();
    if (!current || current->fillAmount() <= m_HpValueEnded)
        return;
    const float fill = current->fillAmount();
    // The drain removes a fixed share of the whole gap, so it takes half a second whatever the
    // size of the loss. A gap of 0.6 with frames of 0.02 s shrinks by 0.024 a frame and is closed
    // after 25. A single frame of half a second or more closes it at once.
    const float t = std::clamp(2 * Engine::Time::delta(), 0.0f, 1.0f);
    // Never below the target: the last step of the drain would overshoot it.
    current->set_fillAmount(std::max(m_HpValueEnded, fill - m_HpValueNeedCut * t));
}

void OtherHeadInfo::ChangeHpInfo(std::int32_t hp, std::int32_t maxHp) {
    m_maxHp = maxHp;
    m_CurrentHp = hp;
    ChangeBlood();
}

void OtherHeadInfo::ChangeLevel(std::int32_t level, const GameCharacterInfo* record) {
    // Only a record with career 1 to 3 gets its level worded by GetTransmigrationLevel. Without a
    // record the level is shown as a plain number.
    const bool player = record && record->m_career >= 1 && record->m_career <= 3;
    UICommonMethod::SetLabel(m_level.Get(), player
                                                ? GameHelpers::instance().GetTransmigrationLevel(level, false)
                                                : std::to_string(level));
}

void OtherHeadInfo::OnOwnerChanged(std::int64_t id, std::string owner) {
    // The event may concern any monster; only the one in the panel changes the label.
    if (id == m_ID)
        SetOwner(owner);
}

namespace {
constexpr float kMenuX = -230;
// The heading's room below where a menu without one starts, so that it stays on the screen.
constexpr float kMenuY = 284 - 40;
}  // namespace

void OtherHeadInfo::OpenButtonList() {
    MessageCharacterController* unit = Selected();
    // The whole panel is clickable, so monsters, the player's own character and an empty selection
    // are turned away here.
    if (!unit || unit->Info().m_objType != eObjectType::NTYPE_PLAYER || unit->mMainCharacter)
        return;
    UIButtonList* list = UIManager::instance().OpenUI<UIButtonList>();
    if (!list)
        return;
    // Left of the target frame, clear of its portrait and name, and headed with the player's name.
    list->SetPos(kMenuX, kMenuY, 0);
    list->SetTitle(unit->Info().m_name);
    // Each action reads the selection when pressed.
    auto selectedId = [] {
        MessageCharacterController* u = Selected();
        return u ? u->Info().m_ID : std::int64_t{0};
    };
    // Names and actions are matched by position, so an entry added to or moved in one list needs
    // the same change in the other.
    std::vector<std::string> names = {GameHelpers::Language(10125), GameHelpers::Language(80018),
                                      GameHelpers::Language(80016), GameHelpers::Language(10006)};
    std::vector<UIButtonList::Action> actions = {
        [selectedId] {
            GameHelpers::instance().set_SeeType(eBeforeSeeType::BigBlood_See);
            ProtoNetWorkMessage::c2gs_rank_look req;
            req.set_player_id(selectedId());
            MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
            GameHelpers::instance().set_See(true);
        },
        [selectedId] {
            const TeamManager& team = TeamManager::instance();
            // A member who does not lead the team cannot invite and gets a message in place of the
            // request. A player without a team may.
            if (team.HaveTeam() && !team.IsTeamLeader()) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(300500007));
                return;
            }
            ProtoNetWorkMessage::c2gs_invite_team req;
            req.set_invitee_id(selectedId());
            MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_invite_team);
        },
        [selectedId] {
            ProtoNetWorkMessage::c2gs_add_friend req;
            req.set_player_id(selectedId());
            MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
        },
        [] {
            // This action needs the name as well as the id, so it takes the unit itself and stops
            // if the selection has gone while the menu was open.
            MessageCharacterController* u = Selected();
            if (!u)
                return;
            SMSManager& sms = SMSManager::instance();
            // Channel and name are set before the chat window opens and before PrivateOnClick is
            // sent, so both find the private conversation already chosen.
            sms.sendChannel = ChatChannel_Type::Private;
            sms.privateChatName = u->Info().m_name;
            sms.ChatChangeType = 8;
            UIManager::instance().OpenUI<UIChat>();
            UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
        }};
    list->SetButtons(std::move(names), std::move(actions));
}

void OtherHeadInfo::OnCancelBtn() {
    // Hides the panel and returns the circle as an empty selection would, but sends no
    // OtherHeadHpShowOrHide event itself.
    GameGlobalData::instance().set_m_seleteChatacter({});
    sceneObject()->set_active(false);
    ClearClickCheck();
}
