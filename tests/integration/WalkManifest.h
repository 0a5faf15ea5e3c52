#pragma once

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The walk's manifest: every layout of data/UI (and data/UI/UIPrefab), with the road a player takes
// to it. The windows a player opens from the main view are walked (WalkRunTest.cpp), each tab of
// them with the page it must show; those play opens are walked in their state ("walked:",
// WalkStatesRunTest.cpp); every other layout is named with what shows it or the road still to
// walk. The faults the walk finds and that are not mended yet are its to-mend list (WalkToMend.h).
namespace walk {

// A tab of a window: what is tapped, below the window's layout root (a name ending in [N]: the N-th
// of the copies of that name, as the input script counts them), and the page it shows there
// (empty: it refills the page it shares); `opens`, a tab that opens another walked window in its
// place (the last of its window's tabs), or kChosen for the tab chosen as the window opens, which
// takes no tap. `locked`: the tab is meant to be locked where the main-view walk stands (level 1,
// the server's first day): its tap shows this hint and leaves the page before it shown. `typed`:
// "FIELD TEXT", a field below the window's root tapped and the text typed into it before the tab's
// tap (a search tab searches for what was typed). `then`: a dialog the tab's tap opens (its close,
// under the UI root's anchors), closed before the page is taken (a buy button's quick buy).
// `settles`: what the tap brings once the server's answer and the show after it are over (a draw's
// result), below the root; the page is taken as it shows, as the player sees it when it stops moving.
// `marked`: what a tab writes on itself while it is locked (the level that opens it, under its name):
// where the walk finds it locked it is drawn on the tab, where it is open it is gone.
// `drag`: "PATH DX DY", a finger slid from PATH (below the root) before the tap, as a player
// scrolls a list to reach an entry below its fold.
inline constexpr const char* kChosen = "(chosen)";
struct Tab {
    const char* tap;
    const char* page;
    const char* opens = "";
    const char* locked = "";
    const char* typed = "";
    const char* then = "";
    const char* settles = "";
    const char* marked = "";
    const char* drag = "";
};

// The script's lines a tab's `typed` and `then` add before and after its tap; `root` the
// window's layout root, `anchors` the UI root's anchors.
inline std::string BeforeTheTap(const Tab& t, const std::string& root) {
    const std::string drag = *t.drag ? "drag " + root + t.drag + "\nwait 1.5\n" : "";
    const std::string typed = t.typed;
    if (typed.empty())
        return drag;
    const std::size_t blank = typed.find(' ');
    return drag + "tap " + root + typed.substr(0, blank) + " 10\nwait 0.5\ntype " + typed.substr(blank + 1) +
           "\nwait 0.5\n";
}
inline std::string AfterTheTap(const Tab& t, const std::string& anchors, const std::string& root = "") {
    // The list slid back to rest, as its layout lays it out, once its entry below the fold is chosen.
    std::string back;
    if (*t.drag && !root.empty()) {
        std::istringstream words(t.drag);
        std::string path;
        float dx = 0, dy = 0;
        words >> path >> dx >> dy;
        back = "drag " + root + path + " " + std::to_string(static_cast<int>(-dx)) + " " +
               std::to_string(static_cast<int>(-dy)) + "\nwait 1.5\n";
    }
    const std::string then = t.then;
    if (then.empty())
        return back;
    return "waitfor " + anchors + then + " 20\nwait 1\ntap " + anchors + then + " 10\nwaitgone " + anchors +
           then + " 10\nwait 0.5\n" + back;
}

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
// "review:" review mode's layouts, "page:" a page of a walked window, "walked:" a window or dialog
// a tap in another window opens (WalkFromWindowsRunTest.cpp) or walked in the state play opens it in
// (WalkStatesRunTest.cpp), "to walk:" the road still to walk.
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
    {"A",
     "UIMainCharacter",
     "Anchor(Bottom)/BottomBtn/GameObject/RoleButton",
     "Right/Close",
     {{"Right/Tabs/Scroll/Attribute", "Right/Attribute"},
      // A new role has gained no title: the one group, those still to gain, opens with the tab
      // (those gained open with a title worn, in play).
      {"Right/Tabs/Scroll/Title", "Right/CurrentTitle(Clone)"},
      {"Right/Tabs/Scroll/Rebirth", "Right/RebirthPanel(Clone)", "", "60级开启", "", "", "", "60级开启"},
      {"Right/Tabs/Scroll/Skill", "Right/SkillPanel"},
      {"Right/SkillTab/Passive", "", "", "20级开启", "", "", "", "20级开启"},
      {"Right/SkillTab/Active", ""},
      {"Right/Tabs/Scroll/TianFu", "Right/UITianFu(Clone)", "", "50级开启", "", "", "", "50级开启"},
      {"Right/Tabs/Scroll/BaEquip", "Right/BaEquipPanel(Clone)"},
      {"Right/BaEquipPanel(Clone)/Tabs/1", ""},
      {"Right/BaEquipPanel(Clone)/Tabs/2", ""},
      {"Right/Tabs/Scroll/Fashion", "Right/FashionPanel(Clone)"},
      {"Right/FashionTab2", ""},
      {"Right/FashionTab1", ""},
      {"Right/FashionPanel(Clone)/Fashion/Parts/2", ""},
      {"Right/FashionPanel(Clone)/Fashion/Parts/3", ""},
      {"Right/FashionPanel(Clone)/Fashion/Parts/4", ""},
      {"Right/FashionPanel(Clone)/Fashion/Parts/1", ""},
      {"Right/FashionPanel(Clone)/Fashion/Parts/Attr", ""}}},
    {"A",
     "UIBagPanel",
     "Anchor(Bottom)/BottomBtn/GameObject/BagButton",
     "Top/Close",
     {{"PackagePanel/Tabs/All", ""}, {"PackagePanel/Tabs/Equip", ""}, {"PackagePanel/Tabs/Material", ""}}},
    {"A",
     "UIArtifact",
     "Anchor(Bottom)/BottomBtn/GameObject/ShenQiButton",
     "Content/Close",
     {{"Content/Tabs/Tab0", "Content/Refine"},
      {"Content/Tabs/Tab1", "Content/Equip"},
      {"Content/Tabs/Tab2", "Content/Smelt"},
      {"Content/Tabs/Tab3", "Content/Compose"},
      {"Content/Compose/Tabs/Tab0", ""},
      {"Content/Compose/Tabs/Tab1", ""},
      {"Content/Compose/Tabs/Tab2", ""},
      {"Content/Compose/Tabs/Tab3", ""},
      {"Content/Compose/Tabs/Tab4", ""},
      {"Content/Compose/Tabs/Tab5", ""},
      {"Content/Compose/Tabs/Tab6", ""},
      {"Content/Compose/Tabs/Tab7", ""}}},
    {"B",
     "UIFightSoul",
     "Anchor(Bottom)/BottomBtn/GameObject/FightSoul",
     "Content/Close",
     {{"Content/Tabs/Tab0", "Content/Hunt"},
      {"Content/Tabs/Tab1", "Content/Add"},
      {"Content/Tabs/Tab2", "Content/Feed"},
      {"Content/Tabs/Tab3", "Content/Compose"},
      {"Content/Compose/Tabs/Tab0", ""},
      {"Content/Compose/Tabs/Tab1", ""},
      {"Content/Compose/Tabs/Tab2", ""},
      {"Content/Compose/Tabs/Tab3", ""},
      {"Content/Compose/Tabs/Tab4", ""},
      {"Content/Compose/Tabs/Tab5", ""},
      {"Content/Compose/Tabs/Tab6", ""},
      {"Content/Compose/Tabs/Tab7", ""}}},
    {"B",
     "UIEquipCompose",
     "Anchor(Bottom)/BottomBtn/GameObject/CompouseBtn",
     "Content/PanelFrame/BtnClose",
     {{"Content/TabList/Tab", ""}}},
    {"B",
     "UIForge",
     "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton",
     "Forge/PanelFrame/BtnClose",
     {{"Forge/Tabs/Intensify", "Forge/IntensifyPanel"},
      {"Forge/Tabs/GodCast", "Forge/UIGodCast(Clone)"},
      {"Forge/Tabs/MagicWu", "Forge/MagicWeapon(Clone)"},
      {"Forge/MagicWeapon(Clone)/Tabs/Bing", ""},
      {"Forge/MagicWeapon(Clone)/Tabs/Jia", ""},
      {"Forge/Tabs/TurnIntoGold", "Forge/UITurnIntoGold(Clone)"},
      {"Forge/Tabs/FourInages", "Forge/UIFourInages(Clone)", "", "开服第30天开启四象", "", "", "",
       "开服第30天开启四象"},
      {"Forge/Tabs/Rune", "Forge/RuneControl"},
      // The rune slots: at level 1 only the weapon's is open.
      {"Forge/RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/1", "Forge/RuneControl"},
      {"Forge/RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/2", "Forge/RuneControl", "", "需要20级"},
      {"Forge/RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/3", "Forge/RuneControl", "", "需要30级"},
      {"Forge/RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/4", "Forge/RuneControl", "", "需要40级"},
      {"Forge/Tabs/Smriti", "Forge/UIEquipSmriti(Clone)"},
      {"Forge/Tabs/GemCompound", "Forge/UIGemCompound(Clone)"}}},
    {"B",
     "UIGuild",
     "Anchor(Bottom)/BottomBtn/GameObject/LeagueButton",
     "Close",
     {{"Find/Tabs/All", ""},
      {"Find/Tabs/Recommend", ""},
      // A search finds the guilds of the name typed.
      {"Find/Tabs/Search", "", "", "", "Find/NameInput 龙腾"}}},
    {"C", "UICimelia", "Anchor(Bottom)/BottomBtn/GameObject/TreasureButton", "PanelFrame/BtnClose", {}},
    {"C",
     "UIWing",
     "Anchor(Bottom)/BottomBtn/GameObject/Wing",
     "Close",
     {{"Tab1", "Wing"}, {"Tab2", "WingCloth"}}},
    {"C",
     "UIEquipHandbook",
     "Anchor(Bottom)/BottomBtn/GameObject/AchievementBtn",
     "Content/PanelFrame/BtnClose",
     {{"Content/BtnGrid/achievementbtn", "Content/ChengJiu"},
      {"Content/BtnGrid/xunZhangbtn", "Content/Medal"},
      {"Content/BtnGrid/hunwubtn", "Content/HunWu"},
      {"Content/BtnGrid/taozhuangbtn", "Content/TaoZhuang"},
      // The suit list's buttons are copies of one template: the overview first, then each suit.
      {"Content/TaoZhuang/LeftBtnScrollView/LeftBtnGrid/BtnItem(Clone)[2]", ""},
      {"Content/TaoZhuang/LeftBtnScrollView/LeftBtnGrid/BtnItem(Clone)[3]", ""}}},
    {"C", "UISpecialRing", "Anchor(Bottom)/BottomBtn/GameObject/SpecialRingBtn", "PanelFrame/BtnClose", {}},
    {"C",
     "UISocial",
     "Anchor(Bottom)/BottomBtn/GameObject/SocialButton",
     "Frame/BtnClose",
     {{"Tabs/MailTab", "Mail"},
      {"Tabs/FriendTab", "Friend"},
      {"Friend/Options/Validate", ""},
      {"Friend/Options/Nearby", ""},
      {"Friend/Options/Enemy", ""},
      {"Friend/Options/MyFriend", ""}}},
    {"C",
     "UIAuctionHouse",
     "Anchor(Bottom)/BottomBtn/Auction",
     "Close",
     {{"Tabs/Browse", "Browse"},
      {"Tabs/Shelf", "Shelf"},
      {"Tabs/Consignment", "Consignment"},
      {"Select/Scroll/Grid/Row0", ""}}},
    {"D",
     "UIVipPrepaid",
     "Anchor(TopLeft)/HeadInfo/VipBtn",
     "Frame/BtnClose",
     {{"Tabs/Vip", "Privilege"}, {"Tabs/Pay", "Prepaid"}, {"Tabs/Card", "VipCard"}}},
    {"D",
     "UIStrong",
     "Anchor(TopLeft)/HeadInfo/Strong",
     "Close",
     {{"Tab2", "StrongList", kChosen},
      // The second kind of the list, 日常玩法, refills the same page.
      {"StrongList/headlist/Node(Clone)", ""},
      {"Tab3", "FashionList"},
      {"FashionList/Careers/1", ""},
      // The list's second look, the wing's, shows the wing on its model.
      {"FashionList/Nodes/Grid/Node0(Clone)", ""},
      {"FashionList/Careers/2", ""},
      {"FashionList/Careers/3", ""}}},
    {"D",
     "UIOpenServerActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/SaleBag",
     "PanelFrame/BtnClose",
     // The left list's buttons are the template and its copies, one for each activity.
     {{"LeftTab/LeftList/Grid/LeftButton", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[1]", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[2]", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[3]", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[4]", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[5]", ""},
      {"RightContent/DiscountActivity/Tabs/Tab2", ""},
      {"RightContent/DiscountActivity/Tabs/Tab1", ""}}},
    {"D",
     "UIOpenServerBiPinActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/QuanFu",
     "PanelFrame/BtnClose",
     // 全服比拼's categories are copies of one button the page fills, the chosen one in the other
     // button's sprite: 无尽炼狱, 勋章, 战力 and 等级 after 强化. 战力比拼 has rules of its own.
     {{"LeftTab/LeftList/Grid/LeftButton", ""},
      {"RightContent/AllPk/BtnList/Btn(Clone)[1]", ""},
      {"RightContent/AllPk/BtnList/Btn(Clone)[2]", ""},
      {"RightContent/AllPk/BtnList/Btn(Clone)[3]", ""},
      {"RightContent/AllPk/BtnList/Btn(Clone)[4]", ""},
      {"RightContent/AllPk/BtnList/Btn", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[1]", ""},
      {"RightContent/BiPin/DesBtn", ""},
      {"RightContent/BiPin/Rules/Close", ""},
      {"LeftTab/LeftList/Grid/LeftButton(Clone)[2]", ""}}},
    {"D",
     "UINewShaBaKe",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe",
     "Close",
     {{"Tabs/Tab1", "ShaCheng"}, {"Tabs/Tab2", "Suit"}}},
    {"D",
     "UIRewardActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward",
     "Close",
     // Each tab's activities are the list's template button and its copies, the first chosen.
     {{"Tabs/Tab1", "", kChosen},
      {"List/Grid/Button0(Clone)[1]", ""},
      {"List/Grid/Button0(Clone)[2]", ""},
      {"List/Grid/Button0(Clone)[3]", ""},
      {"List/Grid/Button0(Clone)[4]", ""},
      {"List/Grid/Button0(Clone)[5]", ""},
      {"List/Grid/Button0(Clone)[6]", ""},
      // The growth fund, below the list's fold: the list is slid up to it.
      {"List/Grid/Button0(Clone)[7]", "", "", "", "", "", "", "", "List/Grid/Button0(Clone)[3] 0 300"},
      {"Tabs/Tab2", ""},
      {"List/Grid/Button0(Clone)", ""},
      {"Tabs/Tab4", ""},
      {"Tabs/Tab5", ""}}},
    {"E", "UIQifu", "Anchor(TopRight)/TopRightButtons/Panel/Grid/Pray", "Close", {}},
    {"E",
     "UILottery",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/Lottery",
     "PanelFrame/BtnClose",
     {{"Tabs/Lottery", ""}, {"Tabs/Inventory", ""}, {"Tabs/CreditShop", ""}}},
    {"E",
     "UISamsara",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara",
     "Close",
     {{"Tab1", ""}, {"Tab2", ""}, {"Tab3", ""}, {"Tab4", ""}, {"Tab5", ""}}},
    {"E",
     "UIMoHun",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/MoHun",
     "Close",
     {{"Tabs/Bag", "Bag"},
      {"Tabs/LianMo", "Pages/lianmoPanel(Clone)"},
      {"Tabs/MoYu", "Pages/moYuPanel(Clone)"},
      {"Tabs/MoPan", "Pages/moPanPanel(Clone)"}}},
    {"F",
     "UIEliteChallenge",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/EliteTask",
     "PanelFrame/BtnClose",
     {}},
    {"F",
     "UITimeLimitActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit",
     "BtnClose",
     {{"Tabs/Grid/Tab9001", "Pages/DanChongRewardActivityPanel"},
      {"Tabs/Grid/Tab9003", "Pages/FirstPayGroupBuy"},
      {"Tabs/Grid/Tab9004", "Pages/XSLeichong"},
      {"Tabs/Grid/Tab9005", "Pages/DaBiaoPrizePanel"},
      {"Pages/DaBiaoPrizePanel/Tab1", ""},
      {"Pages/DaBiaoPrizePanel/Tab2", ""},
      {"Tabs/Grid/Tab9006", "Pages/QuDaoLeiChongPanel"},
      {"Tabs/Grid/Tab9007", "Pages/QuDaoChongPaiPanel"},
      {"Tabs/Grid/Tab9010", "Pages/GoldDrawActivityPanel"},
      {"Tabs/Grid/Tab9012", "Pages/XunLongActivityPanel"},
      {"Tabs/Grid/Tab9013", "Pages/DrawCardPanel"},
      {"Tabs/Grid/Tab9014", "Pages/LuckyBag"}}},
    {"F", "UIGodDragon", "Anchor(TopRight)/TopRightButtons/Panel/Grid/GodDragon", "PanelFrame/BtnClose", {}},
    {"F",
     "UIMergeActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/Merge",
     "PanelFrame/BtnClose",
     {{"Tabs/Luck", ""},
      {"Tabs/WarSoul", ""},
      {"Tabs/Cost", ""},
      {"Tabs/Discount", ""},
      {"Tabs/Rebate", ""}}},
    {"G", "UIOnePay", "Anchor(TopRight)/TopRightButtons/Panel/Grid/OnePay", "Content/Close", {}},
    {"G",
     "UIMagicJiaActive",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/MagicJia",
     "PanelFrame/BtnClose",
     {}},
    {"G",
     "UINpcFunc",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/DaBao",
     "Text/Close",
     {{"Text/Toggles/0", ""}, {"Text/Toggles/1", "", "", "级才能进入"}}},
    {"G",
     "UIAllPlayActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/DailyGoals",
     "PanelFrame/BtnClose",
     {}},
    {"G",
     "UILobbyActivity",
     "Anchor(TopRight)/TopRightButtons/Panel/Grid/ActivityLobby",
     "PanelFrame/BtnClose",
     {}},
    {"G",
     "UIWorldBoss",
     "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss",
     "PanelFrame/BtnClose",
     {{"LeftTabs/TabList/Grid/WorldBossButton", ""},
      {"LeftTabs/TabList/Grid/GuildBossButton", ""},
      {"LeftTabs/TabList/Grid/LeaderBossButton", ""},
      {"LeftTabs/TabList/Grid/PersonBossButton", ""},
      {"LeftTabs/TabList/Grid/VIPBossButton", ""},
      {"LeftTabs/TabList/Grid/BTMonsterButton", ""},
      {"LeftTabs/TabList/Grid/AncientBossButton", ""},
      {"LeftTabs/TabList/Grid/CanBeatBossButton", ""},
      {"LeftTabs/TabList/Grid/TianFuBossButton", "", "", "50级开启", "", "", "", "50级开启"},
      {"LeftTabs/TabList/Grid/SYBossButton", "", "", "70级开启", "", "", "", "70级开启"}}},
    {"H",
     "UIRankingList",
     "Anchor(TopRight)/Map/Rank",
     "Frame/BtnClose",
     {{"Tabs/Tab1", "", kChosen},
      {"Tabs/Tab2", ""},
      {"Careers/Warrior", ""},
      {"Careers/Master", ""},
      {"Careers/Taoist", ""},
      {"Careers/All", ""},
      {"Tabs/Tab3", ""},
      {"Tabs/Tab4", ""},
      {"Tabs/Tab5", ""},
      {"Tabs/Tab6", ""},
      {"Tabs/Tab7", ""},
      {"Tabs/Tab8", ""},
      {"Tabs/Tab9", ""},
      {"Tabs/Tab10", ""}}},
    {"H",
     "UISystem",
     "Anchor(TopRight)/Map/Set",
     "Close",
     {{"Tabs/Base", "Pages/Base"},
      {"Tabs/Auto", "Pages/Auto"},
      {"Tabs/Push", "Pages/Push"},
      {"Tabs/Other", "Pages/Other"},
      {"Tabs/Skill", "Pages/Skill"}}},
    {"H",
     "UIMap",
     "Anchor(TopRight)/Map/Map",
     "Close",
     // The map's picture touched: the route to where the finger lands.
     {{"CurrentMapBtn", "CurrentMapObj", kChosen},
      {"CurrentMapObj/Map", "CurrentMapObj"},
      {"WorldMapBtn", "WorldMapObj"}}},
};

inline const std::vector<Named> kNamed = {
    // Layouts the walk does not open from the main view: what shows them, or the road still to walk.
    {"DropItem", "world: the name over an item dropped on the ground, drawn with the world (LayoutRoadTest)"},
    {"FightingChange",
     "hud: the combat-power change notice the main view floats after a gain (WalkHudRunTest)"},
    {"HoldOn", "hud: the wait mark shown while a request is answered, no text of its own"},
    {"Loading",
     "login: the loading screen between scenes, opened on every map change (MapChangeRoadTest); judged "
     "on the first entry into the world while the server's word on it is held back (WalkLoginRunTest)"},
    {"MainCharacterBind", "world: the player's head bar, drawn over the unit"},
    {"MonsterBind", "world: a monster's head bar, drawn over the unit"},
    {"NPCBind", "world: an NPC's head name, drawn over the unit"},
    {"OtherPlayerBind", "world: another player's head bar, drawn over the unit"},
    {"Marquee",
     "hud: the scrolling server notice, floats over the main view on a server push (WalkHudRunTest)"},
    {"MarqueeDaLaBa",
     "hud: the loudspeaker notice, floats over the main view on a server push (WalkHudRunTest)"},
    {"MarqueeOther",
     "hud: the other notices' marquee, floats over the main view on a server push (WalkHudRunTest)"},
    {"MinMap", "hud: the minimap in the main view's top right (LayoutRoadTest)"},
    {"SkillButton", "hud: a skill button of the main view's skill bar (SkillBarRunTest)"},
    {"UIMain",
     "hud: the main view itself, judged in play by LayoutRoadTest and WalkHudRunTest at both screens"},
    {"UIMessage", "hud: the floating message layer over everything, shown on a notice"},
    {"UIPopup", "hud: the pop-up layer the main view keeps open under its dialogs"},
    {"UIRoot", "hud: the UI root and its anchors, holding every window"},
    {"UIMessageNode", "hud: one line of the floating message layer"},
    {"UImessagePopup",
     "walked: a server message's pop-up under UIPopup, on the first ring lit in the ring window "
     "(WalkFromWindowsRunTest, panels)"},
    {"UIRecentServer", "login: the login scene's first window (WalkLoginRunTest, LayoutRoadTest)"},
    {"UIRecentServer_1",
     "review: the login window of review mode, the list's review flag (WalkLoginRunTest)"},
    {"UIChoiceRole", "login: role choice, shown on a second login (WalkLoginRunTest, AutoReLoginTest)"},
    {"UIChoiceRole_1", "review: role choice and creation of review mode (WalkLoginRunTest)"},
    {"UIChoiceServer", "login: the server list, from the login window's change (WalkLoginRunTest)"},
    {"UICreateRole", "login: role creation, each career, for an account with no role (WalkLoginRunTest)"},
    {"UILogin",
     "login: the login window, standing while the channel's login is verified, before the recent server "
     "(WalkLoginRunTest)"},
    {"UILoginWithNative",
     "no road: no code opens the native channel's login (review mode only renames its layout), and the "
     "channel front's own-account calls never answer"},
    {"UIRegister",
     "no road: registration opens from the login window's own account form (its 注册), which shows only "
     "without a channel front or where the front hands the login to the game; the front is set up at every "
     "start and never does"},
    {"UISDKReLogin",
     "login: the channel's login wait, opened as the channel's login begins; judged where the player "
     "turned the channel's login down and is asked to log in again (WalkLoginRunTest)"},
    {"UIDownload",
     "no road: the download reward, from the HUD's 下载有礼 entry, which the HUD hides on every start and "
     "nothing shows"},
    {"UINotice", "login: the announcement the server list points to, before login (WalkLoginRunTest)"},
    {"UIMain_1", "review: the main view of review mode (WalkLoginRunTest)"},
    {"UIBag_1", "review: the bag of review mode, from its main view (WalkLoginRunTest)"},
    {"UIForge_1", "review: the forge of review mode, from its main view (WalkLoginRunTest)"},
    {"UIMainCharacter_1",
     "review: the character window of review mode, from its main view (WalkLoginRunTest)"},
    {"UISystem_1",
     "review: the settings of review mode, its base and auto-drink tabs and the way back to role choice, "
     "from its main view (WalkLoginRunTest, TapsRoadTest)"},
    {"UIMall_1", "review: the gold mall of review mode, from its main view (WalkLoginRunTest, TapsRoadTest)"},
    {"UIVipPrepaid_1",
     "review: the recharge of review mode, from its mall's 充值 (WalkLoginRunTest, TapsRoadTest)"},
    {"UIPrefab/CurrentTitle", "page: UIMainCharacter's 称号 tab"},
    {"UIPrefab/BaEquipPanel",
     "page: UIMainCharacter's 霸装 tab; its compose and decompose panels (WalkFromWindowsRunTest, panels)"},
    {"UIPrefab/FashionPanel", "page: UIMainCharacter's 时装 tab"},
    {"UIPrefab/RebirthPanel", "page: UIMainCharacter's 转生 tab, walked at level 60 (WalkStatesRunTest)"},
    {"UIPrefab/UITianFu", "page: UIMainCharacter's 天赋 tab, walked at level 60 (WalkStatesRunTest)"},
    {"UIPrefab/MagicWeapon", "page: UIForge's 幻武 tab; its rule pop-up (WalkFromWindowsRunTest, panels)"},
    {"UIPrefab/UIGodCast", "page: UIForge's 神铸 tab; its rule pop-up (WalkFromWindowsRunTest, panels)"},
    {"UIPrefab/UIRuneControl", "page: UIForge's 符文 tab"},
    {"UIPrefab/UIEquipSmriti", "page: UIForge's 星忆 tab; its rule panel (WalkFromWindowsRunTest, panels)"},
    {"UIPrefab/UITurnIntoGold", "page: UIForge's 鎏金 tab"},
    {"UIPrefab/UIFourInages",
     "page: UIForge's 四象 tab, locked until the server's 30th day (walked locked), and its two tabs on a "
     "server a month old (WalkFromWindowsRunTest, fourimages)"},
    {"UIPrefab/UIGemInlay",
     "no road: the forge's tab host has no gem inlay tab and its gem flags are never set, so nothing "
     "opens the gem inlay page"},
    {"UIPrefab/UIGemCompound",
     "page: UIForge's 宝石合成 tab; a gem chosen and the kind filter (WalkFromWindowsRunTest, bag)"},
    {"UIPrefab/lianmoPanel", "page: UIMoHun's 炼魔 tab"},
    {"UIPrefab/moYuPanel", "page: UIMoHun's 魔域 tab"},
    {"UIPrefab/moPanPanel", "page: UIMoHun's 魔盘 tab"},
    {"UIPrefab/SamsaraJinJie",
     "page: UISamsara's 进阶 tab; with a piece chosen (WalkFromWindowsRunTest, panels)"},
    {"UIPrefab/SamsaraLunHuiBoss", "page: UISamsara's 轮回首领 tab"},
    {"UIPrefab/SamsaraMJ", "page: UISamsara's 秘境 tab"},
    {"UIPrefab/samsaraEquipPanel",
     "page: UISamsara's 装备 tab; its compose and decompose panels (WalkFromWindowsRunTest, panels); its "
     "chooser opens on an empty slot only with an item to wear"},
    {"UIActivityMall",
     "walked: the token mall, opening itself as the server opens its season and from the HUD's 兑换 while it "
     "runs, its exchange dialog (WalkMallsRunTest)"},
    {"UIArena", "walked: the arena, from the daily hall's arena entry and after a fight (WalkCopiesRunTest)"},
    {"UIBaEquipRoad",
     "walked: the 'ba' suit road, from the HUD's BaEquipRoad at level 80 (WalkCopiesRunTest)"},
    {"UIBossHome",
     "walked: the boss home, its time bought from the world-boss window's leader tab (WalkCopiesRunTest; the "
     "VIP "
     "boss tab asks a privilege card the sample role has not)"},
    {"UIBraveTrailNpc",
     "walked: the brave trials' NPC dialog, from the town's trials guide (WalkShopsRunTest)"},
    {"UIBraveTrails",
     "walked: the brave trials' panel and its ranking, from the trials guide's 进入 while they run "
     "(WalkTasksRunTest)"},
    {"UIButtonList",
     "walked: the menu a tap on another player's head opens, the player added by the server's "
     "add-player control (WalkDialogsRunTest)"},
    {"UICarriage", "walked: the escort master's window, tapped in the town (WalkStatesRunTest)"},
    {"UIChallengeResult",
     "walked: a challenge's result, at the end of the guild boss map's fight (WalkCopiesRunTest)"},
    {"UIChangeName", "walked: the rename dialog, from a rename card used in the bag (WalkDialogsRunTest)"},
    {"UIChat",
     "walked: the chat window from the HUD's small chat, its 世界 and 私聊 channels (WalkFromWindowsRunTest, "
     "hud), and with other roles' lines in them (WalkRowsRunTest)"},
    {"UIChatMin",
     "walked: the small chat's settings, from the chat's 设置 on its 世界 channel (WalkFromWindowsRunTest, "
     "hud)"},
    {"UICommonGainReward",
     "walked: the reward gained pop-up, after the ghost wheel's draw (WalkCopiesRunTest)"},
    {"UICommonHint",
     "walked: the common hint over the bag, from the bag's 商店 below the VIP level it asks "
     "(WalkFromWindowsRunTest, bag)"},
    {"UICommonIntroduce",
     "walked: the wing window's introduction, from its 介绍 (WalkFromWindowsRunTest, bag)"},
    {"UICommonPop",
     "walked: the common pop-up, from the VIP window's 特权卡 title (WalkFromWindowsRunTest, hud)"},
    {"UICopyInterFace",
     "walked: the copy's own panel, in the treasure-hunt copy and at its end, and an arena fight's finish "
     "(WalkCopiesRunTest)"},
    {"UIDaLaBa", "walked: the loudspeaker's input, from a loudspeaker used in the bag (WalkDialogsRunTest)"},
    {"UIDailyPay",
     "walked: the daily recharge, from the first recharge's claim after a paid row (WalkShopsRunTest)"},
    {"UIDailyTaskAccept", "walked: the daily task offer, from the town's daily envoy (WalkShopsRunTest)"},
    {"UIDailyTaskFinish",
     "walked: the daily task's end, from the town's daily envoy once the day's wolves are killed "
     "(WalkTasksRunTest)"},
    {"UIEliteChallengeAccept",
     "walked: the elite challenge's offer, when the guild's mining task (4002) is handed in "
     "(WalkTasksRunTest)"},
    {"UIEndlessPurgatory", "walked: the endless purgatory, from the daily hall's entry (WalkCopiesRunTest)"},
    {"UIEquipmentTips",
     "walked: the offer of a ring that enters the bag with none worn, at the bottom right "
     "(WalkShopsRunTest)"},
    {"UIExpBall",
     "walked: the experience ball, from the HUD's ball button once a ball in the bag is full "
     "(WalkShopsRunTest)"},
    {"UIFeastRewardChoose",
     "walked: the feast reward choice, from the feast map's 购买多倍, entered from the activity hall's feast "
     "row and the steward's 进入 (WalkFeastRunTest)"},
    {"UIFirstPay", "walked: the first recharge, from the HUD's 首充 (WalkFromWindowsRunTest, hud)"},
    {"UIGoodsTips",
     "walked: a bag cell's tips and the worn weapon's, from the bag and the character window "
     "(WalkFromWindowsRunTest, bag)"},
    {"UIGuide", "walked: the guide's hand over the HUD, on reaching level 30 (WalkShopsRunTest)"},
    {"UIGuideGoal",
     "walked: the guide's goals, from the task tracker's goal row once a VIP's whole day of daily tasks "
     "is done (WalkFeastRunTest)"},
    {"UIGuildBossInfo", "walked: the guild boss panel, in the guild boss map (WalkCopiesRunTest)"},
    {"UIGuildPVPInfo",
     "walked: the guild fight panel, in the guild fight map, its guilds' and players' boards and its rules "
     "(WalkCopiesRunTest)"},
    {"UIHero", "walked: the hero window, from the HUD's hero button at level 60 (WalkStatesRunTest)"},
    {"UILotteryAward", "walked: the lottery's award, after ten draws (WalkStatesRunTest)"},
    {"UIMall",
     "walked: the shop mall, offered by a revenge on an enemy with no revenge token, its shown tabs and "
     "a good's buy panel (WalkMallsRunTest)"},
    {"UINPCTalk", "walked: the village chief's talk, tapped in the town (WalkStatesRunTest)"},
    {"UINewSabacWorship",
     "walked: the castle lord's worship, from the daily hall's 膜拜城主 (WalkCopiesRunTest; the castle-war "
     "window has no worship entry)"},
    {"UIOnhookReward", "walked: the on-hook reward, on logging in after an hour on hook (WalkCopiesRunTest)"},
    {"UIPackage", "walked: the item chooser, from the chat's 插入 物品 (WalkFromWindowsRunTest, hud)"},
    {"UIPlayerInfo",
     "walked: another player's view, from a ranking row's 查看 (WalkFromWindowsRunTest, hud)"},
    {"UIPurgatoryFail", "walked: the tower floor's failure, its time run out (WalkCopiesRunTest)"},
    {"UIPurgatorySuccess", "walked: the purgatory's success, a tower floor cleared (WalkCopiesRunTest)"},
    {"UIQuickBuy", "walked: the quick buy, from the wing window's 进阶 hint (WalkFromWindowsRunTest, bag)"},
    {"UIQuickItem",
     "walked: the quick slot's chooser, from a tap on an empty quick slot of the main view "
     "(WalkStatesRunTest)"},
    {"UIResolveShop",
     "walked: the resolve shop, from the bag's 分解 with a VIP level (WalkShopsRunTest), with equipment to "
     "resolve (WalkRowsRunTest)"},
    {"UIReviveHint",
     "walked: the revive dialog, on the player's death by the hurt control (WalkStatesRunTest)"},
    {"UIRuleTips",
     "walked: the on-hook rules, from the on-hook reward's 规则 (the only rule button that opens these tips) "
     "on logging in after an hour on hook (WalkCopiesRunTest)"},
    {"UIRuneStone",
     "walked: the stand-alone rune window, from the daily hall's 符文 goal, its four slots, a rune's upgrade "
     "and showcase (WalkFeastRunTest)"},
    {"UIShenLian",
     "walked: the refining window (object UIShenLianPanel), from the HUD's 神炼, its three tabs "
     "(WalkDialogsRunTest)"},
    {"UIShop",
     "walked: the apothecary's shop, from its talk's shop service, its buy page and 出售 tab "
     "(WalkShopsRunTest)"},
    {"UIShopSell",
     "walked: the sale list, from the apothecary's shop's 出售 tab and its 出售清单 (WalkShopsRunTest)"},
    {"UISkill",
     "walked: the skill window, from a skill pill used in the bag, its three tabs (WalkDialogsRunTest)"},
    {"UISpecialLotteryPanel",
     "walked: the special lottery, from the HUD's button once the server opens its season, a library's draw "
     "page, preview, draw result and the house (WalkMallsRunTest)"},
    {"UITaskEquipButtonList",
     "walked: the equipment task's shortcuts, from the chief's equipment task (sample task 1003) tapped "
     "in the tracker, over the make-strong guide (WalkStatesRunTest)"},
    {"UITeam",
     "walked: the team window, from the HUD's team tab (WalkFromWindowsRunTest, hud), and its tabs in a "
     "team made by the HUD's my-team (WalkStatesRunTest)"},
    {"UITips", "walked: the rune page's tips, from its 规则 in the forge (WalkDialogsRunTest)"},
    {"UITitle",
     "walked: the new title tip, on a title the server pushes (WalkStatesRunTest); the title list from "
     "the attribute page's 称号 (WalkFromWindowsRunTest, bag)"},
    {"UITransResult", "walked: a transfer challenge's lost result, pushed by the server (WalkShopsRunTest)"},
    {"UIWareHouse", "walked: the warehouse, from the bag's 仓库 (WalkFromWindowsRunTest, bag)"},
    {"UIYuGaoSystem",
     "walked: the function forecast, from the HUD's 功能预告 at level 85 with functions still to open "
     "(WalkDialogsRunTest)"},
    {"WingGoodsTips",
     "walked: a wing piece's tips, from the bag's wing piece (WalkDialogsRunTest), and with its 投入 from "
     "the "
     "wing suit's resolve list (WalkFromWindowsRunTest, panels)"},
};

// The manifest read the other way: each walk's file registers the layouts its roads judge (a
// function, so that the roads are built as the walk builds them), and a layout named "walked:" that
// no walk judges is a fault.
using JudgedLayouts = std::function<std::vector<std::string>()>;
inline std::vector<std::pair<std::string, JudgedLayouts>>& JudgingWalks() {
    static std::vector<std::pair<std::string, JudgedLayouts>> walks;
    return walks;
}
inline bool Judges(const char* walk, JudgedLayouts layouts) {
    JudgingWalks().emplace_back(walk, std::move(layouts));
    return true;
}

// Each layout of `named` named "walked:" that is not in `judged`, with its road.
inline std::vector<std::string> WalkedUnjudged(const std::vector<Named>& named,
                                               const std::set<std::string>& judged) {
    std::vector<std::string> out;
    for (const Named& n : named)
        if (std::string(n.road).rfind("walked: ", 0) == 0 && !judged.count(n.file))
            out.push_back(std::string(n.file) + " is named \"" + n.road + "\" but no walk judges it");
    return out;
}

}  // namespace walk

#include "WalkToMend.h"
