/*
 * Keeps the minimap panel in step with the game: UI events bring in the map and the safe-area
 * flag, a repeating task polls the player's position, and LinesChanged copies the line state out
 * of GameHelpers. OnStart wires the clicks that open the line list, fold the panel or open the map
 * window. Choosing a line starts the change and notes the wish in NextLines; the label follows
 * later, when LinesChanged reads a new CurrentLines. Callbacks that outlive a call hold a Ref and
 * look the panel up through it, so they do nothing when it yields null. MiniMapOtherFunction keeps
 * no state and works on the global objects.
 */
#include "world/scene/MinMap.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "config/TableHelper.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/UIMap.h"

using UICommon::UICommonMethod;

// Registers by name the refs to labels, template, grid and buttons. tplayer and m_PreList are left
// out because the code fills them itself while running.
ORRIN_CLASS(MinMap, "MinMap")
    .Field("m_mapname", &MinMap::m_mapname)
    .Field("m_pos", &MinMap::m_pos)
    .Field("m_mapflag", &MinMap::m_mapflag)
    .Field("m_xianValue", &MinMap::m_xianValue)
    .Field("m_pre", &MinMap::m_pre)
    .Field("m_grid", &MinMap::m_grid)
    .Field("m_lineButton", &MinMap::m_lineButton)
    .Field("m_backButton", &MinMap::m_backButton)
    .Field("m_mapButton", &MinMap::m_mapButton)
    .Method("ShowMapUI", &MinMap::ShowMapUI);
ORRIN_CLASS(MiniMapOtherFunction, "MiniMapOtherFunction")
    .Method("SeeButton", &MiniMapOtherFunction::SeeButton)
    .Method("LeaderBoard", &MiniMapOtherFunction::LeaderBoard)
    .Method("SetButton", &MiniMapOtherFunction::SetButton);

namespace {

constexpr int kLineText = 1011637;
// 收起 while the panel shows, 展开 once it is folded.
constexpr int kFoldWord = 1090035, kUnfoldWord = 1090037;
constexpr int kSameLine = 1011351;
// Shown inside the safe area; ChangeMapFlag takes the very next id, 300701002, for outside, so the
// two texts must stay adjacent.
constexpr int kSafe = 300701001;

std::string LineText(int line) {
    return Format(GameHelpers::Language(kLineText), line);
}

// The state formats wrap the line's text; other states show it plain.
std::string LineWithState(int line) {
    const std::string text = LineText(line);
    const auto& states = GameHelpers::instance().m_lineStates;
    const auto it = states.find(line);
    // A line with no entry counts as state 0, so it gets the 1022 format just like a line listed
    // with 0. A state such as 7 falls to the default and stays unwrapped.
    switch (it == states.end() ? 0 : it->second) {
        case 0:
            return Format(GameHelpers::Language(1022), text);
        case 1:
            return Format(GameHelpers::Language(1020), text);
        case 2:
            return Format(GameHelpers::Language(1023), text);
        default:
            return text;
    }
}

void ShowHint(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

MainCharacterController* Player() {
    MainCharacter* main = MainCharacter::instance();
    return main ? main->m_control.Get() : nullptr;
}

}  // namespace

// Returns a text id, with 0 kept free to mean "allowed". The choosing flag matters for
// GuildPurgatory alone: 1011520 when opening the list, 400004021 when picking a line.
int MinMap::LineRefusal(Map_Type type, bool choosing) {
    switch (type) {
        case Map_Type::Copy_Map:
        case Map_Type::PersonBoss:
            return 1011520;
        case Map_Type::GuildPurgatory:
            return choosing ? 400004021 : 1011520;
        case Map_Type::Dreamland_Map:
            return 1011482;
        case Map_Type::Tower:
        case Map_Type::Feast:
        case Map_Type::KungFu:
        case Map_Type::SandCityWar:
        case Map_Type::ExorciseDemons:
        case Map_Type::BraveTrials:
        case Map_Type::FamTreasure:
            return 70347;
        case Map_Type::FightLand:
            return 800015;
        default:
            return 0;
    }
}

// Lets the static LinesChanged reach the panel. It is empty until the first OnStart, so readers
// must test for null.
Engine::Ref<MinMap>& MinMap::Shown() {
    static Engine::Ref<MinMap> panel;
    return panel;
}

void MinMap::LinesChanged() {
    MinMap* panel = Shown().Get();
    if (!panel)
        return;
    const GameHelpers& helpers = GameHelpers::instance();
    // A CurrentLines of 0 or less is no line to show, so the label keeps its text.
    if (helpers.CurrentLines > 0)
        panel->InitLine(helpers.CurrentLines);
    // A closed list is skipped here, as OpenLineCallBack builds it anew when it opens.
    if (Engine::SceneObject* grid = panel->m_grid.Get(); grid && grid->active())
        panel->SetLine(helpers.LinesMax);
}

void MinMap::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::MinMapChange, this, &MinMap::InitMinMap);
    ui.AddEvent(UIEventEnum::MapFlag, this, &MinMap::ChangeMapFlag);
    m_subscribed = true;
}

