#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "protocol/records.pb.h"
#include "world/units/FloatLabels.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
namespace UI {
class Label;
class Widget;
class Sprite;
class Table;
class Grid;
class TweenAlpha;
}  // namespace UI
}  // namespace Engine
class GameCharacterInfo;
class CharacterBase;
class MessageCharacterController;
class MineItem;

// A unit's overhead bar on the UI layer: it follows its unit's bind point on screen each fixed
// step and parks far off screen when the unit is out of view.
class ObjectHead : public Engine::Behaviour {
public:
    virtual void SetHead(GameCharacterInfo* info) { m_info = info; }
    virtual void SetName(const std::string& name);
    virtual void ClearName();
    // The screen follow.
    virtual void Move();
    virtual void Destroy();
    // The bind goes back to its pool.
    virtual void Reset() {}
    virtual void ChangeNameColorByPkValue(GameCharacterInfo* info) { (void)info; }
    virtual void AddExp(std::int64_t exp) { (void)exp; }
    virtual void AddHp(std::int64_t hp) { (void)hp; }
    virtual void ChangeLeague(const std::string& name) { (void)name; }
    virtual void SetVIPValue(std::int32_t v) { (void)v; }
    virtual void SetCampState(std::int32_t camp) { (void)camp; }
    virtual void SetTitle(std::int32_t titleId) { (void)titleId; }
    // None hides the mine row.
    virtual void SetMine(const std::vector<ProtoNetWorkMessage::mine>* mines) { (void)mines; }
    virtual void ChangeNameColorByAttack(bool b) { (void)b; }
    virtual void SetState(std::int32_t state) { (void)state; }
    virtual void SetFactionName(const std::string& name) { (void)name; }
    virtual void ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) {
        (void)type, (void)num, (void)casterID;
    }
    virtual void ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
        (void)num, (void)IsMainCharacter, (void)casterID;
    }
    virtual void ShowPiaoZi(const std::string& text) { (void)text; }

    GameCharacterInfo* HeadInfo() const { return m_info; }

    // Where a head waits while its unit is off screen.
    static constexpr Engine::Vector3 vectOff{10000, 1000, 1000};

    // What the follow reads each step comes first, together, beside the component's own fields:
    // a crowd's heads then cost the step a line or two each.
    GameCharacterInfo* m_info = nullptr;
    Engine::Ref<Engine::SceneObject> m_bind;
    // Cameras the follow uses; by default the world's main camera and the UI root's camera.
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Camera> uiCamera;

private:
    Engine::detail::Handle m_bindSeen;
    Engine::Transform* m_bindTransform = nullptr;

public:
    Engine::Vector3 m_viewPointPos;
    Engine::Vector3 _pos;
    Engine::Ref<Engine::UI::Label> m_name;

protected:
    // Once a frame, in its last fixed step (see the definition).
    void OnFixedUpdate() override;
    void FetchCameras();
    // The texts over the unit that the main view may cut: its name, and what a kind adds.
    virtual void Words(std::vector<Engine::UI::Widget*>& out);

private:
    // Hides each of the words that a part of the main view covers, and shows it again once clear.
    void KeepClearOfTheHud(bool onScreen);
    std::vector<Engine::Ref<Engine::UI::Widget>> m_underHud;
};

// The damage numbers and status texts of heads over units that can be hit.
class AttackableObjHead : public ObjectHead {
public:
    void ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) override;
    void ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    // Successive status texts alternate top right and top left, over whichever heads.
    void ShowPiaoZi(const std::string& text) override;
    // Where a number flies: away from its caster on screen.
    ShowHUDType GetCharacterShowType(std::int64_t casterID);
    void ClearHurt();

    std::string m_HitFont;
    std::string m_CriticalFont;
    std::string m_InjuryFont;
    std::string m_behitFont;
    Engine::Ref<FloatLabels> m_Behit;
    ShowHUDType charShowType = ShowHUDType::TALK;
    ShowHUDType myShowType = ShowHUDType::TALK;
    std::string myShowFont;
    inline static int iCount = 1;

protected:
    void OnStart() override;
    // The HP bar and its bed drain towards the bar over 0.5 s.
    void StartTrail(Engine::UI::Sprite* hp, Engine::UI::Sprite* bed, bool hideWhenEmpty);
    void StopTrail();
    void OnDestroy() override { StopTrail(); }

    TimeTaskManager::TaskPtr task;
};

