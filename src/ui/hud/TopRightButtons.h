#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
}  // namespace UI
}  // namespace Engine
namespace RedDot {
class ZRedDot;
}
class Open_server_bossDef;
class ParticleSystemBase;
class SpriteArray;
class WorldBossInfo;
enum class eCarriageState : int;

// The top-right corner of the main view: the panel of entry buttons with its grid, the social and
// settings row, the recharge slot, the timed-activity notice and the field-boss countdown, the
// carriage button, the panel's collapse and the fight countdown. The hot-update module supplies
// part of it through three hooks.
class TopRightButtons : public Engine::Behaviour {
public:
    static constexpr const char* kHotFixClass = "HotFix.HFTopRightBtns";
    static constexpr const char* kDefaultActivitySprite = "Ui_Main_Btn_hddt";

    void HideDownBtn();
    // Lays the entry grid out now and, while the corner is showing, again 2 s later.
    void RepositionGridBtns();
    void RePositionbtns();
    // Waits while the carriage row shows, then lays it out.
    void RePositionButtons();
    void CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos);
    void activeReminderShow(bool show);
    void CheckOpenServerActivityReminder() {}

    // The panel's collapse.
    void OpenBtnCallBack(Engine::SceneObject* sender);
    void RightOpenHandler();
    void RightHideOrShowHandler(bool bShow);
    void ArenaTopRightTimeOut(bool b, bool IsFight);
    void ForGuideWork();
    void HideEffect();
    void SetBreath();
    void CheckPlayTweenScale();
    // The toggle's click as the layout binds it.
    void TagBtnClick();

    // Entry clicks.
    void JLBtnCallBack();
    void SaleBagBtnCallBack();
    void QuanFuBtnCallBack();
    void NewShaBaKeOnClick();
    void PrayBtnOnClick();
    void LotteryOnClick();
    void OnClickShenLian();
    void OnClickSamsara();
    void OnClickMoHun();
    void OnclickBaEquipRoad();
    void OnClickSpecialLotteryBtn();
    void EliteTaskBtnOnClick();
    void DaiBiBtnOnClick();
    void TimeLimitActivityBtnOnClick();
    void OnClickGodDragon();
    void MergeActivityBtnClick();
    void DownBtnClick();
    void DownloadPrice();
    void WorldBossOnClick();
    void DaBaoOnClick();
    void UnKnowMoYuOnClick();
    void CarriageOnClick();
    void OnclickVipCard();
    void AllPlayerActivityOnClick();
    void ActivityLobbyOnClick();
    void FriendBtn();
    void MailBtn();
    void RankBtn();
    void SetButton();
    void RewardHallOnClick();
    void DiscountBtnCallBack();
    void ChangeStrongOnClick();
    void Fight();
    void FightTower();
    void HeroOnClick();
    void ButtonOnClick();
    void LimitTimeOnClick();
    void SignInOnClick();
    void VIPChatBtnCallBack();

    // Recharge entries.
    void FirstPayChange();
    void ResetMagicWu();
    void ShowHideMagicJiaRed();
    void ShowHideRechargeReminder(bool show);
    void DailyReminder(bool show);
    void SCOnClick();
    void DailyPayOnClick();
    void CZBtnCallBack();
    void OnClickHuanBing();
    void OnClickHuanJia();
    void OnePayOnClick();

    // State setters.
    void SetEliteChallengeBtnState(bool show);
    void SetDaiBiBtnState(bool show);
    void SetTimeLimitBtnState(bool show);
    void SetSpecialLotteryBtnState(bool show);
    void HuntBossShow();
    void OnMergeActivityState(bool show);
    void OnMergeActivityRed();
    void ShowHideBaEquipRed(bool show);
    void ShenLianReminder(bool show);
    void ShowNewShaBaKeTime(const std::string& text);
    void CarriageBtnChange(eCarriageState state);
    void CarriageStateBtn(bool black);
    void ShowLotteryReminder();
    void WorldBossRefresh(bool show);
    void VipCardRed(bool show);
    void rewardActivityReminderShow(bool show);
    void ActivityReminder(bool show);

    // The timed-activity notice and the timers.
    void StrTime();
    void SetStr();
    // Whole minutes until the boss can be fought: 0 alive, 9999 no open times known, -1 an empty
    // list of open times.
    std::int32_t GetNextRefreshTimeSer(const WorldBossInfo& info);
    void HourRefresh();
    void CheckButtonIsOpen();
    // The boss-countdown text for the smallest wait.
    static std::string BossCountdownText(std::int32_t minutes);

    // The fight countdown and the result effects.
    void TimeOutTest(bool b);
    void ShowParticle();
    void ShowResultPre();

    Engine::Ref<Engine::SceneObject> m_back;
    Engine::Ref<Engine::SceneObject> m_downBtn;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Grid> m_test;
    Engine::Ref<Engine::UI::TweenScale> m_bakcTweenScale;
    int m_tweenState = -1;
    bool m_is = false;
    Engine::Ref<Engine::SceneObject> mSender;
    Engine::Ref<Engine::SceneObject> m_worldBossBtn;
    Engine::Ref<Engine::SceneObject> m_breath;
    std::vector<Engine::Ref<Engine::SceneObject>> m_remindList;
    Engine::Ref<Engine::UI::TweenAlpha> m_breathTipTa;
    bool canTip = false;
    std::vector<Engine::Vector3> trailPos;
    int interPol = 20;

    // Entry buttons and their dots.
    Engine::Ref<Engine::SceneObject> m_rewaBtn;
    Engine::Ref<Engine::SceneObject> m_rewardActivityReminder;
    Engine::Ref<Engine::SceneObject> m_salebag;
    Engine::Ref<Engine::SceneObject> m_salebagBtn_Reminder;
    Engine::Ref<Engine::SceneObject> m_quanfu;
    Engine::Ref<Engine::SceneObject> m_quanfureminder;
    Engine::Ref<Engine::SceneObject> m_shabake;
    Engine::Ref<Engine::SceneObject> m_ObjNewShaBaKe;
    Engine::Ref<Engine::UI::Label> m_NewShaBaKeLab;
    Engine::Ref<Engine::SceneObject> m_sbkRed;
    Engine::Ref<Engine::SceneObject> m_prayBtn;
    Engine::Ref<Engine::SceneObject> m_prayReminder;
    Engine::Ref<Engine::SceneObject> m_LotteryBtn;
    Engine::Ref<Engine::SceneObject> m_LotteryBtn_Reminder;
    Engine::Ref<Engine::SceneObject> m_ShenLianBtn;
    Engine::Ref<Engine::SceneObject> m_ShenLianRed;
    Engine::Ref<Engine::SceneObject> m_SamsaraObj;
    Engine::Ref<Engine::SceneObject> m_SamsaraRed;
    Engine::Ref<Engine::SceneObject> m_MoHunObj;
    Engine::Ref<Engine::SceneObject> m_MoHunRed;
    Engine::Ref<Engine::SceneObject> m_BaEquipRoad;
    Engine::Ref<Engine::SceneObject> m_BaEquipRoadRed;
    Engine::Ref<Engine::SceneObject> m_SpecialLotteryObj;
    Engine::Ref<Engine::SceneObject> m_eliteTaskBtn;
    Engine::Ref<Engine::SceneObject> m_eliteTaskBtnReminder;
    Engine::Ref<Engine::SceneObject> m_activityMallBtn;
    Engine::Ref<Engine::UI::Sprite> m_activityBtnSprite;
    Engine::Ref<Engine::SceneObject> m_activityMallBtnReminder;
    Engine::Ref<Engine::SceneObject> m_timeLimitActivityBtn;
    Engine::Ref<Engine::SceneObject> m_timeLimitActivityBtnReminder;
    Engine::Ref<Engine::SceneObject> m_godDragonBtn;
    Engine::Ref<Engine::SceneObject> m_godDragonBtnReminder;
    Engine::Ref<Engine::SceneObject> m_MergeActivity;
    Engine::Ref<Engine::SceneObject> m_MergeActivityRed;
    Engine::Ref<Engine::UI::Label> m_worldBossTime;
    Engine::Ref<Engine::SceneObject> m_worldBossRedDot;
    Engine::Ref<Engine::SceneObject> m_DaBao;
    Engine::Ref<Engine::SceneObject> m_UnKnowMoYu;
    Engine::Ref<Engine::SceneObject> m_ObjCarriageBtn;
    Engine::Ref<Engine::SceneObject> m_vipCardRed;
    Engine::Ref<Engine::SceneObject> m_dailygoalsReminder;
    Engine::Ref<Engine::SceneObject> m_allPlayActivityReminder;
    Engine::Ref<Engine::SceneObject> m_ObjFriend;
    Engine::Ref<Engine::SceneObject> m_ObjMail;
    Engine::Ref<Engine::SceneObject> m_ObjRank;
    Engine::Ref<Engine::SceneObject> m_ObjSetting;
    Engine::Ref<Engine::SceneObject> m_mailReminder;
    Engine::Ref<Engine::SceneObject> m_friendReminder;
    Engine::Ref<Engine::SceneObject> fckParticle1;
    Engine::Ref<Engine::SceneObject> fckParticle12;
    Engine::Ref<Engine::SceneObject> fckParticle13;
    Engine::Ref<Engine::SceneObject> fckParticle2;

    // The recharge slot and the magic gear.
    Engine::Ref<Engine::SceneObject> m_firstPay;
    Engine::Ref<Engine::UI::Sprite> m_firstPayIcon;
    Engine::Ref<Engine::SceneObject> m_firstPayReminder;
    Engine::Ref<Engine::SceneObject> m_firtpayParticle;
    Engine::Ref<Engine::SceneObject> m_DailyPay;
    Engine::Ref<Engine::SceneObject> m_DailyPayreminder;
    Engine::Ref<Engine::SceneObject> m_DailyParticle;
    Engine::Ref<Engine::SceneObject> m_rechargeBtn;
    Engine::Ref<Engine::SceneObject> m_rechargeBtnReminder;
    Engine::Ref<Engine::SceneObject> m_rechargeParticle;
    Engine::Ref<Engine::SceneObject> m_MagicBing;
    Engine::Ref<Engine::SceneObject> m_MagicBingRed;
    Engine::Ref<Engine::SceneObject> m_MagicJia;
    Engine::Ref<Engine::SceneObject> m_MagicJiaRed;

    // The notice and the timers.
    Engine::Ref<Engine::UI::Sprite> m_currentActivi;
    Engine::Ref<Engine::UI::Label> m_currentTip;
    Engine::Ref<Engine::SceneObject> mObjActiviReminder;
    Engine::Ref<SpriteArray> m_array;
    std::ostringstream m_sb;
    std::string m_defultActivitySpriteName = kDefaultActivitySprite;
    float delayTime = 0;
    DateTime iServer;
    const Open_server_bossDef* _def = nullptr;
    std::vector<std::string> times;
    bool isShowMarquee = false;

    // The fight countdown.
    Engine::Ref<Engine::SceneObject> TimeOut;
    Engine::Ref<ParticleSystemBase> doudou;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void TweenBack(float scale, float duration);
    void Turn(Engine::SceneObject* sender, float degrees);
    void After(float seconds, void (TopRightButtons::*method)());
    void CallHotFix(const char* method);
    // Registers a node owned by this corner and keeps it, so that destroying the corner removes
    // only the keys it still holds.
    void Register(std::shared_ptr<RedDot::ZRedDot> node);
    void Click(const Engine::Ref<Engine::SceneObject>& button, void (TopRightButtons::*method)());
    void OpenNpcService(std::int32_t npcId);
    void HourCheck();
    void BossCountdown();

    std::vector<std::shared_ptr<RedDot::ZRedDot>> m_nodes;
    // Real time of the last boss-countdown step, so the 60 s wait is real seconds.
    double m_lastCountdownStep = -1;

    static const Engine::ClassInfo<TopRightButtons> s_class;
};