void MinMap::OnDestroy() {
    // The handlers were registered with a raw this and must go before the object does. The flag
    // covers a panel destroyed without OnCreate having run.
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::MinMapChange, this, &MinMap::InitMinMap);
        ui.RemoveEvent(UIEventEnum::MapFlag, this, &MinMap::ChangeMapFlag);
        m_subscribed = false;
    }
    TimeTaskManager::instance().RemoveTask(m_refresh);
    m_refresh.reset();
}

void MinMap::OnStart() {
    // The template's own place becomes the first slot of the line grid; SetLine offsets every
    // button from it.
    if (Engine::SceneObject* pre = m_pre.Get())
        m_startPos = pre->transform()->localPosition();
    const MapData& map = GameGlobalData::instance().mapData();
    // Fills the name and flag at once instead of waiting for the next MinMapChange. The empty
    // string is fine because InitMinMap ignores that argument.
    InitMinMap(map.m_mapID, {});
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopRight, true);
    Engine::Ref<MinMap> self(this);
    // Must come before LinesChanged, which finds the panel through Shown().
    Shown() = self;
    LinesChanged();
    m_refresh = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (MinMap* panel = self.Get())
                panel->MinMapRefresh();
        },
        0, kRefresh, std::any{});
    UICommonMethod::SetUiEventListenerClick(m_lineButton.Get(), [self](Engine::SceneObject*) {
        if (MinMap* panel = self.Get())
            panel->OpenLineCallBack(panel->m_grid.Get());
    });
    // The panel is what folds: it slides right off the screen as far as leaves its button (and the
    // side buttons under it) at the edge, to slide it back.
    UICommonMethod::SetUiEventListenerClick(m_backButton.Get(), [self](Engine::SceneObject*) {
        if (MinMap* panel = self.Get())
            panel->BackCallBack(panel->sceneObject());
    });
    UICommonMethod::SetUiEventListenerClick(m_mapButton.Get(), [self](Engine::SceneObject*) {
        if (MinMap* panel = self.Get())
            panel->ShowMapUI();
    });
}

// The unnamed string is there to match the event's signature; the displayed name comes from the
// config table. The player's transform is fetched again for each map, and a null one makes
// MinMapRefresh skip its work.
void MinMap::InitMinMap(int mapID, std::string) {
    MainCharacterController* player = Player();
    tplayer = player ? player->transform() : nullptr;
    ChangeMapFlag(GameGlobalData::instance().playerData().m_info.m_bInSafeArea);
    // With an unknown id the old map name stays on the label, though the player ref and the flag
    // have already been updated.
    const MapconfigDef* row = MapconfigDefManagerInstance::instance().GetDataByID(mapID);
    if (!row) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "mapconfig is null id:" + std::to_string(mapID),
                              false);
        return;
    }
    UICommonMethod::SetLabel(m_mapname.Get(), GameHelpers::Language(row->m_mapName));
}

