#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "WalkJudge.h"
#include "WalkManifest.h"

// The walk's second half: the windows and dialogs a player opens with a tap in another window (a
// bag cell's tips, the bag's shop and warehouse, a rule button's tips, the chat's item chooser),
// each judged by the rules the walk of the main view's windows keeps (WalkJudge.h), and a dialog
// besides: drawn above the window under it, in a face of its own colour, with a frame. Each road
// is a list of taps, as a player makes them; several windows go in one client run.
namespace walk::from_windows {

// A path under the UI root's anchors: the window's layout root (at the centre) and below it.
std::string In(const std::string& layout, const std::string& rest = "",
               const std::string& anchor = "Center") {
    return "Anchor(" + anchor + ")/" + layout + "/" + layout + "(Clone)" + (rest.empty() ? "" : "/" + rest);
}

// A stop on a road: a tap, and what it shows.
struct Stop {
    enum class Kind {
        Lead,    // the tap leads on (or closes): nothing is judged
        Page,    // the window `layout` shows, judged whole
        Dialog,  // the window `layout` shows over `over`'s window, judged whole and as a dialog
        Inner,   // a dialog inside the window `layout` (walked on its own), at `part` below its root
        Part,    // a page inside the window `layout` (walked on its own), at `part` below its root
    };
    Kind kind;
    // Under the UI root's anchors; "@PATH X Y": a tap at that offset from its middle; "?PATH": a
    // tap if it is shown; "!LINES": the script's own lines (a tap on a unit of the world).
    std::string tap;
    std::string layout;
    std::string page;  // the page's name in the to-mend list
    std::string over;  // Dialog: the layout under it; Inner: the dialog's path below the root
    std::string anchor = "Center";
    std::string ready;  // below the layout's root: what the page is ready with ("": the root)
    // A pop-up of the pop-up layer: the object it stands under (below the UI root's anchors). It
    // stands for moments only, so it is taken as soon as it shows, and judged as its own layout.
    std::string at = {};
    // What the player reads there: a shown label below the layout's root and its text, colour
    // markup aside.
    std::vector<std::pair<std::string, std::string>> reads = {};
};

Stop Reading(Stop stop, std::vector<std::pair<std::string, std::string>> reads) {
    stop.reads = std::move(reads);
    return stop;
}

// A label's text as it reads: its colour markup ("[ff0000]", "[-]") drawn as colour, not read.
std::string Plain(const std::string& text) {
    static const std::regex markup(R"(\[(?:[0-9a-fA-F]{6}|-)\])");
    return std::regex_replace(text, markup, "");
}

Stop Lead(const std::string& tap, const std::string& ready = "") {
    return {Stop::Kind::Lead, tap, "", "", "", "Center", ready};
}
Stop Page(const std::string& tap, const std::string& layout, const std::string& page,
          const std::string& ready = "", const std::string& anchor = "Center") {
    return {Stop::Kind::Page, tap, layout, page, "", anchor, ready};
}
Stop DialogOver(const std::string& tap, const std::string& layout, const std::string& over,
                const std::string& page) {
    return {Stop::Kind::Dialog, tap, layout, page, over, "Center", ""};
}
Stop Inner(const std::string& tap, const std::string& layout, const std::string& part,
           const std::string& page) {
    return {Stop::Kind::Inner, tap, layout, page, part, "Center", part};
}

Stop PopUp(const std::string& tap, const std::string& layout, const std::string& at,
           const std::string& page) {
    return {Stop::Kind::Page, tap, layout, page, "", "Center", "", at};
}

Stop Part(const std::string& tap, const std::string& layout, const std::string& part, const std::string& page,
          const std::string& ready) {
    return {Stop::Kind::Part, tap, layout, page, part, "Center", ready};
}

struct Road {
    const char* name;
    std::vector<std::string> server;  // the local server's arguments: what the road needs
    std::vector<Stop> stops;
    // The server opens what the main-view walk finds locked (a later day of the server): the
    // windows' locked tabs show their pages.
    bool unlocked = false;
};

const std::string kBottomBar = "Anchor(Bottom)/BottomBtn/GameObject/";
const std::string kTimeLimit = "UITimeLimitActivity", kHub = "UIWorldBoss", kGuild = "UIGuild";
const std::string
    kBeatCard = "RightContent/CanBeatBoss/HaveBoss/CenterInfos/WorldList/WorldBossGrid/WorldNode(Clone)",
    kBeatInfos = "RightContent/CanBeatBoss/HaveBoss/WorldBossInfos";
constexpr int kMaterialEnvoy = 109601;
const std::string kTalent = "RightContent/TianFuBoss/";
// The forge's 四象 page, its tips and its bag list's first cell.
const std::string kFour = "Forge/UIFourInages(Clone)";
const std::string kFourTips = kFour + "/Tips";
const std::string kFourCell = kFour + "/Right/Scroll/Grid/Template(Clone)";

// A window of the bottom bar: the bar folded, unfolded, and the window's button tapped.
std::vector<Stop> FromTheBar(const std::string& button, const std::string& ready) {
    return {Lead("?Anchor(Bottom)/BottomBtn/Close"), Lead("Anchor(Bottom)/HpMp/back"),
            Lead(kBottomBar + button, ready)};
}
std::vector<Stop> Then(std::vector<Stop> a, const std::vector<Stop>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `n` sweeps of the talent boss, each prize pop-up closed; then `ready` shows.
std::vector<Stop> Sweeps(int n, const std::string& ready) {
    std::vector<Stop> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Lead(In(kHub, kTalent + "saoDangButton"), In(kHub, kTalent + "RewardPanel/closeBtn")));
        out.push_back(Lead(In(kHub, kTalent + "RewardPanel/closeBtn"), i + 1 < n ? "" : ready));
    }
    return out;
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        // A bag of every kind: an equipment, a material and a prop beside the potions.
        {"bag",
         {"--start-items", "10010003,1;2100101,2;40000019,2"},
         Then(
             Then(
                 Then(Then(FromTheBar("BagButton", In("UIBagPanel", "Top/Close")),
                           {
                               // The first cell's potion: its tips say what it does.
                               Reading(
                                   Page(In("UIBagPanel", "PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon"),
                                        "UIGoodsTips", "from UIBagPanel's cell"),
                                   {{"OtherGoodsTips/ScrollView/Table/Desc/desc", "立即恢复少量生命"}}),
                               // The bag as its tips close: the cell tapped reads as it did.
                               Part("@" + In("UIGoodsTips") + " 420 0", "UIBagPanel", "PackagePanel",
                                    "after a tips close", "PackagePanel"),
                               // The iron sword, not worn: its tips beside the worn sword's, to compare.
                               Page(In("UIBagPanel", "PackagePanel/Scroll/Grid/Box_1/PackageItem_1/Icon"),
                                    "UIGoodsTips", "from UIBagPanel's unworn sword"),
                               Lead("@" + In("UIGoodsTips") + " 560 0"),
                               DialogOver(In("UIBagPanel", "Top/Shop"), "UICommonHint", "UIBagPanel",
                                          "from UIBagPanel Top/Shop"),
                               Lead(In("UICommonHint", "Right")),
                               Page(In("UIBagPanel", "Top/WHouse"), "UIWareHouse",
                                    "from UIBagPanel Top/WHouse"),
                               Page(In("UIWareHouse", "Equip"), "UIWareHouse", "Equip"),
                               Page(In("UIWareHouse", "Prop"), "UIWareHouse", "Prop"),
                               Page(In("UIWareHouse", "Material"), "UIWareHouse", "Material"),
                               Page(In("UIWareHouse", "All"), "UIWareHouse", "All"),
                               Lead(In("UIWareHouse", "Close")),
                               Lead("?" + In("UIBagPanel", "Top/Close")),
                           }),
                      Then(FromTheBar("RoleButton", In("UIMainCharacter", "Right/Close")),
                           {
                               // A worn piece's tips: its star stage in words, and what can be done
                               // with it: take it to the forge, or take it off.
                               Reading(Page(In("UIMainCharacter", "Left/Equip/Weapon"), "UIGoodsTips",
                                            "from UIMainCharacter's weapon", "EquipGoodsTips"),
                                       {{"EquipGoodsTips/Start/Start", "0阶0星"},
                                        {"EquipGoodsTips/Btn1/Label", "锻造"},
                                        {"EquipGoodsTips/Btn2/Label", "卸下"}}),
                               Lead("@" + In("UIGoodsTips") + " 420 0"),
                               // The attribute page's 称号: the title list.
                               Page(In("UIMainCharacter", "Right/Attribute/TitleBtn"), "UITitle",
                                    "from UIMainCharacter's 称号", "CurrentTitle/Detail/Close"),
                               Lead(In("UITitle", "CurrentTitle/Detail/Close")),
                               Lead("?" + In("UIMainCharacter", "Right/Close")),
                           })),
                 Then(Then(Then(FromTheBar("ForgeButton", In("UIForge", "Forge/PanelFrame/BtnClose")),
                                {
                                    // The bag's gems in the forge's 宝石合成: one chosen, then the
                                    // kind filter dropped down.
                                    Lead(In("UIForge", "Forge/Tabs/GemCompound"),
                                         In("UIForge",
                                            "Forge/UIGemCompound(Clone)/Right/Scroll/Grid/Cell(Clone)/Icon")),
                                    Part(In("UIForge",
                                            "Forge/UIGemCompound(Clone)/Right/Scroll/Grid/Cell(Clone)"),
                                         "UIForge", "Forge/UIGemCompound(Clone)", "a gem chosen in 宝石合成",
                                         ""),
                                    Part(In("UIForge", "Forge/UIGemCompound(Clone)/Right/Filter"), "UIForge",
                                         "Forge/UIGemCompound(Clone)", "宝石合成's kind filter",
                                         "Forge/UIGemCompound(Clone)/Right/Types/Grid/Item_Stone_Type_Crit"),
                                    Lead(In(
                                        "UIForge",
                                        "Forge/UIGemCompound(Clone)/Right/Types/Grid/Item_Stone_Type_Crit")),
                                    Lead(In("UIForge", "Forge/PanelFrame/BtnClose")),
                                }),
                           FromTheBar("TreasureButton", In("UICimelia", "PanelFrame/BtnClose"))),
                      {
                          Inner(In("UICimelia", "CimeliaItem/IntroBtn"), "UICimelia", "RuleTips",
                                "from UICimelia IntroBtn"),
                          Lead(In("UICimelia", "RuleTips/RuleClose")),
                          Lead(In("UICimelia", "PanelFrame/BtnClose")),
                      })),
             Then(FromTheBar("Wing", In("UIWing", "Close")),
                  {
                      // The help tells how wings grow, not only its heading.
                      Reading(DialogOver(In("UIWing", "Intro"), "UICommonIntroduce", "UIWing",
                                         "from UIWing Intro"),
                              {{"ContentText", "*不需要的羽装可以分解为羽翼碎片。"}}),
                      Lead(In("UICommonIntroduce", "(Exit)Button")),
                      DialogOver(In("UIWing", "Wing/Left/Start"), "UICommonHint", "UIWing",
                                 "from UIWing's 进阶"),
                      Page(In("UICommonHint", "Right"), "UIQuickBuy", "from UIWing's 进阶 hint", "Panel/Buy"),
                      Lead(In("UIQuickBuy", "Panel/Cancel")),
                      Lead(In("UIWing", "Close")),
                  }))},
        // No weapon worn and two in the bag: the weapon slot's tap opens the pick list.
        {"picklist",
         {"--start-weapon", "0", "--start-items", "10010004,1;10010001,1"},
         Then(
             FromTheBar("RoleButton", In("UIMainCharacter", "Right/Close")),
             {
                 Reading(Part(In("UIMainCharacter", "Left/Equip/Weapon"), "UIMainCharacter", "Left/ChangeObj",
                              "the pick list", "Left/ChangeObj/Scroll View/Grid/ChangeItem"),
                         {{"Left/ChangeObj/Title", "选择装备"},
                          {"Left/ChangeObj/Scroll View/Grid/ChangeItem/Zhanli/Word", "战力"}}),
                 Lead(In("UIMainCharacter", "Left/ChangeObj/CloseBtn")),
                 Lead(In("UIMainCharacter", "Right/Close")),
                 // 可击杀's chosen card, tapped: its boss's story and description beside it.
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/WorldBoss", In(kHub, "PanelFrame/BtnClose")),
                 Lead(In(kHub, "LeftTabs/TabList/Grid/CanBeatBossButton"), In(kHub, kBeatCard)),
                 Reading(Part(In(kHub, kBeatCard), kHub, kBeatInfos, "from 可击杀's card",
                              kBeatInfos + "/RightInfos/CloseBossInfoBtn"),
                         {{kBeatInfos + "/LeftInfos/TitleLabel", "半兽勇士(首领)传说"},
                          {kBeatInfos + "/RightInfos/TitleLabel", "半兽勇士(首领)简介"},
                          {kBeatInfos + "/RightInfos/TextLabel", "盘踞荒野的半兽首领"}}),
                 Lead(In(kHub, kBeatInfos + "/RightInfos/CloseBossInfoBtn")),
                 Lead(In(kHub, "PanelFrame/BtnClose")),
             })},
        {"hud",
         {},
         {
             Page("Anchor(TopLeft)/MinChat/ChatBtn", "UIChat", "", "Chat/Exit", "Left"),
             Page(In("UIChat", "Chat/Channels/World", "Left"), "UIChat", "Chat/Channels/World", "", "Left"),
             Page(In("UIChat", "Chat/Channels/Private", "Left"), "UIChat", "Chat/Channels/Private", "",
                  "Left"),
             Lead(In("UIChat", "Chat/Channels/World", "Left")),
             // The send selector's list, open over the messages; the channel already chosen closes it.
             Page(In("UIChat", "Chat/InputArea/SendMenu/Opener", "Left"), "UIChat",
                  "Chat/InputArea/SendMenu/Opener", "", "Left"),
             Lead(In("UIChat", "Chat/InputArea/SendMenu/List/World", "Left")),
             // The chat's 设置: which channels the small chat of the main view shows.
             {Stop::Kind::Dialog, In("UIChat", "Chat/InputArea/MiniSet", "Left"), "UIChatMin",
              "from UIChat's 设置", "UIChat", "Left", "Body/Exit"},
             Lead(In("UIChatMin", "Body/Exit", "Left")),
             Lead(In("UIChat", "Chat/InputArea/Insert", "Left")),
             Page(In("UIChat", "Chat/InsertPanel/AddItem", "Left"), "UIPackage", "from UIChat's insert"),
             Lead("@" + In("UIPackage") + " 560 0"),
             Lead(In("UIChat", "Chat/Exit", "Left")),
             Lead("Anchor(TopLeft)/Mission_Party/TeamBtn"),
             Page("Anchor(TopLeft)/Mission_Party/Team/None/MyTeam", "UITeam", "from the HUD's team tab"),
             Page(In("UITeam", "Tabs/NearTeam"), "UITeam", "Tabs/NearTeam"),
             Page(In("UITeam", "Tabs/InvitationTeam"), "UITeam", "Tabs/InvitationTeam"),
             Page(In("UITeam", "Content/InvitationTeam/Sources/Friend"), "UITeam",
                  "Content/InvitationTeam/Sources/Friend"),
             Page(In("UITeam", "Content/InvitationTeam/Sources/Guild"), "UITeam",
                  "Content/InvitationTeam/Sources/Guild"),
             Page(In("UITeam", "Content/InvitationTeam/Sources/NearPlayer"), "UITeam",
                  "Content/InvitationTeam/Sources/NearPlayer"),
             Page(In("UITeam", "Tabs/QuickTeam"), "UITeam", "Tabs/QuickTeam"),
             Lead(In("UITeam", "Close")),
             Lead("Anchor(TopLeft)/Mission_Party/TaskBtn"),
             Page("Anchor(TopRight)/TopRightButtons/Panel/Grid/FirstPay", "UIFirstPay", "from the HUD"),
             Lead(In("UIFirstPay", "Content/Close")),
             Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe", In("UINewShaBaKe", "Close")),
             Inner(In("UINewShaBaKe", "ShaCheng/Rule"), "UINewShaBaKe", "ShaCheng/RulePanel",
                   "from UINewShaBaKe's rule"),
             Lead(In("UINewShaBaKe", "ShaCheng/RulePanel/Close")),
             Lead(In("UINewShaBaKe", "Close")),
             Lead("Anchor(TopRight)/Map/Rank", In("UIRankingList", "Scroll/Fighting/Row")),
             Lead(In("UIRankingList", "Scroll/Fighting/Row/Name"), In("UIRankingList", "Menu/Items/See")),
             Page(In("UIRankingList", "Menu/Items/See"), "UIPlayerInfo", "from UIRankingList's row",
                  "Tabs/Ba"),
             Page(In("UIPlayerInfo", "Tabs/Ba"), "UIPlayerInfo", "Tabs/Ba"),
             Lead(In("UIPlayerInfo", "Frame/BtnClose")),
             Lead(In("UIRankingList", "Frame/BtnClose")),
             Lead("Anchor(TopLeft)/HeadInfo/VipBtn", In("UIVipPrepaid", "Frame/BtnClose")),
             Lead(In("UIVipPrepaid", "Tabs/Card")),
             DialogOver(In("UIVipPrepaid", "VipCard/Title"), "UICommonPop", "UIVipPrepaid",
                        "from UIVipPrepaid's 特权卡"),
             Lead(In("UICommonPop", "(Exit)Button")),
             Lead(In("UIVipPrepaid", "Frame/BtnClose")),
             Lead("Anchor(TopRight)/TopRightButtons/Settings/Friend", In("UISocial", "Frame/BtnClose")),
             Lead("?" + In("UISocial", "Tabs/FriendTab")),
             Inner(In("UISocial", "Friend/AddBtn"), "UISocial", "Friend/AddFriend",
                   "from UISocial's 添加好友"),
             Lead(In("UISocial", "Friend/AddFriend/Cancel")),
             Page(In("UISocial", "Friend/Scroll/Grid/Row/Chat"), "UIChat", "from UISocial's friend 私聊",
                  "Chat/Exit", "Left"),
             Lead(In("UIChat", "Chat/Exit", "Left")),
             // The auto page's potion list, from its health slot; a row's tap fills the slot and
             // closes the list.
             Lead("?" + In("UISocial", "Frame/BtnClose")),
             Lead("Anchor(TopRight)/Map/Set", In("UISystem", "Tabs/Auto")),
             Lead(In("UISystem", "Tabs/Auto"), In("UISystem", "Pages/Auto/HpBtn")),
             Inner(In("UISystem", "Pages/Auto/HpBtn"), "UISystem", "Pages/Auto/MedicineList",
                   "from the auto page's 生命药"),
             Lead(In("UISystem", "Pages/Auto/MedicineList/List/Grid/MedicineNode(Clone)")),
             Lead(In("UISystem", "Close")),
         }},
        // The panels and pop-ups inside the pages of the main view's windows: rule panels, compose
        // and decompose panels, a ranking row's menu.
        // Two wing pieces in the bag, as the copies drop them: the wing suit's resolve panel lists
        // them. The god dragon's seven balls lit, a week of play: its summon is offered. A samsara
        // blade and the shards its advance costs: 进阶 shows it chosen.
        {"panels",
         {"--start-items", "71100001,1;71100001,1;82000101,1;82000001,3", "--dragon-balls", "7"},
         Then(
             Then(
                 Then(FromTheBar("ForgeButton", In("UIForge", "Forge/PanelFrame/BtnClose")),
                      {
                          // Not yet active, its power reads 0 after its word; its cost names
                          // the material it takes.
                          Reading(
                              Part(In("UIForge", "Forge/Tabs/MagicWu"), "UIForge", "Forge/MagicWeapon(Clone)",
                                   "from the forge's 幻武", "Forge/MagicWeapon(Clone)/RuleBtn"),
                              {{"Forge/MagicWeapon(Clone)/Bing/PowerCaption", "战力"},
                               {"Forge/MagicWeapon(Clone)/Bing/Power", "0"},
                               {"Forge/MagicWeapon(Clone)/Bing/NoActive/Cost", "幻物精华 拥有20 / 需要1"}}),
                          Inner(In("UIForge", "Forge/MagicWeapon(Clone)/RuleBtn"), "UIForge",
                                "Forge/MagicWeapon(Clone)/Rule", "from 幻武's rule"),
                          Lead(In("UIForge", "Forge/MagicWeapon(Clone)/Rule")),
                          Lead(In("UIForge", "Forge/Tabs/GodCast"),
                               In("UIForge", "Forge/UIGodCast(Clone)/Left/RuleBtn")),
                          Inner(In("UIForge", "Forge/UIGodCast(Clone)/Left/RuleBtn"), "UIForge",
                                "Forge/UIGodCast(Clone)/Left/RuleTips", "from 神铸's rule"),
                          Lead(In("UIForge", "Forge/UIGodCast(Clone)/Left/RuleTips")),
                          Lead(In("UIForge", "Forge/Tabs/Smriti"),
                               In("UIForge", "Forge/UIEquipSmriti(Clone)/SmritiUI/RuleBtn")),
                          Inner(In("UIForge", "Forge/UIEquipSmriti(Clone)/SmritiUI/RuleBtn"), "UIForge",
                                "Forge/UIEquipSmriti(Clone)/RuleTips", "from 星忆's rule"),
                          Lead(In("UIForge", "Forge/UIEquipSmriti(Clone)/RuleTips/Common_Win_2/RuleClose")),
                          Lead(In("UIForge", "Forge/PanelFrame/BtnClose")),
                      }),
                 Then(
                     FromTheBar("RoleButton", In("UIMainCharacter", "Right/Close")),
                     {
                         Lead(In("UIMainCharacter", "Right/Tabs/Scroll/BaEquip"),
                              In("UIMainCharacter", "Right/BaEquipPanel(Clone)/Buttons/Compose")),
                         // Each panel shows its own close; the window's beside it goes.
                         Reading(Inner(In("UIMainCharacter", "Right/BaEquipPanel(Clone)/Buttons/Compose"),
                                       "UIMainCharacter", "Right/BaEquipPanel(Clone)/Compose",
                                       "from 霸装's 合成"),
                                 {{"Right/BaEquipPanel(Clone)/Compose/Close/Caption", "关闭"},
                                  {"!Right/Close", ""}}),
                         Lead(In("UIMainCharacter", "Right/BaEquipPanel(Clone)/Compose/Close")),
                         Reading(Inner(In("UIMainCharacter", "Right/BaEquipPanel(Clone)/Buttons/Decompose"),
                                       "UIMainCharacter", "Right/BaEquipPanel(Clone)/Decompose",
                                       "from 霸装's 分解"),
                                 {{"Right/BaEquipPanel(Clone)/Decompose/Close/Caption", "关闭"},
                                  {"!Right/Close", ""}}),
                         Lead(In("UIMainCharacter", "Right/BaEquipPanel(Clone)/Decompose/Close")),
                         // The wardrobe: a suit's card opens its pieces, a piece its take panel.
                         Lead(In("UIMainCharacter", "Right/Tabs/Scroll/Fashion"),
                              In("UIMainCharacter", "Right/FashionTab2")),
                         Lead(In("UIMainCharacter", "Right/FashionTab2"),
                              In("UIMainCharacter", "Right/FashionPanel(Clone)/Wardrobe/Show/Featured")),
                         Part(In("UIMainCharacter", "Right/FashionPanel(Clone)/Wardrobe/Show/Featured"),
                              "UIMainCharacter", "Right/FashionPanel(Clone)/Wardrobe/Preview",
                              "from 衣橱's card", "Right/FashionPanel(Clone)/Wardrobe/Preview/Pieces/Piece0"),
                         Inner(In("UIMainCharacter",
                                  "Right/FashionPanel(Clone)/Wardrobe/Preview/Pieces/Piece1"),
                               "UIMainCharacter", "Right/FashionPanel(Clone)/Wardrobe/Preview/TakePanel",
                               "from 衣橱's piece"),
                         Lead(In("UIMainCharacter",
                                 "Right/FashionPanel(Clone)/Wardrobe/Preview/TakePanel/Close")),
                         Lead(In("UIMainCharacter", "Right/Close")),
                     })),
             {
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/MoHun", In("UIMoHun", "Close")),
                 Lead(In("UIMoHun", "Tabs/Bag")),
                 Inner(In("UIMoHun", "Bag/ResolveBtn"), "UIMoHun", "Bag/Resolve", "from 魔魂's 分解"),
                 Lead(In("UIMoHun", "Close")),
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe", In("UINewShaBaKe", "Close")),
                 // The history pop-up is headed as what it lists.
                 Reading(Inner(In("UINewShaBaKe", "ShaCheng/History"), "UINewShaBaKe",
                               "ShaCheng/HistoryPanel", "from 沙城's history"),
                         {{"ShaCheng/HistoryPanel/Heading", "历史"}}),
                 Lead(In("UINewShaBaKe", "ShaCheng/HistoryPanel/Close")),
                 // The castle's rewards to come, and its suit's combos.
                 Inner(In("UINewShaBaKe", "ShaCheng/Reward"), "UINewShaBaKe", "ShaCheng/RewardPreview",
                       "from 沙城's reward preview"),
                 Lead(In("UINewShaBaKe", "ShaCheng/RewardPreview/Close")),
                 Lead(In("UINewShaBaKe", "Tabs/Tab2"), In("UINewShaBaKe", "Suit/ComboBtn")),
                 Inner(In("UINewShaBaKe", "Suit/ComboBtn"), "UINewShaBaKe", "Suit/Combo",
                       "from 沙城套装's 组合"),
                 Lead(In("UINewShaBaKe", "Suit/Combo/Close")),
                 Lead(In("UINewShaBaKe", "Close")),
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara", In("UISamsara", "Close")),
                 Lead(In("UISamsara", "Tab2"), In("UISamsara", "Holder/samsaraEquipPanel(Clone)/ComposeBtn")),
                 Inner(In("UISamsara", "Holder/samsaraEquipPanel(Clone)/ComposeBtn"), "UISamsara",
                       "Holder/samsaraEquipPanel(Clone)/Compose", "from 轮回装备's 合成"),
                 Lead(In("UISamsara", "Holder/samsaraEquipPanel(Clone)/Compose/Close")),
                 Inner(In("UISamsara", "Holder/samsaraEquipPanel(Clone)/DecomposeBtn"), "UISamsara",
                       "Holder/samsaraEquipPanel(Clone)/Decompose", "from 轮回装备's 分解"),
                 Lead(In("UISamsara", "Holder/samsaraEquipPanel(Clone)/Decompose/Close")),
                 // 进阶: the blade listed, its tips put it in, and the page shows it chosen with its
                 // rate, what it becomes and the cost met.
                 Lead(In("UISamsara", "Tab3"),
                      In("UISamsara", "Holder/SamsaraJinJie(Clone)/List/Grid/Cell0/Icon")),
                 Page(In("UISamsara", "Holder/SamsaraJinJie(Clone)/List/Grid/Cell0"), "UIGoodsTips",
                      "from 轮回进阶's piece", "EquipGoodsTips/Btn3"),
                 Reading(Part(In("UIGoodsTips", "EquipGoodsTips/Btn3"), "UISamsara",
                              "Holder/SamsaraJinJie(Clone)", "from 轮回进阶 with a piece chosen",
                              "Holder/SamsaraJinJie(Clone)/Rate/Label"),
                         {{"Holder/SamsaraJinJie(Clone)/Rate/Label", "100%"},
                          {"Holder/SamsaraJinJie(Clone)/Advance/Caption", "进阶"}}),
                 Lead(In("UISamsara", "Close")),
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead(kBottomBar + "AchievementBtn", In("UIEquipHandbook", "Content/PanelFrame/BtnClose")),
                 // Each achievement row says its state: one to take, one not reached, one taken.
                 Reading(Part(In("UIEquipHandbook", "Content/BtnGrid/achievementbtn"), "UIEquipHandbook",
                              "Content/ChengJiu", "from the handbook's 成就",
                              "Content/ChengJiu/Right/Grid/Row0(Clone)/Unreached"),
                         {{"Content/ChengJiu/Right/Grid/Row0/Gain/Label", "领取"},
                          {"Content/ChengJiu/Right/Grid/Row0(Clone)/Progress", "(1/5)"},
                          {"Content/ChengJiu/Right/Grid/Row0(Clone)/Unreached", "未达成"}}),
                 Reading(Part(In("UIEquipHandbook", "Content/ChengJiu/Right/Grid/Row0/Gain"),
                              "UIEquipHandbook", "Content/ChengJiu", "from 成就's 领取",
                              "Content/ChengJiu/Right/Grid/Row0(Clone)/Done/Label"),
                         {{"Content/ChengJiu/Right/Grid/Row0/Unreached", "未达成"},
                          {"Content/ChengJiu/Right/Grid/Row0(Clone)/Name", "初入江湖"},
                          {"Content/ChengJiu/Right/Grid/Row0(Clone)/Done/Label", "已领取"}}),
                 Lead(In("UIEquipHandbook", "Content/BtnGrid/hunwubtn"),
                      In("UIEquipHandbook", "Content/HunWu/RuleBtn")),
                 Inner(In("UIEquipHandbook", "Content/HunWu/RuleBtn"), "UIEquipHandbook",
                       "Content/HunWu/RuleTips", "from 魂物's rule"),
                 Lead(In("UIEquipHandbook", "Content/HunWu/RuleTips")),
                 Lead(In("UIEquipHandbook", "Content/BtnGrid/xunZhangbtn"),
                      In("UIEquipHandbook", "Content/Medal/TipsBtn")),
                 Inner(In("UIEquipHandbook", "Content/Medal/TipsBtn"), "UIEquipHandbook",
                       "Content/Medal/RuleTips", "from 勋章's rule"),
                 Lead(In("UIEquipHandbook", "Content/Medal/RuleTips")),
                 Inner(In("UIEquipHandbook", "Content/Medal/Left/ViewBtn"), "UIEquipHandbook",
                       "Content/Medal/UIMedalPreview", "from 勋章's 查看"),
                 Lead(In("UIEquipHandbook", "Content/Medal/UIMedalPreview/CloseBtn")),
                 Lead(In("UIEquipHandbook", "Content/PanelFrame/BtnClose")),
                 Lead("Anchor(TopRight)/TopRightButtons/Settings/Friend", In("UISocial", "Frame/BtnClose")),
                 // The first mail opens with the tab; the next one (a gift) is chosen.
                 Lead(In("UISocial", "Tabs/MailTab"), In("UISocial", "Mail/Scroll/Grid/Row(Clone)")),
                 Part(In("UISocial", "Mail/Scroll/Grid/Row(Clone)"), "UISocial", "Mail", "from a mail's row",
                      "Mail/Information"),
                 Lead(In("UISocial", "Frame/BtnClose")),
                 Lead("Anchor(TopRight)/Map/Rank", In("UIRankingList", "Scroll/Fighting/Row")),
                 Inner(In("UIRankingList", "Scroll/Fighting/Row/Name"), "UIRankingList", "Menu",
                       "from a ranking row"),
                 Lead(In("UIRankingList", "Frame/BtnClose")),
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead(kBottomBar + "Wing", In("UIWing", "Close")),
                 Lead(In("UIWing", "Tab2"), In("UIWing", "WingCloth/Right/Gain")),
                 Inner(In("UIWing", "WingCloth/Right/Gain"), "UIWing", "WingCloth/Resolve",
                       "from 羽装's 分解"),
                 // A piece of the resolve list offers itself to be put in (投入), and goes in.
                 Page(In("UIWing", "WingCloth/Resolve/Bag/Grid/Cell"), "WingGoodsTips",
                      "from 羽装's 分解's piece", "View/touruBtn"),
                 // Each grid says what it holds: the bag's pieces, and the ones put in.
                 Reading(Inner(In("WingGoodsTips", "View/touruBtn"), "UIWing", "WingCloth/Resolve",
                               "from 羽装's 投入"),
                         {{"WingCloth/Resolve/BagCaption", "背包中的羽装"},
                          {"WingCloth/Resolve/ChosenHint", "点击背包中的羽装放入"}}),
                 Lead(In("UIWing", "WingCloth/Resolve/Shut")),
                 Lead(In("UIWing", "Close")),
                 // The market's stock is on sale from the start: a row tapped shows its buy panel.
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead("Anchor(Bottom)/BottomBtn/Auction", In("UIAuctionHouse", "Browse/Goods/Grid/Row0")),
                 Inner(In("UIAuctionHouse", "Browse/Goods/Grid/Row0"), "UIAuctionHouse", "BuyPanel",
                       "from the auction's goods row"),
                 Lead(In("UIAuctionHouse", "BuyPanel/Cancel")),
                 Lead(In("UIAuctionHouse", "Close")),
                 // A compose row's icon shows what it makes.
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead(kBottomBar + "FightSoul", In("UIFightSoul", "Content/Close")),
                 Lead(In("UIFightSoul", "Content/Tabs/Tab3"),
                      In("UIFightSoul", "Content/Compose/Right/Rows/Grid/Row/Icon/IconButton")),
                 Inner(In("UIFightSoul", "Content/Compose/Right/Rows/Grid/Row/Icon/IconButton"),
                       "UIFightSoul", "Content/Tips", "from 战魂's compose row"),
                 Lead(In("UIFightSoul", "Content/Tips/Close")),
                 // A soul hunted; in the feed page's bag it offers itself to be put in (投入).
                 Reading(Part(In("UIFightSoul", "Content/Tabs/Tab0"), "UIFightSoul", "Content/Hunt",
                              "from 战魂's 猎魂", "Content/Hunt/One"),
                         {{"Content/Hunt/Hint", "消耗猎魂符猎取战魂：一次一个，十次十个"},
                          {"Content/Hunt/OwnWord", "拥有"},
                          {"Content/Hunt/Own", "10"}}),
                 Reading(Inner(In("UIFightSoul", "Content/Hunt/One"), "UIFightSoul", "Content/Hunt/Result",
                               "from 猎魂's 猎魂一次"),
                         {{"Content/Hunt/Result/Title", "猎魂结果"},
                          {"Content/Hunt/Result/Count", "1"},
                          {"Content/Hunt/Result/Again/Caption", "再来一次"},
                          {"Content/Hunt/Result/Ok/Caption", "确定"}}),
                 Lead(In("UIFightSoul", "Content/Hunt/Result/Ok")),
                 Lead(In("UIFightSoul", "Content/Tabs/Tab2"),
                      In("UIFightSoul", "Content/Feed/Bag/Grid/Cell")),
                 Inner(In("UIFightSoul", "Content/Feed/Bag/Grid/Cell"), "UIFightSoul", "Content/Tips",
                       "from 吞噬's bag cell"),
                 Part(In("UIFightSoul", "Content/Tips/PutIn"), "UIFightSoul", "Content/Feed",
                      "from 吞噬's 投入", "Content/Feed/Slots/Slot0/Icon"),
                 Lead(In("UIFightSoul", "Content/Close")),
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead(kBottomBar + "ShenQiButton", In("UIArtifact", "Content/Close")),
                 Lead(In("UIArtifact", "Content/Tabs/Tab3"),
                      In("UIArtifact", "Content/Compose/Right/Rows/Grid/Row2/Icon")),
                 Inner(In("UIArtifact", "Content/Compose/Right/Rows/Grid/Row2/Icon"), "UIArtifact",
                       "Content/Tips", "from 神器's compose row"),
                 Lead(In("UIArtifact", "Content/Tips/Close")),
                 Lead(In("UIArtifact", "Content/Close")),
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/GodDragon",
                      In("UIGodDragon", "PanelFrame/tipBtn")),
                 Inner(In("UIGodDragon", "PanelFrame/tipBtn"), "UIGodDragon", "RuleTips", "from 神龙's rule"),
                 Lead(In("UIGodDragon", "RuleTips/RuleClose")),
                 // A week of balls lit: the summon shows the dragon, its combos and a skill.
                 // Its rows read "caption:value" alike, the attack pair's (the career's) as the others.
                 Reading(Part(In("UIGodDragon", "Active/ActiveBtn"), "UIGodDragon", "Develop",
                              "from 神龙's 召唤", "Develop/Skill/skill1"),
                         {{"Develop/Attr/attr0", "*攻击:"},
                          {"Develop/Attr/attr1", "*:"},
                          {"Develop/Attr/attr2", "*:"}}),
                 Inner(In("UIGodDragon", "Develop/gmBtn"), "UIGodDragon", "DesTips", "from 神龙's 组合"),
                 Lead(In("UIGodDragon", "DesTips/CloseBtn")),
                 Inner(In("UIGodDragon", "Develop/Skill/skill1"), "UIGodDragon", "DesTips",
                       "from 神龙's skill"),
                 Lead(In("UIGodDragon", "DesTips/CloseBtn")),
                 Lead(In("UIGodDragon", "PanelFrame/BtnClose")),
                 // The first ring asks nothing to light: the server's answer pops its notice up.
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("Anchor(Bottom)/HpMp/back"),
                 Lead(kBottomBar + "SpecialRingBtn",
                      In("UISpecialRing", "SpecialRingItem/BtnInfos/ActivateBtn")),
                 PopUp(In("UISpecialRing", "SpecialRingItem/BtnInfos/ActivateBtn"), "UImessagePopup",
                       In("UIPopup") + "/UIMessagePopup", "from a ring lit"),
                 Lead(In("UISpecialRing", "PanelFrame/BtnClose")),
                 // The material envoy beside the town's born point: a copy's detail, its one-key finish.
                 Lead("!tapunit " + NpcName(kMaterialEnvoy) + " 30\nwait 1\ntapunit " +
                          NpcName(kMaterialEnvoy) + " 30",
                      In("UINpcFunc", "Mat/Buttons/Button0")),
                 Lead(In("UINpcFunc", "Mat/Buttons/Button0"), In("UINpcFunc", "Detail/OneKey")),
                 Reading(Part(In("UINpcFunc", "Detail/OneKey"), "UINpcFunc", "Detail",
                              "from 材料副本's 一键完成", "Detail/OneKeyPanel"),
                         {{"Detail/RewardsHeading", "奖励预览"},
                          {"Detail/Rewards/Reward0/Name", "绑定金币"},
                          {"Detail/Rewards/Reward1/Name", "金创药"}}),
                 Lead(In("UINpcFunc", "Mat/Close")),
                 // The time-limited activities' pop-ups: a day's prizes of the daily recharge, the
                 // recharge race's rules, the card draw's one card, all cards and preview.
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/TimeLimit", In(kTimeLimit, "BtnClose")),
                 Lead(In(kTimeLimit, "Tabs/Grid/Tab9004"), In(kTimeLimit, "Pages/XSLeichong/Days/Day1")),
                 // The first day passed without a recharge: its box and its pop-up say so.
                 Reading(Inner(In(kTimeLimit, "Pages/XSLeichong/Days/Day1"), kTimeLimit,
                               "Pages/XSLeichong/Pop", "from 限时累充's day"),
                         {{"Pages/XSLeichong/Days/Day1/Expired", "已过期"},
                          {"Pages/XSLeichong/Pop/No/Word", "未达成"}}),
                 Lead(In(kTimeLimit, "Pages/XSLeichong/Pop/Close")),
                 Lead(In(kTimeLimit, "Tabs/Grid/Tab9007"),
                      In(kTimeLimit, "Pages/QuDaoChongPaiPanel/RulesBtn")),
                 Inner(In(kTimeLimit, "Pages/QuDaoChongPaiPanel/RulesBtn"), kTimeLimit,
                       "Pages/QuDaoChongPaiPanel/Rules", "from 冲榜's rules"),
                 Lead(In(kTimeLimit, "Pages/QuDaoChongPaiPanel/Rules/Close")),
                 // The cards are numbered as the board deals them.
                 Lead(In(kTimeLimit, "Tabs/Grid/Tab9013"), In(kTimeLimit, "Pages/DrawCardPanel/Board/01")),
                 Inner(In(kTimeLimit, "Pages/DrawCardPanel/Board/01"), kTimeLimit,
                       "Pages/DrawCardPanel/PopOne", "from 翻牌's card"),
                 Lead(In(kTimeLimit, "Pages/DrawCardPanel/PopOne/Cancel")),
                 Inner(In(kTimeLimit, "Pages/DrawCardPanel/AllBtn"), kTimeLimit, "Pages/DrawCardPanel/PopAll",
                       "from 翻牌's 翻全部"),
                 Lead(In(kTimeLimit, "Pages/DrawCardPanel/PopAll/Cancel")),
                 Inner(In(kTimeLimit, "Pages/DrawCardPanel/SeeBtn"), kTimeLimit, "Pages/DrawCardPanel/See",
                       "from 翻牌's 预览"),
                 Lead(In(kTimeLimit, "Pages/DrawCardPanel/See/OK")),
                 Lead(In(kTimeLimit, "BtnClose")),
             })},
        // The server's first day: the open-server window lists the day's boss, whose page shows it.
        {"firstday",
         {"--open-days", "0"},
         {
             Lead("Anchor(TopRight)/TopRightButtons/Panel/Grid/QuanFu",
                  In("UIOpenServerBiPinActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[2]")),
             Reading(Part(In("UIOpenServerBiPinActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[2]"),
                          "UIOpenServerBiPinActivity", "RightContent/OpenServerBoss", "from 开服BOSS",
                          "RightContent/OpenServerBoss/OpenDes"),
                     {{"RightContent/OpenServerBoss/OpenDes", "开服首领限时开启"}}),
             Lead(In("UIOpenServerBiPinActivity", "PanelFrame/BtnClose")),
         }},
        // The forge's 四象 once the server is a month old.
        {"fourimages",
         {"--open-days", "31"},
         Then(
             FromTheBar("ForgeButton", In("UIForge", "Forge/PanelFrame/BtnClose")),
             {
                 // The selected part's large picture is named as the part is.
                 Reading(
                     Part(In("UIForge", "Forge/Tabs/FourInages"), "UIForge", "Forge/UIFourInages(Clone)",
                          "Forge/Tabs/FourInages", "Forge/UIFourInages(Clone)/Tab1"),
                     {{kFour + "/Left/PartPicture/Name", "头盔"}, {kFour + "/Left/Parts/1/Name", "头盔"}}),
                 Part(In("UIForge", "Forge/UIFourInages(Clone)/Tab2"), "UIForge", "Forge/UIFourInages(Clone)",
                      "Forge/UIFourInages(Clone)/Tab2", "Forge/UIFourInages(Clone)/Tab2"),
                 Part(In("UIForge", "Forge/UIFourInages(Clone)/Tab1"), "UIForge", "Forge/UIFourInages(Clone)",
                      "Forge/UIFourInages(Clone)/Tab1", "Forge/UIFourInages(Clone)/Tab1"),
                 // Every tips a cell opens, each with its buttons: a bag cell's (装备), the filled
                 // slot's it equips (卸下), in the change state a bag cell's (投入), the change
                 // page with the item put in, the change slot's (取出); the decompose panel empty,
                 // a cell's (一键放入, 放入), and the panel with one put in.
                 Reading(Inner(In("UIForge", kFourCell), "UIForge", kFourTips, "from 四象's bag cell"),
                         {{kFourTips + "/Name", "玄武一阶"},
                          {kFourTips + "/TypeCaption", "类型:"},
                          {kFourTips + "/Type", "玄武"},
                          {kFourTips + "/LevelCaption", "品阶:"},
                          {kFourTips + "/Level", "一阶"}}),
                 Lead(In("UIForge", kFourTips + "/Buttons/Equip"),
                      In("UIForge", kFour + "/Left/Slots/1/Icon")),
                 Inner(In("UIForge", kFour + "/Left/Slots/1"), "UIForge", kFourTips,
                       "from 四象's filled slot"),
                 Lead(In("UIForge", kFourTips + "/Close")),
                 Lead(In("UIForge", kFour + "/Tab2"), In("UIForge", kFour + "/BtnFJ")),
                 Inner(In("UIForge", kFourCell), "UIForge", kFourTips, "from 化形's bag cell"),
                 Reading(Part(In("UIForge", kFourTips + "/Buttons/PutIn"), "UIForge", kFour,
                              "from 化形's 投入", "Forge/UIFourInages(Clone)/HXLeft/Slot"),
                         {{kFour + "/HXLeft/SlotCaption", "当前四象"},
                          {kFour + "/HXLeft/NewItemCaption", "化形后"}}),
                 Inner(In("UIForge", kFour + "/HXLeft/Slot"), "UIForge", kFourTips, "from 化形's slot"),
                 Lead(In("UIForge", kFourTips + "/Close")),
                 Inner(In("UIForge", kFour + "/BtnFJ"), "UIForge", kFour + "/Resolve", "from 四象's 分解"),
                 Inner(In("UIForge", kFour + "/Resolve/Scroll/Grid/Template"), "UIForge", kFourTips,
                       "from 分解's bag cell"),
                 Reading(Inner(In("UIForge", kFourTips + "/Buttons/PutOne"), "UIForge", kFour + "/Resolve",
                               "from 分解's 放入"),
                         {{kFour + "/Resolve/SelectedCaption", "待分解"},
                          {kFour + "/Resolve/RewardsCaption", "分解可得"}}),
                 Lead(In("UIForge", kFour + "/Resolve/BtnClose")),
                 Lead(In("UIForge", "Forge/PanelFrame/BtnClose")),
             }),
         true},
        // What opens later in play: the boss hub's talent and abyss bosses at level 80, the talent
        // boss's sweep (VIP 4) with its prizes, and its energy bought once the sweeps have spent
        // it; a guild's panels.
        {"unlocked",
         {"--open-days", "31", "--start-level", "80", "--start-vip", "4"},
         Then(
             Then(
                 {
                     Lead("Anchor(TopRight)/TopRightButtons/Panel/WorldBoss",
                          In(kHub, "PanelFrame/BtnClose")),
                     Part(In(kHub, "LeftTabs/TabList/Grid/SYBossButton"), kHub, "RightContent/SYBoss",
                          "LeftTabs/TabList/Grid/SYBossButton", "RightContent/SYBoss"),
                     Part(In(kHub, "LeftTabs/TabList/Grid/TianFuBossButton"), kHub, "RightContent/TianFuBoss",
                          "LeftTabs/TabList/Grid/TianFuBossButton", kTalent + "saoDangButton"),
                     Inner(In(kHub, kTalent + "saoDangButton"), kHub, kTalent + "RewardPanel",
                           "from 天赋首领's 扫荡"),
                     Lead(In(kHub, kTalent + "RewardPanel/closeBtn")),
                 },
                 // Nine sweeps more spend the energy: the page offers to buy more.
                 Sweeps(9, In(kHub, kTalent + "Bottom/recoverButton"))),
             {
                 Inner(In(kHub, kTalent + "Bottom/recoverButton"), kHub, kTalent + "buyPanel",
                       "from 天赋首领's 恢复"),
                 Lead(In(kHub, kTalent + "buyPanel/(Exit)Button")),
                 Lead(In(kHub, "PanelFrame/BtnClose")),
                 // In a guild of its own founding: the guild instance's rules, and a good of the
                 // guild's shop chosen to buy.
                 Lead("?Anchor(Bottom)/BottomBtn/Close"),
                 Lead("!" + FoundGuildScript("Walkers"), In(kGuild, "Join/Info")),
                 Lead(In(kGuild, "Join/Tabs/BuildButton"), In(kGuild, "Join/Build/Buttons/CopyFaceBtn")),
                 Lead(In(kGuild, "Join/Build/Buttons/CopyFaceBtn"), In(kGuild, "Join/Build/CopyFace/Rule")),
                 Inner(In(kGuild, "Join/Build/CopyFace/Rule"), kGuild, "Join/Build/CopyFace/RuleTips",
                       "from 行会副本's 规则"),
                 Lead(In(kGuild, "Join/Build/CopyFace/RuleTips")),
                 Lead(In(kGuild, "Join/Build/Buttons/GuildMallBtn"),
                      In(kGuild, "Join/Build/GuildMall/Goods/Scroll/Node(Clone)")),
                 Inner(In(kGuild, "Join/Build/GuildMall/Goods/Scroll/Node(Clone)"), kGuild,
                       "Join/Build/GuildMall/BuyPanel", "from 行会商店's good"),
                 Lead(In(kGuild, "Join/Build/GuildMall/BuyPanel/Cancel")),
                 Lead(In(kGuild, "Close")),
                 // The boss hub's guild boss tab has rules of its own.
                 Lead("Anchor(TopRight)/TopRightButtons/Panel/WorldBoss",
                      In(kHub, "LeftTabs/TabList/Grid/GuildBossButton")),
                 Part(In(kHub, "LeftTabs/TabList/Grid/GuildBossButton"), kHub, "RightContent/GuildBoss",
                      "行会BOSS in a guild", "RightContent/GuildBoss/Rule"),
                 Inner(In(kHub, "RightContent/GuildBoss/Rule"), kHub, "RightContent/GuildBoss/RuleTips",
                       "from 行会BOSS's 规则"),
                 Lead(In(kHub, "RightContent/GuildBoss/RuleTips")),
                 Lead(In(kHub, "PanelFrame/BtnClose")),
             }),
         true},
    };
    return roads;
}

