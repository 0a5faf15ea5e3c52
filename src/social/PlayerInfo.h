#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_28xxx.pb.h"
#include "ui/framework/PanelBase.h"
#include "ui/framework/UIPanelBase.h"

class CimeliaDef;
class CimeliaDes;
class PlayerBaEquipInfo;
class PlayerEquipment;
class PlayerModel;
class characterAttributePanel;
namespace Engine {
class Transform;
namespace UI {
class Label;
class Slider;
}  // namespace UI
}  // namespace Engine

// The view of another player: his sheet, his worn items, his treasures and medal, his model and his
// 'ba' suit. The look being shown is class-wide: the character window's attribute sheet reads it
// too when it shows that player.
class PlayerInfo : public Engine::Behaviour {
public:
    static constexpr double mingZhong = 1000.0;
    static constexpr double baoJi = 1000.0;
    static constexpr double baoShang = 1000.0;
    static constexpr double xiXue = 10000.0;
    static constexpr double gongSu = 1.0;
    static constexpr double shanBi = 1000.0;
    static constexpr double kangBao = 1000.0;
    static constexpr double jianShang = 10000.0;
    static constexpr double fanShang = 10000.0;
    static constexpr int kModelLayer = 5;

    // The last look received, or null.
    static inline std::shared_ptr<ProtoNetWorkMessage::gs2c_rank_look> G_playerInfo;
    static void UpdatePlayerInfo(const ProtoNetWorkMessage::gs2c_rank_look& look) {
        G_playerInfo = std::make_shared<ProtoNetWorkMessage::gs2c_rank_look>(look);
    }

    Engine::Ref<Engine::UI::Label> m_attackRevert, m_league, m_name, m_level, m_vip, m_pk, m_fighting;
    Engine::Ref<Engine::UI::Slider> m_hp, m_mp;
    Engine::Ref<Engine::UI::Label> m_hpLabel, m_mpLabel, m_phyAttact, m_magicAttack, m_taoistAttack,
        m_luckAttack, m_phyDefence, m_magicDefence, m_hit, m_crit, m_armor, m_suck, m_speed, m_lucky, m_dodge,
        m_defence, m_tenacity, m_thorns, m_moveSpeed;
    Engine::Ref<Engine::Transform> m_model;
    std::vector<Engine::Ref<PlayerEquipment>> m_equipment;
    Engine::Ref<characterAttributePanel> attributePanel;
    std::vector<Engine::Ref<Engine::SceneObject>> m_BaoWu;
    Engine::Ref<CimeliaDes> _cimeliades;
    const CimeliaDef* curCimeliadef = nullptr;
    Engine::Ref<PlayerBaEquipInfo> m_baInfoPanel;
    std::vector<ProtoNetWorkMessage::fashion_info> m_fashionList;
    Engine::Ref<PlayerModel> m_player;
    Engine::Ref<Engine::Transform> m_MedalTrans;
    Engine::Ref<Engine::SceneObject> m_attrPanel, m_baPanel;
    Engine::Ref<Engine::UI::Label> m_attrLbl, m_balbl;
    Engine::Ref<Engine::SceneObject> m_attrCheck, m_baCheck;
    std::int32_t iStar = 0;
    std::int32_t index = 0;
    std::int32_t cimeliaId = 0;
    std::int32_t startlevel = 0;

    void Show();
    void Hide();
    void HideModel();
    void ShowModel();
    void ExitOnClick();
    void OnClickAttrBtn();
    void OnClickBaBtn();
    void BaoWuCallBack(Engine::SceneObject* slot);
    void MedalCallBack(Engine::SceneObject* slot);
    // "0" below 0.001, else the percentage with no decimal when a tenth would show none, else one.
    static std::string ConverToPercent(float v);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitCimelia(const ProtoNetWorkMessage::gs2c_rank_look& look);
    void InitMedal(const ProtoNetWorkMessage::gs2c_rank_look& look);
    void InitBaEquip(const ProtoNetWorkMessage::gs2c_rank_look& look);
    void ShowAttributes(const ProtoNetWorkMessage::role_attr& attr);
    void MakeModel(const ProtoNetWorkMessage::gs2c_rank_look& look);
    static const Engine::ClassInfo<PlayerInfo> s_class;
};

// The window of the player view; shields what is below and joins the depth bookkeeping.
class UIPlayerInfo : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIPlayerInfo";
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIPlayerInfo> s_class;
};