void MinMap::ChangeMapFlag(bool state) {
    UICommonMethod::SetLabel(m_mapflag.Get(), GameHelpers::Language(state ? kSafe : kSafe + 1));
}

void MinMap::MinMapRefresh() {
    Engine::Transform* player = tplayer.Get();
    Engine::UI::Label* label = m_pos.Get();
    if (!player || !label)
        return;
    const Engine::Vector3 at = player->position();
    // Twice a second whether the player moved or not: nothing is made unless the text changes.
    char text[48];
    // Shows the ground plane, x and z, and leaves out the height. The casts cut toward zero, so
    // (12.9, -3.7) reads "(12,-3)". Two 32-bit ints need at most 25 characters, well within the
    // buffer.
    const int n = std::snprintf(text, sizeof text, "(%d,%d)", static_cast<int>(at.x), static_cast<int>(at.z));
    const std::string_view shown(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (label->text() != shown)
        label->set_text(std::string(shown));
}

void MinMap::InitLine(int line) {
    UICommonMethod::SetLabel(m_xianValue.Get(), LineText(line));
}

void MinMap::SetLine(int line) {
    // Hiding everything first lets the loop show just what is needed: going from 5 lines to 3
    // leaves buttons 4 and 5 hidden, and 0 leaves the grid empty.
    for (const Engine::Ref<Engine::SceneObject>& button : m_PreList)
        if (Engine::SceneObject* o = button.Get())
            o->set_active(false);
    Engine::SceneObject* pre = m_pre.Get();
    Engine::SceneObject* grid = m_grid.Get();
    Engine::Ref<MinMap> self(this);
    for (int i = 0; i < line; ++i) {
        // Index i holds the button of line i + 1. New buttons are appended in that order, so one
        // is made only when i has reached the end of the list.
        if (static_cast<std::size_t>(i) < m_PreList.size()) {
            if (Engine::SceneObject* o = m_PreList[static_cast<std::size_t>(i)].Get())
                o->set_active(true);
            continue;
        }
        if (!pre || !grid)
            return;
        Engine::SceneObject* button = Engine::SceneObject::Instantiate(*pre, grid->transform());
        button->transform()->set_localScale(Engine::Vector3::One());
        // The name is data: ChangeLineCallBack parses it back to learn which line was tapped.
        button->set_name(std::to_string(i + 1));
        button->transform()->set_localPosition(
            m_startPos +
            Engine::Vector3{m_SpaceX * static_cast<float>(i % 3), -m_SpaceY * static_cast<float>(i / 3), 0});
        if (Engine::UI::Label* label = button->GetComponentInChildren<Engine::UI::Label>(true))
            label->set_text(LineWithState(i + 1));
        UICommonMethod::SetUiEventListenerClick(button, [self](Engine::SceneObject* sender) {
            if (MinMap* panel = self.Get())
                panel->ChangeLineCallBack(sender);
        });
        button->set_active(true);
        m_PreList.emplace_back(button);
    }
}

void MinMap::OpenLineCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    // Closing comes before the refusal check, so an open list can be put away on a map kind that
    // refuses lines.
    if (sender->active()) {
        sender->set_active(false);
        return;
    }
    if (const int hint = LineRefusal(SceneHelper::s_currentMapType, false)) {
        ShowHint(hint);
        return;
    }
    sender->set_active(true);
    GameHelpers& helpers = GameHelpers::instance();
    // The list shows what is known now; each answer rebuilds it.
    SetLine(helpers.LinesMax);
    InitLine(helpers.CurrentLines);
    // Zero means the number of lines is not known yet. The grid is already active by now, so a
    // later LinesChanged will fill the empty list.
    if (helpers.LinesMax == 0) {
        ProtoNetWorkMessage::c2gs_get_lines request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lines);
    }
}