// The head of another player: name, guild, title, marks, mines, chat bubble. What other players
// wrote is shown as written, never read as mark-up.
class OtherPlayerHead : public AttackableObjHead {
public:
    void SetName(const std::string& name) override;
    void SetFactionName(const std::string& name) override;
    void ChangeLeague(const std::string& name) override { SetFactionName(name); }
    void SetVIPValue(std::int32_t v) override;
    void SetTitle(std::int32_t titleID) override;
    void SetMine(const std::vector<ProtoNetWorkMessage::mine>* mines) override;
    void Reset() override;
    void ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) override;
    void ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    // Only for a monster or carriage drawn as a player: the bar shows while hurt.
    void UpdateHp();
    // The enemy mark follows the player's enemy list.
    void CheckEnemy();
    // 0 for the whole list.
    void UpdateEnemy(std::int64_t playerId);
    void OnSetTeamName();
    void OnSetTeamName(const TeamMembers& members, std::int64_t leaderId);
    // The HP bar shows over the selected player only, draining its bed after each number.
    void CheckHPObjState();
    // The selection changed; none hides the bar.
    void ShowHpObj(CharacterBase* selected);
    void SetIsShowTitle(bool show);
    void SetBindShow(bool show);
    // The name colour by PK value, guild, team and the player's PK mode.
    void ChangeNameColorByPkValue(GameCharacterInfo* info) override;
    // A chat line of the unit's player over its head, coloured by its channel; a second line
    // restarts the fade.
    virtual void OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t senderId);
    // The end of the bubble's fade.
    void OnChatQiPaoAniEnd();

protected:
    void Words(std::vector<Engine::UI::Widget*>& out) override;

public:
    Engine::Ref<Engine::UI::Label> m_facName;
    Engine::Ref<Engine::UI::Label> m_vip;
    Engine::Ref<Engine::UI::Sprite> m_VipDi;
    Engine::Ref<Engine::SceneObject> m_teamObj;
    Engine::Ref<Engine::UI::Sprite> m_Enemy;
    Engine::Ref<Engine::UI::Table> m_table;
    Engine::Ref<Engine::UI::Sprite> m_title;
    Engine::Ref<Engine::Behaviour> m_titleAnim;
    Engine::Ref<Engine::SceneObject> m_mineGrid;
    std::vector<Engine::Ref<MineItem>> mineItemList;
    Engine::Ref<Engine::UI::Label> m_SMSLabel;
    Engine::Ref<Engine::SceneObject> m_SMS;
    Engine::Ref<Engine::UI::TweenAlpha> m_SMSAni;
    Engine::Ref<Engine::UI::Sprite> m_SMSBK;
    Engine::Ref<Engine::UI::Sprite> m_hp;
    Engine::Ref<Engine::UI::Sprite> m_hpbed;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RepositionRow();
    void OnChatEvent(std::int32_t channel, std::string text, std::int64_t senderId);
    void OnSelection(Engine::Ref<MessageCharacterController> selected);
    void OnTeamInfo(const TeamMembers& members, std::int64_t leaderId) { OnSetTeamName(members, leaderId); }
    void OnLeague(std::string name) { SetFactionName(name); }

    bool m_subscribed = false;
    static const Engine::ClassInfo<OtherPlayerHead> s_class;
};

// The head of monsters, pets and escort carriages: name in the kind's colour and an HP bar.
class MonsterHead : public AttackableObjHead {
public:
    void SetName(const std::string& name) override;
    void Reset() override;
    void ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) override;
    void ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    void UpdateHp();
    void ChangeHpInfo(std::int32_t hp, std::int32_t maxhp);
    // Other players' pets and carriages and masterless monsters follow the pet-head switch.
    void PetBindShowHide(bool show);

    Engine::Ref<Engine::UI::Sprite> m_hp;
    Engine::Ref<Engine::UI::Sprite> m_hpbed;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowBar();
    bool m_subscribed = false;
    static const Engine::ClassInfo<MonsterHead> s_class;
};

// The head of NPCs: the name and the task mark.
class NPCHead : public ObjectHead {
public:
    void SetState(std::int32_t state) override;
    void Reset() override;

    Engine::Ref<Engine::UI::Sprite> m_state;

protected:
    void Words(std::vector<Engine::UI::Widget*>& out) override;

private:
    static const Engine::ClassInfo<NPCHead> s_class;
};