struct Step {
    const Stop* stop;
    std::string tap;  // the script's tap line, as the client prints it
    std::string dump;
};

std::string Script(const Road& road, const fs::path& dir, const std::string& size, std::vector<Step>& steps) {
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    int n = 0;
    for (const Stop& stop : road.stops) {
        const std::string tap = "tap " + kUiAnchors + stop.tap;
        if (stop.tap[0] == '!') {
            s << stop.tap.substr(1) << "\n";
        } else if (stop.tap[0] == '@') {
            const std::size_t blank = stop.tap.rfind(' ', stop.tap.rfind(' ') - 1);
            s << "tapat " << kUiAnchors << stop.tap.substr(1, blank - 1) << stop.tap.substr(blank) << "\n";
        } else if (stop.tap[0] == '?') {
            s << "tapif " << kUiAnchors << stop.tap.substr(1) << " 1\n";
        } else {
            s << tap << " 10\n";
        }
        const std::string root = kUiAnchors + In(stop.layout, "", stop.anchor);
        if (!stop.at.empty()) {
            s << "waitfor " << kUiAnchors << stop.at << "/" << stop.layout << "(Clone) 20\nwait 0.5\n";
            steps.push_back({&stop, tap, (dir / (std::to_string(n++) + ".json")).string()});
            s << "dump " << steps.back().dump << "\n";
            if (pictures)
                s << "picture "
                  << (fs::path(pictures) / ("from-" + stop.layout + "-" + size + ".png")).string() << "\n";
            continue;
        }
        if (stop.kind == Stop::Kind::Lead) {
            if (!stop.ready.empty())
                s << "waitfor " << kUiAnchors << stop.ready << " 20\n";
            // The next tap may need what this one asked of the server (a ranking's rows).
            s << "wait 1.5\n" << kPageSettles;
            continue;
        }
        // Taken once the window has come to rest (the chat slides in from the edge).
        s << "waitfor " << root << (stop.ready.empty() ? "" : "/" + stop.ready) << " 20\nwait 2\nwaitstill "
          << root << " 10\n";
        steps.push_back({&stop, tap, (dir / (std::to_string(n++) + ".json")).string()});
        s << kPageSettles << "dump " << steps.back().dump << "\n";
        if (pictures) {
            std::string file =
                "from-" + stop.layout +
                (stop.kind == Stop::Kind::Inner || stop.kind == Stop::Kind::Part ? "-" + stop.over : "") +
                (stop.page.empty() ? "" : "-" + stop.page) + "-" + size + ".png";
            std::replace(file.begin(), file.end(), '/', '_');
            std::replace(file.begin(), file.end(), ' ', '_');
            s << "picture " << (fs::path(pictures) / file).string() << "\n";
        }
    }
    s << "quit\n";
    return s.str();
}