void MinMap::ChangeLineCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    // InitMinMap does not close an open list, so the map kind may have changed since it was
    // opened; it is checked again here.
    if (const int hint = LineRefusal(SceneHelper::s_currentMapType, true)) {
        ShowHint(hint);
        return;
    }
    std::int32_t line = 0;
    TableHelper::TryParseInt32(sender->name(), line);
    GameHelpers& helpers = GameHelpers::instance();
    if (line == helpers.CurrentLines) {
        ShowHint(kSameLine);
        return;
    }
    StartLineChange();
    helpers.NextLines = line;
    if (Engine::SceneObject* grid = m_grid.Get())
        grid->set_active(false);
}

void MinMap::StartLineChange() {
    // The map-change gate refuses (and logs) while another change is being prepared.
    SceneHelper::ChangeSceneByLine();
}

// b is true while the panel is out and flips when the slide ends, not at the tap. First tap: b is
// true, the panel slides away, then the face is hidden, b turns false and the caption reads 展开.
// Second tap: b is false, the face is shown at once so it is visible while sliding in, and b ends
// up true again.
void MinMap::BackCallBack(Engine::SceneObject* sender) {
    Engine::UI::TweenPosition* tween = sender ? sender->GetComponent<Engine::UI::TweenPosition>() : nullptr;
    if (!tween)
        return;
    // Each tap adds a finish handler, so the last one has to go first; two handlers would flip b
    // twice and cancel out. A value of -1 means none was added yet.
    if (m_backFinished >= 0)
        tween->RemoveOnFinished(m_backFinished);
    Engine::Ref<MinMap> self(this);
    if (!b)
        ShowFace(true);
    m_backFinished = tween->AddOnFinished([self] {
        MinMap* panel = self.Get();
        if (!panel)
            return;
        if (panel->b)
            panel->ShowFace(false);
        panel->b = !panel->b;
        // The button says what its next tap does.
        if (Engine::SceneObject* button = panel->m_backButton.Get())
            if (Engine::Transform* caption = button->transform()->Find("Caption"))
                if (auto* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
                    label->set_text(GameHelpers::Language(panel->b ? kFoldWord : kUnfoldWord));
    });
    tween->Play(b);
}

void MinMap::ShowFace(bool shown) {
    for (Engine::Behaviour* label :
         {static_cast<Engine::Behaviour*>(m_mapname.Get()), static_cast<Engine::Behaviour*>(m_pos.Get()),
          static_cast<Engine::Behaviour*>(m_mapflag.Get()),
          static_cast<Engine::Behaviour*>(m_xianValue.Get())})
        if (label)
            label->sceneObject()->set_active(shown);
    if (Engine::SceneObject* face = m_mapButton.Get())
        face->set_active(shown);
    // The list is closed with the face but not brought back with it; the line button has to be
    // tapped again.
    if (Engine::SceneObject* grid = m_grid.Get(); grid && !shown)
        grid->set_active(false);
}

void MinMap::ShowMapUI() {
    if (!GameHelpers::instance().GetMapTypeCanHandle(true))
        return;
    UIManager::instance().OpenUI<UIMap>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void MiniMapOtherFunction::SeeButton() {
    if (!GameHelpers::instance().GetMapTypeCanHandle(true))
        return;
    GameGlobalData& global = GameGlobalData::instance();
    // The flag is stored before the event goes out, so a listener sees the same value in the
    // global and in the argument.
    global.m_isShowPlayerMesh = !global.m_isShowPlayerMesh;
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerMesh, global.m_isShowPlayerMesh);
}

void MiniMapOtherFunction::LeaderBoard() {
    if (!GameHelpers::instance().GetMapTypeCanHandle(true))
        return;
    UIManager::instance().ClearState();
    // The first call fetches the hook and the second runs it. ClearState has already run by then,
    // whether or not the ranking is unlocked.
    if (SceneHooks::RankingUnlocked()())
        SceneHooks::OpenRanking()();
}

void MiniMapOtherFunction::SetButton() {
    if (!GameHelpers::instance().GetMapTypeCanHandle(true))
        return;
    AppWindows::OpenSettings()(SettingBtnType::BaseSetting);
}
