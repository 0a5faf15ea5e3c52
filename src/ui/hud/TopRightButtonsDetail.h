/*
 * Gathers the includes, constants and inline helpers that the corner's two source files share. The
 * helpers are thin layers: Switch gates a tap and posts a message on refusal, OpenWindow and
 * OpenViaMain open windows through the one UIManager, and ChildOf, ActiveSelf and SetButtonSprite
 * reach into scene objects with their null tests built in. NoticeSprite and Split turn plain data
 * into something the callers can index. The functions are inline or templates, so both source
 * files can include their definitions without clashing at link time.
 */
#pragma once

// Small helpers shared by the top-right corner's source files.

#include <string>
#include <vector>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/UIAllPlayActivity.h"
#include "activity/hub/UILobbyActivity.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/hub/ZRedDotAllPlayActivityReminder.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/UINewLottery.h"
#include "activity/lottery/UIPray.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/lottery/ZRedDotLotteryReminders.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/UIActivityMall.h"
#include "activity/operate/UIMergeActivity.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "activity/operate/ZRedDotOpenServerReminders.h"
#include "activity/operate/ZRedDotOperateReminders.h"
#include "boss/HuntBossMgr.h"
#include "boss/OpenServerBossMgr.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "boss/ZRedDotBossReminders.h"
#include "config/NpcDefManager.h"
#include "config/tables/Bosses.h"
#include "core/AppEntry.h"
#include "core/SystemControlManager.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "core/hotfix/HotFixManager.h"
#include "equip/forge/UIForge.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/basuit/BaEquipRoadMgr.h"
#include "growth/basuit/UIbaEquipRoad.h"
#include "growth/dragon/UIGodDragon.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/UIMoHun.h"
#include "growth/hero/UIHero.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/magic/UIMagicJiaActive.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/refine/UIShenLianPanel.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/samsara/UISamsara.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "instance/UIEndlessPurgatory.h"
#include "items/store/ItemManager.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/UIOnePay.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "pay/ZRedDotPayReminders.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "pvp/NewShaBaKeTime.h"
#include "pvp/UIArena.h"
#include "pvp/UIChallengeResult.h"
#include "pvp/UINewShaBaKe.h"
#include "pvp/ZRedDotPvpReminders.h"
#include "rank/UIRankingList.h"
#include "shop/UIMall.h"
#include "social/MailManager.h"
#include "social/SMSManager.h"
#include "social/UISocial.h"
#include "social/ZRedDotSocialReminders.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/UIEliteChallenge.h"
#include "tasks/ZRedDotTaskReminders.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UIMarquee.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"
#include "ui/widgets/SpriteArray.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"

namespace TopRightDetail {

using RedDot::ZRedDotEnum;
using UICommon::UICommonMethod;

// Text id, not a state: Switch posts it when a feature is closed, and DownloadPrice posts it as
// one of its two answers.
constexpr int kSwitchOff = 70426;
constexpr std::int32_t kDaBaoNpc = 100355;
constexpr std::int32_t kMoYuNpc = 109527;
// Goes into NpcManager's _noNpcType together with an NPC's definition before the service window is
// opened.
constexpr std::int32_t kNpcServiceType = 36;
// Seconds between two boss refreshes. BossCountdown loads it into delayTime and HourCheck counts
// it down.
constexpr float kBossRefresh = 60;

// Every key the corner registers; all are removed when it goes.
constexpr ZRedDotEnum kOwnKeys[] = {
    ZRedDotEnum::EliteChallenge,
    ZRedDotEnum::ActivityMall,
    ZRedDotEnum::GodDragon,
    ZRedDotEnum::VIPCard,
    ZRedDotEnum::ShaBaKe,
    ZRedDotEnum::Samsara,
    ZRedDotEnum::MoHunSys,
    ZRedDotEnum::RewardActivityReminder,
    ZRedDotEnum::AllPlayActivity,
    ZRedDotEnum::WorldBoss,
    ZRedDotEnum::RechargeVipReward,
    ZRedDotEnum::RechargeDailyPay,
    ZRedDotEnum::PrayReminder,
    ZRedDotEnum::ShenLian,
    ZRedDotEnum::MainMail,
    ZRedDotEnum::MainFriend,
    ZRedDotEnum::OpenServerActivityReminder,
    ZRedDotEnum::OpenServerBiPinReminder,
    ZRedDotEnum::TimeLimitActivity,
};

// Takes a language id, not a text: the id is looked up here and the resulting string travels with
// the NewMessage event.
inline void Post(int textId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(textId));
}