struct Walk {
    const Road* road;
    int width, height;
};

void PrintTo(const Walk& w, std::ostream* os) {
    *os << w.road->name << " " << w.width << "x" << w.height;
}

std::vector<Walk> Walks() {
    std::vector<Walk> out;
    for (const Road& r : Roads()) {
        out.push_back({&r, 1280, 720});
        out.push_back({&r, 2340, 1080});
    }
    return out;
}

// The tabs of the windows a road opens, each refilling the page it shares (walked by their own
// windows' roads).
const std::map<std::string, std::vector<Tab>>& TabsOf() {
    static const std::map<std::string, std::vector<Tab>> tabs = {
        {"UIPackage",
         {{"PackagePanel/Tabs/All", ""},
          {"PackagePanel/Tabs/Equip", ""},
          {"PackagePanel/Tabs/Material", ""}}},
        {"UITeam",
         {{"Tabs/MyTeam", ""},
          {"Tabs/NearTeam", ""},
          {"Tabs/InvitationTeam", ""},
          {"Content/InvitationTeam/Sources/Friend", ""},
          {"Content/InvitationTeam/Sources/Guild", ""},
          {"Content/InvitationTeam/Sources/NearPlayer", ""},
          {"Tabs/QuickTeam", ""}}},
        {"UIWareHouse", {{"All", ""}, {"Equip", ""}, {"Prop", ""}, {"Material", ""}}},
        {"UIPlayerInfo", {{"Tabs/Attr", ""}, {"Tabs/Ba", ""}}},
        // A guild's own tabs, once in one (walked by the states walk).
        {"UIGuild",
         {{"Join/Tabs/TaskButton", ""},
          {"Join/Tabs/BuildButton", ""},
          {"Join/Tabs/SandButton", ""},
          {"Join/Tabs/InfoButton", ""}}},
        // The 四象 page's own tabs, shown once the server is a month old.
        {"UIForge", {{"Forge/UIFourInages(Clone)/Tab1", ""}, {"Forge/UIFourInages(Clone)/Tab2", ""}}},
    };
    return tabs;
}

