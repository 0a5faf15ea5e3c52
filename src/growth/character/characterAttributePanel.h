#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Slider;
class Sprite;
}  // namespace UI
}  // namespace Engine
class PlayerData;

enum class eCharacterInfoType : int { Info_MySelf = 0, Info_Other = 1 };

// The attribute sheet of the character window, also shown for another player. In the other
// player's mode it leaves the rows to that window and follows only title and guild changes.
class characterAttributePanel : public Engine::Behaviour {
public:
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    LabelRef m_attackRevert, m_PhysicsAttack, m_MagicAttack, m_TaoistAttack, m_Physicsdefen, m_Magicdefen,
        m_Hit, m_Crit, m_Armor, m_Suck, m_speed, m_Dodge, m_Tenacity, m_Defense, m_Thorne, m_Curse, m_lucky,
        m_luckyattack;
    Engine::Ref<Engine::UI::Slider> m_hp, m_mp;
    LabelRef m_hpvalue, m_mpvalue, m_LevelValue, m_zsLevel, m_CareerValue, m_PKValue, m_vipLvValue,
        m_TitleValue, m_LeagueLab;
    Engine::Ref<Engine::UI::Sprite> m_TitleSprite;
    Engine::Ref<Engine::Behaviour> m_titleAnimation;

    static constexpr float mingZhong = 1000, baoJi = 1000, baoShang = 1000, shanBi = 1000, kangBao = 1000;
    static constexpr float xiXue = 10000, jianShang = 10000, fanShang = 10000;
    static constexpr float gongSu = 1.0f;

    eCharacterInfoType currentInfoType = eCharacterInfoType::Info_MySelf;

    void SetInfoType(eCharacterInfoType type) { currentInfoType = type; }
    void OnShow(bool show);
    void Init();
    void PropertyChange(PlayerData* p);
    void ChangeLevelInfo(int level);
    void SetMineTitleData();
    void MainPlayerVipChange(int vip);
    void ChangePkValueInfo(int pk);
    void ChangeLeagueInfo(std::string name);
    void TitleBtnCallBack();

    // A ratio as its percent text: "0" below 0.001, else no decimal when the hundredfold has a
    // fraction below 0.1, one decimal otherwise.
    static std::string ConverToPercent(float value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Other() const { return currentInfoType == eCharacterInfoType::Info_Other; }
    void FillBars(const PlayerData& p);
    static const Engine::ClassInfo<characterAttributePanel> s_class;
};

// The player's money in three labels, wherever a layout places it.
class MainPlayerProperty : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_goldNum, m_bindGoldNum, m_coin;
    void Fill(PlayerData* p);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MainPlayerProperty> s_class;
};