// A server switch: off, the tap says so and does nothing else.
inline bool Switch(bool open) {
    // The value is handed back unchanged, so a caller can gate and report in one condition. Code
    // that must stay silent when the feature is closed asks SystemControlManager directly instead,
    // as OnClickHuanBing does.
    if (!open)
        Post(kSwitchOff);
    return open;
}

using WidgetSet::Show;

// Reads the object's own flag, not whether its parents are on. A reference whose object is gone
// counts as inactive, so a caller that must tell "hidden" from "gone" has to test the reference as
// well.
inline bool ActiveSelf(const Engine::Ref<Engine::SceneObject>& o) {
    const Engine::SceneObject* obj = o.Get();
    return obj && obj->active();
}

// Null in, null out: a missing parent and a path that matches nothing both give null, so callers
// can chain it and test just the result.
inline Engine::SceneObject* ChildOf(Engine::SceneObject* parent, const char* path) {
    if (!parent)
        return nullptr;
    Engine::Transform* found = parent->transform()->Find(path);
    return found ? found->sceneObject() : nullptr;
}

inline UIManager& Windows() {
    return UIManager::instance();
}

// The result can be null as far as the callers are concerned: those that go on to use the window,
// such as OnclickVipCard, test it first.
template <class W>
W* OpenWindow(ePanelShowStyle style = ePanelShowStyle::Nomal) {
    return Windows().OpenUI<W>(style, EUICameraType::Normal);
}

// Names UIMain as the second window type of the call, where OpenWindow names just the window
// itself.
template <class W>
W* OpenViaMain() {
    return Windows().Open<W, UIMain>(false, false, ePanelShowStyle::Nomal);
}

// Path-finding is ended before the character is halted, so the thing that steers is off by the
// time Stop is called. Both the character and its controller may be absent, for instance between
// scenes, and then just the path-finding is stopped.
inline void StopPlayer() {
    AutoRealize::instance().StopFindWay();
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* role = own->m_control.Get())
            role->Stop();
}

inline std::int64_t RoleId() {
    return GameHelpers::playerInfo().m_ID;
}

// Plays the opening sound itself, so callers such as SCOnClick don't play it too. The server
// switch is not tested here; each caller does that before calling.
inline void OpenFirstPay() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIFirstPay>();
    // The literals are wrapped in std::string so that the event carries strings and not character
    // pointers.
    TrackEM::instance().OnEvent(TrackEventEnum::FirstPay, std::string("首充"), std::string("PayMainUIBtn"),
                                RoleId());
}

// The activity notice's picture, by activity id; -1 for ids without one.
inline int NoticeSprite(std::int32_t id) {
    // The result is an index into the sprite array that SetStr reads, and the order is not that of
    // the ids: 9 gives 2 while 10 gives 1. A new id needs a case here and a picture at the same
    // index. SetStr checks the index against the array's size, and -1 fails that check and leads
    // to the default picture.
    switch (id) {
        case 8:
            return 0;
        case 9:
            return 2;
        case 10:
            return 1;
        case 22:
            return 3;
        case 27:
            return 4;
        case 29:
            return 5;
        case 30:
            return 6;
        case 39:
            return 7;
        case 50:
            return 8;
        case 51:
            return 9;
        case 52:
            return 10;
        default:
            return -1;
    }
}

inline void SetButtonSprite(Engine::UI::Sprite* sprite, const std::string& name) {
    if (!sprite)
        return;
    UICommonMethod::SetSprite(sprite, name);
    // The button on the parent holds a sprite name of its own for its normal state. It gets the
    // same name, so that the picture and the button stay in step. A sprite without a parent, or
    // with a parent that has no button, is just repainted.
    if (Engine::Transform* parent = sprite->transform()->parent())
        if (auto* button = parent->sceneObject()->GetComponent<Engine::UI::Button>())
            button->set_normalSprite(name);
}

// Empty parts are kept and the result has at least one element, so front() is valid even for an
// empty text. "10;14" gives "10" and "14"; "10;" gives "10" and an empty string.
inline std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(sep, at);
        // The last part has no separator after it, so npos is passed on as the length and substr
        // runs to the end. Subtracting at from npos would work by accident of size alone.
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            break;
        // Steps over the separator. When it was the last character, at equals the text's length,
        // which find and substr both accept, and the next round adds the empty last part.
        at = next + 1;
    }
    return parts;
}

}  // namespace TopRightDetail