// The name a stop's faults go under in the to-mend list.
std::string NameOf(const Stop& stop) {
    return stop.kind == Stop::Kind::Inner || stop.kind == Stop::Kind::Part ? stop.layout + "/" + stop.over
                                                                           : stop.layout;
}

const bool kJudged = Judges("WalkFromWindowsRunTest", [] {
    std::vector<std::string> out;
    for (const Road& r : Roads())
        for (const Stop& s : r.stops)
            if (s.kind == Stop::Kind::Page || s.kind == Stop::Kind::Dialog)
                out.push_back(s.layout);
    return out;
});

class WalkFromWindowsRunTest : public ::testing::TestWithParam<Walk> {};

// Every stop of one road at one screen: each window and dialog a tap opens breaks no rule but
// those the to-mend list names, and each entry of the list for them still fails.
TEST_P(WalkFromWindowsRunTest, EveryWindowATapOpens_ReadsAsAPlayerSeesIt) {
    const Walk w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    DevServerProcess server(WithSpedClock(w.road->server, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::vector<Step> steps;
    // WALK_DUMPS keeps the dumps in a folder of that name, to read what a page holds.
    fs::path dumps = road.client.dataDir();
    if (const char* keep = std::getenv("WALK_DUMPS"))
        fs::create_directories(dumps = fs::path(keep) / (std::string(w.road->name) + "-" + size));
    const std::string script = Script(*w.road, dumps, size, steps);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> extra{"--set", "screenWidth=" + std::to_string(w.width), "--set",
                                   "screenHeight=" + std::to_string(w.height)};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (road.client.dataDir() / "end.png").string()});
    // Frames enough for the login and each stop's waits; a script that ends early is not waited out.
    const int frames = 2400 + 200 * static_cast<int>(w.road->stops.size());
    const ClientRun run = road.Run(std::string("walkfrom") + w.road->name + std::to_string(w.width), script,
                                   frames, 300000, extra);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "walk from windows, " << w.road->name << " at " << size << ": " << steps.size()
              << " pages in " << seconds << " s\n";
    const std::string tail = run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    // The pages reached are judged even when a tap finds nothing to tap.
    EXPECT_TRUE(run.Printed("input script: quit")) << tail;

    Judge judge(size);
    std::set<std::string> names;
    std::size_t from = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Stop& stop = *steps[k].stop;
        std::ifstream in(steps[k].dump);
        nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_discarded()) {
            ADD_FAILURE() << stop.layout << " " << stop.page << " left no dump";
            continue;
        }
        // A pop-up is judged where its own layout would stand.
        if (!stop.at.empty()) {
            const std::string there = kUiAnchors + stop.at,
                              here = kUiAnchors + "Anchor(Center)/" + stop.layout;
            for (auto& o : dump["objects"]) {
                const std::string p = o.value("path", "");
                if (p == there || p.rfind(there + "/", 0) == 0)
                    o["path"] = here + p.substr(there.size());
                // The object it stands under holds it as its window does.
                if (p == there)
                    o["window"] = "UIMessagePopup";
            }
        }
        const std::string anchor = kUiAnchors + "Anchor(" + stop.anchor + ")/";
        // A window walked on its own names its tabs in the manifest.
        const auto tabs = TabsOf().find(stop.layout);
        const auto walked = std::find_if(kWindows.begin(), kWindows.end(),
                                         [&](const Window& x) { return stop.layout == x.layout; });
        std::vector<Tab> shown = walked != kWindows.end() ? walked->tabs : std::vector<Tab>{};
        if (tabs != TabsOf().end())
            shown.insert(shown.end(), tabs->second.begin(), tabs->second.end());
        if (w.road->unlocked)
            for (Tab& t : shown)
                t.locked = "";
        const Window window{"", stop.layout.c_str(), "", "", shown};
        const std::string root = anchor + stop.layout + "/" + stop.layout + "(Clone)";
        names.insert(NameOf(stop));
        if (stop.kind == Stop::Kind::Inner || stop.kind == Stop::Kind::Part)
            judge.Within(stop.layout, stop.over);
        judge.Page(dump, window, stop.page, anchor);
        if (stop.kind == Stop::Kind::Dialog)
            judge.Dialog(dump, stop.layout, root, kUiAnchors + In(stop.over, "", stop.anchor), stop.page);
        if (stop.kind == Stop::Kind::Inner)
            judge.Dialog(dump, stop.layout, root + "/" + stop.over, root, stop.page);
        for (const auto& [path, text] : stop.reads) {
            // "!" leads a control the player must not see there (one covered by what is on top).
            if (path.starts_with("!")) {
                const nlohmann::json* hidden = DumpEntry(dump, root + "/" + path.substr(1));
                EXPECT_TRUE(!hidden || !hidden->value("activeInHierarchy", false))
                    << NameOf(stop) << " " << stop.page << ": " << path.substr(1) << " is shown";
                continue;
            }
            const nlohmann::json* label = DumpEntry(dump, root + "/" + path);
            if (!label) {
                ADD_FAILURE() << NameOf(stop) << " " << stop.page << ": nothing at " << path;
                continue;
            }
            EXPECT_TRUE(label->value("activeInHierarchy", false))
                << NameOf(stop) << " " << stop.page << ": " << path << " is not shown";
            // "*" leads a text a label ends with (a caption whose first words follow the career).
            const std::string read = Plain(label->value("label", ""));
            if (text.starts_with("*"))
                EXPECT_TRUE(read.ends_with(text.substr(1)))
                    << NameOf(stop) << " " << stop.page << ": " << path << " reads " << read;
            else
                EXPECT_EQ(read, text) << NameOf(stop) << " " << stop.page << ": " << path;
        }
        judge.Complaints(
            window, stop.page,
            ComplaintsOfPage(run.output, steps[k].tap, k + 1 < steps.size() ? steps[k + 1].tap : "", from));
        judge.Within("", "");
    }

    Verdict verdict(size, names);
    verdict.Of(judge);
    verdict.Give();
}

INSTANTIATE_TEST_SUITE_P(Roads, WalkFromWindowsRunTest, ::testing::ValuesIn(Walks()), [](const auto& info) {
    return std::string(info.param.road->name) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
});

// Each layout a road judges is named in the manifest as walked, by this road.
TEST(WalkFromWindowsManifestTest, EachLayoutARoadJudges_IsNamedWalked) {
    std::vector<std::pair<std::string, std::string>> judged;
    for (const Road& r : Roads())
        for (const Stop& s : r.stops)
            if (s.kind == Stop::Kind::Page || s.kind == Stop::Kind::Dialog)
                judged.emplace_back(s.layout, std::string("the road ") + r.name);
    ExpectNamedWalked(judged);
}

}  // namespace walk::from_windows
