#pragma once

#include <vector>

// The walk's manifest: every layout of data/UI (and data/UI/UIPrefab), with the road a player takes
// to it. The windows a player opens from the main view are walked (WalkRunTest.cpp), each tab of
// them with the page it must show; every other layout is named with what shows it or the road still
// to walk. The faults the walk finds and that are not mended yet are its to-mend list
// (WalkToMend.h).
namespace walk {

// A tab of a window: what is tapped, below the window's layout root, and the page it shows there
// (empty: it refills the page it shares); `opens`, a tab that opens another walked window in its
// place (the last of its window's tabs), or kChosen for the tab chosen as the window opens, which
// takes no tap.
inline constexpr const char* kChosen = "(chosen)";
struct Tab {
    const char* tap;
    const char* page;
    const char* opens = "";
};

// A window opened from the main view: the walk's group (the windows one client run opens in turn),
// its layout's root, the HUD widget tapped (under the UI root's anchors), its close button and its
// tabs.
struct Window {
    const char* group;
    const char* layout;
    const char* hud;
    const char* close;
    std::vector<Tab> tabs;
    const char* file = nullptr;  // below data/UI, when not the layout's name
};

// A layout the walk does not open from the main view, by its file below data/UI, and what shows it:
// "hud:" a part of the main view, "world:" drawn over the world's units, "login:" the login scene,
// "review:" review mode's layouts, "page:" a page of a walked window, "to walk:" the road still to
// walk.
struct Named {
    const char* file;
    const char* road;
};

// A fault the walk finds that is not mended yet: the layout, the page it is found on first (the tab
// tapped; empty: the page it opens on), the rule, the widget, and the screens it is found at
// ("both", "1280x720", "2340x1080", or kUnsteady: found in some runs only).
inline constexpr const char* kUnsteady = "unsteady";
struct ToMend {
    const char* layout;
    const char* page;
    const char* rule;
    const char* widget;
    const char* screens;
};

inline const std::vector<Window> kWindows = {
    {"A", "UIMainCharacter", "Anchor(Bottom)/BottomBtn/GameObject/RoleButton", "Right/Close", {{"Right/Tabs/Scroll/Attribute", "Right/Attribute"}, {"Right/Tabs/Scroll/Title", "Right/CurrentTitle(Clone)"}, {"Right/Tabs/Scroll/Rebirth", "Right/RebirthPanel(Clone)"}, {"Right/Tabs/Scroll/Skill", "Right/SkillPanel"}, {"Right/Tabs/Scroll/TianFu", "Right/UITianFu(Clone)"}, {"Right/Tabs/Scroll/BaEquip", "Right/BaEquipPanel(Clone)"}, {"Right/BaEquipPanel(Clone)/Tabs/1", ""}, {"Right/BaEquipPanel(Clone)/Tabs/2", ""}, {"Right/Tabs/Scroll/Fashion", "Right/FashionPanel(Clone)"}}},
    {"A", "UIBagPanel", "Anchor(Bottom)/BottomBtn/GameObject/BagButton", "Top/Close", {{"PackagePanel/Tabs/All", ""}, {"PackagePanel/Tabs/Equip", ""}, {"PackagePanel/Tabs/Material", ""}}},
    {"A", "UIArtifact", "Anchor(Bottom)/BottomBtn/GameObject/ShenQiButton", "Content/Close", {{"Content/Tabs/Tab0", "Content/Refine"}, {"Content/Tabs/Tab1", "Content/Equip"}, {"Content/Tabs/Tab2", "Content/Smelt"}, {"Content/Tabs/Tab3", "Content/Compose"}, {"Content/Compose/Tabs/Tab0", ""}, {"Content/Compose/Tabs/Tab1", ""}, {"Content/Compose/Tabs/Tab2", ""}, {"Content/Compose/Tabs/Tab3", ""}, {"Content/Compose/Tabs/Tab4", ""}, {"Content/Compose/Tabs/Tab5", ""}, {"Content/Compose/Tabs/Tab6", ""}, {"Content/Compose/Tabs/Tab7", ""}}},
    {"B", "UIFightSoul", "Anchor(Bottom)/BottomBtn/GameObject/FightSoul", "Content/Close", {{"Content/Tabs/Tab0", "Content/Hunt"}, {"Content/Tabs/Tab1", "Content/Add"}, {"Content/Tabs/Tab2", "Content/Feed"}, {"Content/Tabs/Tab3", "Content/Compose"}, {"Content/Compose/Tabs/Tab0", ""}, {"Content/Compose/Tabs/Tab1", ""}, {"Content/Compose/Tabs/Tab2", ""}, {"Content/Compose/Tabs/Tab3", ""}, {"Content/Compose/Tabs/Tab4", ""}, {"Content/Compose/Tabs/Tab5", ""}, {"Content/Compose/Tabs/Tab6", ""}, {"Content/Compose/Tabs/Tab7", ""}}},
    {"B", "UIEquipCompose", "Anchor(Bottom)/BottomBtn/GameObject/CompouseBtn", "Content/PanelFrame/BtnClose", {{"Content/TabList/Tab", ""}}},
    {"B", "UIForge", "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton", "Forge/PanelFrame/BtnClose", {{"Forge/Tabs/Intensify", "Forge/IntensifyPanel"}, {"Forge/Tabs/GodCast", "Forge/UIGodCast(Clone)"}, {"Forge/Tabs/MagicWu", "Forge/MagicWeapon(Clone)"}, {"Forge/MagicWeapon(Clone)/Tabs/Bing", ""}, {"Forge/MagicWeapon(Clone)/Tabs/Jia", ""}, {"Forge/Tabs/TurnIntoGold", "Forge/UITurnIntoGold(Clone)"}, {"Forge/Tabs/FourInages", "Forge/UIFourInages(Clone)"}, {"Forge/Tabs/Rune", "Forge/RuneControl"}, {"Forge/Tabs/Smriti", "Forge/UIEquipSmriti(Clone)"}}},
    {"B", "UIGuild", "Anchor(Bottom)/BottomBtn/GameObject/LeagueButton", "Close", {{"Find/Tabs/All", ""}, {"Find/Tabs/Recommend", ""}, {"Find/Tabs/Search", ""}}},
    {"C", "UICimelia", "Anchor(Bottom)/BottomBtn/GameObject/TreasureButton", "PanelFrame/BtnClose", {}},
    {"C", "UIWing", "Anchor(Bottom)/BottomBtn/GameObject/Wing", "Close", {{"Tab1", "Wing"}, {"Tab2", "WingCloth"}}},
    {"C", "UIEquipHandbook", "Anchor(Bottom)/BottomBtn/GameObject/AchievementBtn", "Content/PanelFrame/BtnClose", {}},
    {"C", "UISpecialRing", "Anchor(Bottom)/BottomBtn/GameObject/SpecialRingBtn", "PanelFrame/BtnClose", {}},
    {"C", "UISocial", "Anchor(Bottom)/BottomBtn/GameObject/SocialButton", "Frame/BtnClose", {{"Tabs/MailTab", "Mail"}, {"Tabs/FriendTab", "Friend"}}},
    {"C", "UIAuctionHouse", "Anchor(Bottom)/BottomBtn/Auction", "Close", {{"Tabs/Browse", "Browse"}, {"Tabs/Shelf", "Shelf"}, {"Tabs/Consignment", "Consignment"}}},
    {"D", "UIVipPrepaid", "Anchor(TopLeft)/HeadInfo/VipBtn", "Frame/BtnClose", {{"Tabs/Vip", "Privilege"}, {"Tabs/Pay", "Prepaid"}, {"Tabs/Card", "VipCard"}}},
    {"D", "UIStrong", "Anchor(TopLeft)/HeadInfo/Strong", "Close", {}},
    {"D", "UIOpenServerActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/SaleBag", "PanelFrame/BtnClose", {{"LeftTab/LeftList/Grid/LeftButton", ""}}},
    {"D", "UIOpenServerBiPinActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/QuanFu", "PanelFrame/BtnClose", {{"LeftTab/LeftList/Grid/LeftButton", ""}}},
    {"D", "UINewShaBaKe", "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe", "Close", {{"Tabs/Tab1", "ShaCheng"}, {"Tabs/Tab2", "Suit"}}},
    {"D", "UIRewardActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward", "Close", {{"Tabs/Tab1", "", kChosen}, {"Tabs/Tab2", ""}, {"Tabs/Tab4", "", "UIOpenServerActivity"}}},
    {"E", "UIQifu", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Pray", "Close", {}},
    {"E", "UILottery", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Lottery", "PanelFrame/BtnClose", {{"Tabs/Lottery", ""}, {"Tabs/Inventory", ""}, {"Tabs/CreditShop", ""}}},
    {"E", "UISamsara", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara", "Close", {{"Tab1", ""}, {"Tab2", ""}, {"Tab3", ""}, {"Tab4", ""}, {"Tab5", ""}}},
    {"E", "UIMoHun", "Anchor(TopRight)/TopRightButtons/Panel/Grid/MoHun", "Close", {{"Tabs/Bag", "Bag"}, {"Tabs/LianMo", "Pages/lianmoPanel(Clone)"}, {"Tabs/MoYu", "Pages/moYuPanel(Clone)"}, {"Tabs/MoPan", "Pages/moPanPanel(Clone)"}}},
    {"F", "UIEliteChallenge", "Anchor(TopRight)/TopRightButtons/Panel/Grid/EliteTask", "PanelFrame/BtnClose", {}},
    {"F", "UITimeLimitActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit", "BtnClose", {{"Tabs/Grid/Tab9001", "Pages/DanChongRewardActivityPanel"}, {"Tabs/Grid/Tab9003", "Pages/FirstPayGroupBuy"}, {"Tabs/Grid/Tab9004", "Pages/XSLeichong"}, {"Tabs/Grid/Tab9005", "Pages/DaBiaoPrizePanel"}, {"Pages/DaBiaoPrizePanel/Tab1", ""}, {"Pages/DaBiaoPrizePanel/Tab2", ""}, {"Tabs/Grid/Tab9006", "Pages/QuDaoLeiChongPanel"}, {"Tabs/Grid/Tab9007", "Pages/QuDaoChongPaiPanel"}, {"Tabs/Grid/Tab9010", "Pages/GoldDrawActivityPanel"}}},
    {"F", "UIGodDragon", "Anchor(TopRight)/TopRightButtons/Panel/Grid/GodDragon", "PanelFrame/BtnClose", {}},
    {"F", "UIMergeActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Merge", "PanelFrame/BtnClose", {{"Tabs/Luck", ""}, {"Tabs/WarSoul", ""}, {"Tabs/Cost", ""}, {"Tabs/Discount", ""}, {"Tabs/Rebate", ""}}},
    {"G", "UIOnePay", "Anchor(TopRight)/TopRightButtons/Panel/Grid/OnePay", "Content/Close", {}},
    {"G", "UIMagicJiaActive", "Anchor(TopRight)/TopRightButtons/Panel/Grid/MagicJia", "PanelFrame/BtnClose", {}},
    {"G", "UINpcFunc", "Anchor(TopRight)/TopRightButtons/Panel/Grid/DaBao", "Text/Close", {{"Text/Toggles/0", ""}}},
    {"G", "UIAllPlayActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/DailyGoals", "PanelFrame/BtnClose", {}},
    {"G", "UILobbyActivity", "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityLobby", "PanelFrame/BtnClose", {}},
    {"G", "UIWorldBoss", "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss", "PanelFrame/BtnClose", {{"LeftTabs/TabList/Grid/WorldBossButton", ""}, {"LeftTabs/TabList/Grid/GuildBossButton", ""}, {"LeftTabs/TabList/Grid/LeaderBossButton", ""}, {"LeftTabs/TabList/Grid/PersonBossButton", ""}, {"LeftTabs/TabList/Grid/VIPBossButton", ""}, {"LeftTabs/TabList/Grid/BTMonsterButton", ""}, {"LeftTabs/TabList/Grid/AncientBossButton", ""}, {"LeftTabs/TabList/Grid/CanBeatBossButton", ""}, {"LeftTabs/TabList/Grid/TianFuBossButton", ""}, {"LeftTabs/TabList/Grid/SYBossButton", ""}}},
    {"H", "UIRankingList", "Anchor(TopRight)/TopRightButtons/Settings/Rank", "Frame/BtnClose", {{"Tabs/Tab1", "", kChosen}, {"Tabs/Tab2", ""}, {"Tabs/Tab3", ""}, {"Tabs/Tab4", ""}, {"Tabs/Tab5", ""}, {"Tabs/Tab6", ""}, {"Tabs/Tab7", ""}, {"Tabs/Tab8", ""}, {"Tabs/Tab9", ""}, {"Tabs/Tab10", ""}}},
    {"H", "UISystem", "Anchor(TopRight)/TopRightButtons/Settings/SettingButton", "Close", {{"Tabs/Base", "Pages/Base"}, {"Tabs/Auto", "Pages/Auto"}, {"Tabs/Push", "Pages/Push"}, {"Tabs/Other", "Pages/Other"}, {"Tabs/Skill", "Pages/Skill"}}},
    {"H", "UIMap", "Anchor(TopRight)/Map/Map", "Close", {}},
};

inline const std::vector<Named> kNamed = {
    // Layouts the walk does not open from the main view: what shows them, or the road still to walk.
    {"DropItem", "world: the name over an item dropped on the ground, drawn with the world (LayoutRoadTest)"},
    {"FightingChange", "hud: the combat-power change notice the main view floats after a gain (LayoutRoadTest)"},
    {"HoldOn", "hud: the wait mark shown while a request is answered, no text of its own"},
    {"Loading", "login: the loading screen between scenes, shown on every map change (MapChangeRoadTest)"},
    {"MainCharacterBind", "world: the player's head bar, drawn over the unit"},
    {"MonsterBind", "world: a monster's head bar, drawn over the unit"},
    {"NPCBind", "world: an NPC's head name, drawn over the unit"},
    {"OtherPlayerBind", "world: another player's head bar, drawn over the unit"},
    {"Marquee", "hud: the scrolling server notice, floats over the main view on a server push"},
    {"MarqueeDaLaBa", "hud: the loudspeaker notice, floats over the main view on a server push"},
    {"MarqueeOther", "hud: the other notices' marquee, floats over the main view on a server push"},
    {"MinMap", "hud: the minimap in the main view's top right (LayoutRoadTest)"},
    {"SkillButton", "hud: a skill button of the main view's skill bar (SkillBarRunTest)"},
    {"UIMain", "hud: the main view itself, judged in play by LayoutRoadTest at both screens"},
    {"UIMessage", "hud: the floating message layer over everything, shown on a notice"},
    {"UIPopup", "hud: the pop-up layer the main view keeps open under its dialogs"},
    {"UIRoot", "hud: the UI root and its anchors, holding every window"},
    {"UIMessageNode", "hud: one line of the floating message layer"},
    {"UImessagePopup", "to walk: a server message's pop-up, pushed by the server (a push control)"},
    {"UIRecentServer", "login: the login scene's first window, walked by LayoutRoadTest at both screens"},
    {"UIRecentServer_1", "review: the login window of review mode (the server list's review flag)"},
    {"UIChoiceRole", "login: role choice, shown after login (AutoReLoginTest, ServerChoiceRoadTest)"},
    {"UIChoiceRole_1", "review: role choice of review mode (the server list's review flag)"},
    {"UIChoiceServer", "login: the server list, tapped from the login window's server name"},
    {"UICreateRole", "login: role creation, shown to an account with no role"},
    {"UILogin", "login: the account login of the native channel"},
    {"UILoginWithNative", "login: the native channel's login"},
    {"UIRegister", "login: account registration, from the native login"},
    {"UISDKReLogin", "login: the channel's log-in-again dialog, after the channel drops the session"},
    {"UIDownload", "login: the hot-update download before login (hotfix tests)"},
    {"UINotice", "login: the announcement the server list points to, before login"},
    {"UIMain_1", "review: the main view of review mode"},
    {"UIBag_1", "review: the bag of review mode"},
    {"UIForge_1", "review: the forge of review mode"},
    {"UIMainCharacter_1", "review: the character window of review mode"},
    {"UIPrefab/CurrentTitle", "page: UIMainCharacter's 称号 tab"},
    {"UIPrefab/BaEquipPanel", "page: UIMainCharacter's 霸装 tab"},
    {"UIPrefab/FashionPanel", "page: UIMainCharacter's 时装 tab"},
    {"UIPrefab/RebirthPanel", "page: UIMainCharacter's 转生 tab (the tab shows no page yet: to-mend)"},
    {"UIPrefab/UITianFu", "page: UIMainCharacter's 天赋 tab (the tab shows no page yet: to-mend)"},
    {"UIPrefab/MagicWeapon", "page: UIForge's 幻武 tab"},
    {"UIPrefab/UIGodCast", "page: UIForge's 神铸 tab"},
    {"UIPrefab/UIRuneControl", "page: UIForge's 符文 tab"},
    {"UIPrefab/UIEquipSmriti", "page: UIForge's 星忆 tab"},
    {"UIPrefab/UITurnIntoGold", "page: UIForge's 鎏金 tab (the tab shows no page yet: to-mend)"},
    {"UIPrefab/UIFourInages", "page: UIForge's 四象 tab (the tab shows no page yet: to-mend)"},
    {"UIPrefab/UIGemInlay", "to walk: the gem inlay page, opened from the forge's gem entry at a level that opens it"},
    {"UIPrefab/UIGemCompound", "to walk: the gem compound page, opened from the gem inlay page"},
    {"UIPrefab/lianmoPanel", "page: UIMoHun's 炼魔 tab"},
    {"UIPrefab/moYuPanel", "page: UIMoHun's 魔域 tab"},
    {"UIPrefab/moPanPanel", "page: UIMoHun's 魔盘 tab"},
    {"UIPrefab/SamsaraJinJie", "page: UISamsara's tabs (the tabs show no page of their own yet: to-mend)"},
    {"UIPrefab/SamsaraLunHuiBoss", "page: UISamsara's 轮回首领 tab"},
    {"UIPrefab/SamsaraMJ", "page: UISamsara's 秘境 tab"},
    {"UIPrefab/samsaraEquipPanel", "page: UISamsara's 装备 tab"},
    {"UIPrefab/UILeaderBoss", "page: UIWorldBoss's 首领 tab"},
    {"UIPrefab/UISYBoss", "page: UIWorldBoss's 神域 tab"},
    {"UIPrefab/UITianFuBoss", "page: UIWorldBoss's 天赋首领 tab"},
    {"UIActivityMall", "to walk: the activity shop, from the daily hall's shop entry"},
    {"UIArena", "to walk: the arena, from the daily hall's arena entry (ArenaRoadTest)"},
    {"UIBaEquipRoad", "to walk: the 'ba' suit road, from the HUD's BaEquipRoad once its function opens (level)"},
    {"UIBossHome", "to walk: the boss home, from the world-boss window's VIP boss tab (BossHomeRoadTest)"},
    {"UIBraveTrailNpc", "to walk: the brave trail's NPC dialog, from its NPC in the world"},
    {"UIBraveTrails", "to walk: the brave trails, from its NPC's dialog"},
    {"UIButtonList", "to walk: the button list a tap on another player opens (add-player control)"},
    {"UICarriage", "to walk: the escort's carriage panel, in an escort (carriage control, EscortRoadTest)"},
    {"UIChallengeResult", "to walk: a challenge's result, pushed at a copy's end (CopyRoadTest)"},
    {"UIChangeName", "to walk: the rename dialog, from the character window with a rename card in the bag"},
    {"UIChat", "to walk: the chat window, from the HUD's small chat (ChatRoadTest)"},
    {"UIChatMin", "hud: the small chat in the main view's top left"},
    {"UICommonGainReward", "to walk: the reward gained pop-up, after a claim (OpenServerRoadTest)"},
    {"UICommonHint", "to walk: the common hint dialog, over the window that asks (a bag item's sale)"},
    {"UICommonIntroduce", "to walk: a window's rule text, from its rule button"},
    {"UICommonPop", "to walk: the common confirm pop-up, over the window that asks"},
    {"UICopyInterFace", "to walk: the copy's own panel, inside a copy (NpcCopyRoadTest)"},
    {"UIDaLaBa", "to walk: the loudspeaker's input, from the chat's loudspeaker button"},
    {"UIDailyPay", "to walk: the daily recharge, from the recharge window's daily entry"},
    {"UIDailyTaskAccept", "to walk: the daily task offer, from the task NPC (TaskChainRoadTest)"},
    {"UIDailyTaskFinish", "to walk: the daily task's end, after its last step (TaskChainRoadTest)"},
    {"UIEliteChallengeAccept", "to walk: the elite task's accept dialog, from the elite task window's task"},
    {"UIEndlessPurgatory", "to walk: the endless purgatory, from the daily hall's entry"},
    {"UIEquipmentTips", "to walk: an equipment's tips, from a tap on an equipped item (ItemTipsUseRunTest)"},
    {"UIExpBall", "to walk: the experience ball, from the HUD once one is held"},
    {"UIFeastRewardChoose", "to walk: the feast reward choice, in the guild feast"},
    {"UIFirstPay", "to walk: the first recharge, from the HUD's first-recharge entry before any pay"},
    {"UIGoodsTips", "to walk: an item's tips, from a tap on a bag cell (ItemTipsUseRunTest)"},
    {"UIGuide", "to walk: the guide's hand over the HUD, on a new role's first task (GuideOverRoadTest)"},
    {"UIGuideGoal", "to walk: the guide's goal panel, on a function opening (GuideAchieveRoadTest)"},
    {"UIGuildBossInfo", "to walk: the guild boss panel, in the guild boss map"},
    {"UIGuildPVPInfo", "to walk: the guild fight panel, in the guild fight map"},
    {"UIHero", "to walk: the hero window, from the HUD's hero button once a hero is held (HeroCombatRoadTest)"},
    {"UILotteryAward", "to walk: the lottery's award, after a draw (LotteryRoadTest)"},
    {"UIMall", "to walk: the shop mall, from the recharge window's mall entry (ShopRoadTest)"},
    {"UINPCTalk", "to walk: an NPC's talk, from a tap on an NPC (NpcCopyRoadTest)"},
    {"UINewSabacWorship", "to walk: the castle's worship, from the castle-war window"},
    {"UIOnhookReward", "to walk: the on-hook reward, on logging in after time away"},
    {"UIPackage", "to walk: the item chooser a window opens to pick from the bag"},
    {"UIPlayerInfo", "to walk: another player's view, from a ranking row (FilledWindowsRunTest)"},
    {"UIPurgatoryFail", "to walk: the purgatory's failure, at its end"},
    {"UIPurgatorySuccess", "to walk: the purgatory's success, at its end"},
    {"UIQuickBuy", "to walk: the quick buy, from a missing material's get button (QuickBuyRoadTest)"},
    {"UIQuickItem", "to walk: the quick-use item pop-up, when a better item enters the bag"},
    {"UIResolveShop", "to walk: the resolve shop, from the bag's resolve button"},
    {"UIReviveHint", "to walk: the revive dialog, on the player's death (hurt control)"},
    {"UIRuleTips", "to walk: a window's rule tips, from its rule button"},
    {"UIRuneStone", "to walk: the rune stone bag, from the forge's rune page"},
    {"UIShenLian", "to walk: the refining window of the HUD's ShenLian button (it opens under another path)"},
    {"UIShop", "to walk: the NPC shop, from the shop NPC's talk (ShopRoadTest)"},
    {"UIShopSell", "to walk: the sell page, from the shop's sell tab"},
    {"UISkill", "to walk: the skill window, from the character window's skill page"},
    {"UISpecialLotteryPanel", "to walk: the special lottery, from the time-limited activity's gold draw"},
    {"UITaskEquipButtonList", "to walk: the task equipment choice, on a task that rewards a choice"},
    {"UITeam", "to walk: the team window, from the HUD's team tab (TeamPanelRoadTest)"},
    {"UITips", "to walk: a plain tips pop-up, over the window that asks"},
    {"UITitle", "to walk: the new title tip, on a title gained (TitleWearRunTest)"},
    {"UITransResult", "to walk: the transfer result, after a transfer"},
    {"UIWareHouse", "to walk: the warehouse, from the bag's warehouse button (LayoutRoadTest)"},
    {"UIYuGaoSystem", "to walk: the function forecast, from the HUD's forecast (FilledWindowsRunTest)"},
    {"WingGoodsTips", "to walk: a wing item's tips, from the wing window's item"},
};

}  // namespace walk

#include "WalkToMend.h"
