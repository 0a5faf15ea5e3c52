/*
 * Runs the tower window: the panel class raises PurgatoryInit, and the content behaviour answers
 * by selecting a floor, filling the floor list and setting up the gift button. The selected floor
 * is kept in EndlessPurgatoryManager, not in the window, so rows, step buttons and refresh code
 * meet there. A click on a row stores its number in the manager and raises PurgatoryTpwerInfos,
 * upon which the content moves the marker and updates the challenge button. Floors are numbered
 * from 1, while rows and child objects are indexed from 0.
 */
#include "instance/UIEndlessPurgatory.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "instance/CurrentPurgatoryData.h"
#include "instance/EndlessPurgatoryManager.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<UIEndlessPurgatory> UIEndlessPurgatory::s_class =
    Engine::ClassInfo<UIEndlessPurgatory>("UIEndlessPurgatory");

using FloorItem = EndlessTowerItemInfos;
const Engine::ClassInfo<FloorItem> FloorItem::s_class = Engine::ClassInfo<FloorItem>("EndlessTowerItemInfos")
                                                            .Field("m_line", &FloorItem::m_line)
                                                            .Field("m_Infos", &FloorItem::m_Infos)
                                                            .Field("m_Icon", &FloorItem::m_Icon)
                                                            .Field("m_State", &FloorItem::m_State)
                                                            .Field("m_NameLabel", &FloorItem::m_NameLabel)
                                                            .Field("m_LvLabel", &FloorItem::m_LvLabel)
                                                            .Field("m_FightNum", &FloorItem::m_FightNum)
                                                            .Field("m_FightLabel", &FloorItem::m_FightLabel)
                                                            .Field("m_TowerLabel", &FloorItem::m_TowerLabel)
                                                            .Field("m_BgSprite", &FloorItem::m_BgSprite)
                                                            .Field("m_prop", &FloorItem::m_prop)
                                                            .Method("LayerOnClick", &FloorItem::LayerOnClick);

using Tower = EndlessPurgatory;
const Engine::ClassInfo<Tower> Tower::s_class = Engine::ClassInfo<Tower>("EndlessPurgatory")
                                                    .Field("m_layerNumber", &Tower::m_layerNumber)
                                                    .Field("m_ruleText", &Tower::m_ruleText)
                                                    .Field("m_ruleLabel", &Tower::m_ruleLabel)
                                                    .Field("m_dekaron", &Tower::m_dekaron)
                                                    .Field("m_dailyButton", &Tower::m_dailyButton)
                                                    .Field("m_dekaronButton", &Tower::m_dekaronButton)
                                                    .Field("dailyProp", &Tower::dailyProp)
                                                    .Field("m_grid", &Tower::m_grid)
                                                    .Field("m_ItemInfos", &Tower::m_ItemInfos)
                                                    .Field("m_TowerGrid", &Tower::m_TowerGrid)
                                                    .Field("m_towerScroll", &Tower::m_towerScroll)
                                                    .Field("m_ChooseSprite", &Tower::m_ChooseSprite)
                                                    .Field("m_dailySpr", &Tower::m_dailySpr)
                                                    .Field("m_dailyLabel", &Tower::m_dailyLabel)
                                                    .Field("m_challengeSpr", &Tower::m_challengeSpr)
                                                    .Field("m_challengeLabel", &Tower::m_challengeLabel)
                                                    .Method("dailyBtnClick", &Tower::dailyBtnClick)
                                                    .Method("LastOnClick", &Tower::LastOnClick)
                                                    .Method("NextOnClick", &Tower::NextOnClick)
                                                    .Method("ChallengeOnClick", &Tower::ChallengeOnClick)
                                                    .Method("ExitOnClick", &Tower::ExitOnClick);

namespace {

// Ids of language texts. Those of kGiftFloor, kBossLevel and kFloor are used as patterns that
// Format fills with one value, so their texts need a place for it.
constexpr int kPassedCaption = 302600005;
constexpr int kChallengeCaption = 10039;
constexpr int kRuleTitle = 10031;
constexpr int kRules = 10032;
constexpr int kGiftFloor = 1011231;
constexpr int kBossLevel = 10035;
constexpr int kFightCaption = 10034;
constexpr int kFloor = 10027;
// Start of the picture's path; the floor's kilo_towerTexture completes it.
constexpr const char* kTextures = "UITexture/kilo_res/";

EndlessPurgatoryManager& Manager() {
    return EndlessPurgatoryManager::instance();
}

using WidgetSet::SetText;

// Switches the whole scene object that owns the component. Null is skipped, so callers can hand
// over the result of Get() unchecked.
void SetActive(Engine::Component* c, bool on) {
    if (c)
        c->sceneObject()->set_active(on);
}

// Turns the two characters "/n" in a text into a real line break. The text shrinks by one with
// each replacement and the search goes on just after the new break: in "a/nb" the match is at 1,
// the text becomes three characters long and the next search starts at 2.
std::string Lines(std::string text) {
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// --- the window ---

void UIEndlessPurgatory::OnStart() {
    // Listeners inside the layout register in their OnCreate, so an event raised before the layout
    // exists would miss them; hence the second raise from the load callback. A failed load raises
    // nothing.
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::PurgatoryInit);
    });
}

void UIEndlessPurgatory::Show() {
    UIPanelBase::Show();
    // Refills the content at every showing, so a reopened window doesn't keep the state of its
    // last visit.
    UIEM::instance().OnEvent(UIEventEnum::PurgatoryInit);
}

// --- one floor ---

void EndlessTowerItemInfos::SetData(int iIndex, int shown) {
    // iIndex is the floor number counted from 1, as SetTower passes it.
    const EndlessPurgatoryManager& tower = Manager();
    const auto floor = tower.Get(iIndex);
    // Without data for the floor the picture and labels keep what they had, but the steps below
    // still run: the row gets its number and its prize cells are cleared.
    if (floor) {
        if (Engine::UI::Texture* icon = m_Icon.Get()) {
            icon->set_mainTexture(kTextures + floor->kilo_towerTexture(), icon->width(), icon->height());
            // The picture ships as a plain block: its boss is named on it, as an item's icon is.
            if (Engine::Transform* caption = icon->transform()->Find("Caption"))
                if (auto* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
                    label->set_text(floor->bossName());
        }
        SetText(m_NameLabel, floor->bossName());
        SetText(m_LvLabel, Format(GameHelpers::Language(kBossLevel), floor->bossLevel()));
        SetText(m_FightNum, std::to_string(floor->fighting()));
        SetText(m_FightLabel, GameHelpers::Language(kFightCaption));
        SetText(m_TowerLabel, Format(GameHelpers::Language(kFloor), floor->purgatoryLayer()));
    }
    // The floor number is stored as the object's name, which LayerOnClick parses back. Renaming
    // this object elsewhere would break the selection by click.
    if (Engine::SceneObject* body = m_Infos.Get())
        body->set_name(std::to_string(iIndex));
    // currentLayer is the first floor not yet passed: at 7, floors 1 to 6 count as passed and
    // floor 7 is still open.
    const bool passed = iIndex < tower.currentLayer();
    SetActive(m_State.Get(), passed);
    m_iconShader = passed ? Shader_Gray : "";
    for (std::size_t k = 0; k < m_prop.size(); ++k) {
        Prop* cell = m_prop[k].Get();
        if (!cell)
            continue;
        // Cells without a prize are reset rather than skipped, so a row filled a second time can't
        // show leftovers. With three prizes and five cells, the cells at 3 and 4 are cleared; on a
        // passed floor all of them are.
        if (!passed && floor && k < floor->prop().size())
            cell->Set(floor->prop()[k]);
        else
            cell->Reset();
    }
    // The prizes' heading goes with them: a cleared floor offers none.
    if (Engine::SceneObject* body = m_Infos.Get())
        if (Engine::Transform* caption = body->transform()->Find("RewardsCaption"))
            caption->sceneObject()->set_active(!passed && floor && !floor->prop().empty());
    // The last row goes without a line: with 10 floors shown, rows 1 to 9 have it and row 10 does
    // not.
    if (Engine::SceneObject* line = m_line.Get())
        line->set_active(iIndex < shown);
}

void EndlessTowerItemInfos::LayerOnClick() {
    // A missing object or a name that isn't a number leaves the selection as it is and raises no
    // event.
    const Engine::SceneObject* body = m_Infos.Get();
    std::int32_t layer = 0;
    if (!body || !TableHelper::TryParseInt32(body->name(), layer))
        return;
    // The selection has to be stored before the event goes out, because SetChooseInfos reads it
    // from the manager.
    Manager().set_layer(layer);
    UIEM::instance().OnEvent(UIEventEnum::PurgatoryTpwerInfos);
}

// --- the content ---

int EndlessPurgatory::ShownFloors(int layers, int maxLayer) {
    // Rounds the reached floor down to a multiple of five, adds one block and caps the sum at the
    // number of floors. With 100 floors, 7 gives 10 and 10 gives 15; a negative maxLayer counts as
    // 0 and gives 5. With only 12 floors, 10 gives 12.
    return std::min(layers, (std::max(0, maxLayer) / 5) * 5 + 5);
}

void EndlessPurgatory::OnCreate() {
    if (Engine::Transform* close = transform()->Find("PanelFrame/BtnClose"))
        m_CloseBtn = Engine::Ref<Engine::SceneObject>(close->sceneObject());
    // Mind the names: enableLebelStr holds the caption of a passed floor, whose button is
    // disabled, and disenableLabelStr the caption of a floor that can still be challenged.
    // RefreshChallengeState relies on this pairing.
    enableLebelStr = GameHelpers::Language(kPassedCaption);
    disenableLabelStr = GameHelpers::Language(kChallengeCaption);
    UIEventManager& ui = UIEM::instance();
    // Each handler added here has its counterpart in OnDestroy. A new one needs the same, or the
    // event manager would keep a handler bound to a destroyed object.
    ui.AddEvent(UIEventEnum::PurgatoryInit, this, &Tower::Init);
    // Only a gift taken hides the button: a refused one leaves it to be tried again.
    ui.AddEvent(UIEventEnum::PurgatoryPlusSuccess, this, &Tower::hideDailyBtn);
    ui.AddEvent(UIEventEnum::PurgatoryTpwerInfos, this, &Tower::SetChooseInfos);
}

void EndlessPurgatory::OnStart() {
    SetText(m_ruleText, GameHelpers::Language(kRuleTitle));
    SetText(m_ruleLabel, Lines(GameHelpers::Language(kRules)));
    SetText(m_dekaron, GameHelpers::Language(kChallengeCaption));
}

void EndlessPurgatory::OnDestroy() {
    // With no event manager left there is nothing to unregister from.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::PurgatoryInit, this, &Tower::Init);
    ui.RemoveEvent(UIEventEnum::PurgatoryPlusSuccess, this, &Tower::hideDailyBtn);
    ui.RemoveEvent(UIEventEnum::PurgatoryTpwerInfos, this, &Tower::SetChooseInfos);
}

void EndlessPurgatory::Init() {
    EndlessPurgatoryManager& tower = Manager();
    // Selects the first floor not yet passed, held at the top floor when the whole tower is done:
    // currentLayer 101 of 100 floors selects 100. This comes first because SetTower places the
    // marker by the selection.
    tower.set_layer(tower.currentLayer() < tower.layers() ? tower.currentLayer() : tower.layers());
    Refresh();
    SetTower();
    // Refresh styles the gift button, while its visibility is settled here. The test uses the
    // selection made above, so the button stays hidden while floor 1 is selected.
    if (tower.hasReceiveFlg)
        hideDailyBtn();
    else
        SetActive(m_dailyButton.Get(), tower.layer() > 1);
}

// Clicks are taken by a collider on the sprite's parent, not on the sprite itself, so that is what
// gets switched. If the sprite, its parent or the collider is missing, nothing happens.
void EndlessPurgatory::ClickArea(const Engine::Ref<Engine::UI::Sprite>& sprite, bool on) {
    Engine::UI::Sprite* s = sprite.Get();
    Engine::Transform* parent = s ? s->transform()->parent() : nullptr;
    if (parent)
        if (auto* collider = parent->sceneObject()->GetComponent<Engine::BoxCollider>())
            collider->set_enabled(on);
}

// Fills the gift area. It depends on currentLayer and the received flag, not on the selected
// floor, so stepping through the floors doesn't change the gift.
void EndlessPurgatory::Refresh() {
    EndlessPurgatoryManager& tower = Manager();
    // Looks the gift up under the stepped-down currentLayer, held at 0 or above; if that finds no
    // floor, currentLayer itself is tried.
    auto floor = tower.Get(std::max(0, StepDown(tower.currentLayer())));
    if (!floor)
        floor = tower.Get(tower.currentLayer());
    if (floor) {
        if (Prop* gift = dailyProp.Get()) {
            // There is a single gift cell, so just the first of the floor's props is shown, and an
            // empty list clears the cell.
            if (!floor->props().empty())
                gift->Set(floor->props().front());
            else
                gift->Reset();
        }
        SetText(m_layerNumber, Format(GameHelpers::Language(kGiftFloor), floor->purgatoryLayer()));
    }
    // Once the gift is taken the button is hidden, and styling it below would be pointless.
    if (tower.hasReceiveFlg) {
        hideDailyBtn();
        return;
    }
    // At currentLayer 1 no floor has been passed and there is no gift to claim, so the sprite, the
    // caption colour and the click area all go to their disabled state. From 2 on they are
    // enabled.
    const bool inactive = tower.currentLayer() <= 1;
    if (Engine::UI::Sprite* sprite = m_dailySpr.Get())
        sprite->set_spriteName(inactive ? disenableBtnStr : enableBtnStr);
    if (Engine::UI::Label* label = m_dailyLabel.Get())
        label->set_color(inactive ? disenableColor : enableColor);
    ClickArea(m_dailySpr, !inactive);
}

// Also handles PurgatoryPlusSuccess, which is why it records the gift as taken. The flag makes
// later calls of Init and Refresh keep the button hidden.
void EndlessPurgatory::hideDailyBtn() {
    Manager().hasReceiveFlg = true;
    SetActive(m_dailyButton.Get(), false);
}

// Sends the request and leaves both the button and hasReceiveFlg alone; they change through
// hideDailyBtn when the success event arrives.
void EndlessPurgatory::dailyBtnClick() {
    const ProtoNetWorkMessage::c2gs_tower_get_gift request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_tower_get_gift);
}

void EndlessPurgatory::SetTower() {
    const EndlessPurgatoryManager& tower = Manager();
    const int shown = ShownFloors(tower.layers(), tower.maxLayer());
    Engine::UI::Grid* grid = m_TowerGrid.Get();
    Engine::SceneObject* marker = m_ChooseSprite.Get();
    // RefreshChoosePos leaves the marker as a child of the selected row. It is parked under m_grid
    // before the rows are rebuilt, so that it neither counts as a row nor shares the fate of one.
    if (grid && grid->transform()->childCount() > 0 && marker)
        if (Engine::UI::Grid* park = m_grid.Get())
            marker->transform()->SetParent(park->transform(), false);
    if (grid)
        GameHelpers::Constitute(m_listTower, shown, m_ItemInfos.Get(), grid->transform(), true);
    // The list's size is checked as well, because without a grid it isn't built here and may be
    // shorter than shown. Entry i holds floor i + 1.
    for (int i = 0; i < shown && i < static_cast<int>(m_listTower.size()); ++i)
        if (EndlessTowerItemInfos* item = m_listTower[static_cast<std::size_t>(i)].Get())
            item->SetData(i + 1, shown);
    // The order matters from here on: RefreshChoosePos measures the rows' positions, so they must
    // be laid out first, and a scroll reset after it would disturb the centring it starts.
    if (grid)
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_towerScroll.Get())
        scroll->ResetPosition();
    RefreshChoosePos();
    RefreshChallengeState();
}

// Follows a click on a row. The list itself doesn't change with the selection, so the rows are not
// rebuilt and the scroll position isn't reset.
void EndlessPurgatory::SetChooseInfos() {
    Refresh();
    RefreshChoosePos();
    RefreshChallengeState();
}

void EndlessPurgatory::RefreshChoosePos() {
    Engine::UI::Grid* grid = m_TowerGrid.Get();
    Engine::SceneObject* marker = m_ChooseSprite.Get();
    const int layer = Manager().layer();
    if (!grid || layer < 1)
        return;
    Engine::Transform* list = grid->transform();
    const int children = static_cast<int>(list->childCount());
    // The selected floor can lie beyond the rows shown, such as floor 12 with 10 rows; the marker
    // then stays where it is.
    if (children == 0 || children < layer)
        return;
    // Floor 7 is child 6.
    Engine::Transform* item = list->GetChild(layer - 1);
    if (marker) {
        marker->transform()->SetParent(item, false);
        // Scale and position are local to the row, so they are set after the change of parent to
        // put the marker exactly on it.
        marker->transform()->set_localScale(Engine::Vector3::One());
        marker->transform()->set_localPosition(Engine::Vector3::Zero());
    }
    // The first four and the last two rows are marked but not centred: with 10 rows, the list
    // springs for floors 5 to 8.
    if (layer <= 4 || children < layer + 2)
        return;
    // Springs the clipping panel so that the selected floor sits at its centre.
    Engine::UI::Panel* panel = Engine::UI::Panel::Find(list);
    if (!panel || !panel->hasClipping())
        return;
    Engine::Transform* panelTf = panel->transform();
    const Engine::Vector4 clip = panel->finalClipRegion();
    // Brings the row into the panel's local space, where the clip centre is given too, so their
    // difference is the shift the panel needs. A centre at y -100 and a row at y -400 move the
    // panel up by 300.
    const Engine::Vector3 at = panelTf->InverseTransformPoint(item->position());
    Engine::Vector3 target = panelTf->localPosition() + Engine::Vector3{clip.x - at.x, clip.y - at.y, 0};
    // On an axis the scroll view can't move, the panel keeps its present coordinate; otherwise the
    // centring would push the list sideways.
    if (const Engine::UI::ScrollView* scroll = m_towerScroll.Get()) {
        if (!scroll->canMoveHorizontally())
            target.x = panelTf->localPosition().x;
        if (!scroll->canMoveVertically())
            target.y = panelTf->localPosition().y;
    }
    Engine::UI::SpringPosition::Begin(panel->sceneObject(), target, 6);
}

void EndlessPurgatory::RefreshChallengeState() {
    const EndlessPurgatoryManager& tower = Manager();
    // The same test as for the rows, applied to the selection: with currentLayer 7, floor 6 shows
    // the passed caption on a disabled button, while floor 7 shows the challenge caption on an
    // enabled one.
    const bool passed = tower.layer() < tower.currentLayer();
    ClickArea(m_challengeSpr, !passed);
    if (Engine::UI::Sprite* sprite = m_challengeSpr.Get())
        sprite->set_spriteName(passed ? disenableBtnStr : enableBtnStr);
    if (Engine::UI::Label* label = m_challengeLabel.Get()) {
        label->set_color(passed ? disenableColor : enableColor);
        label->set_text(passed ? enableLebelStr : disenableLabelStr);
    }
}

void EndlessPurgatory::LastOnClick() {
    EndlessPurgatoryManager& tower = Manager();
    // Floor 1 is the lower limit; a press there leaves the selection unchanged.
    if (tower.layer() > 1)
        tower.set_layer(tower.layer() - 1);
    Refresh();
}

void EndlessPurgatory::NextOnClick() {
    EndlessPurgatoryManager& tower = Manager();
    // The limit is the tower's floor count, not the number of rows listed, so the selection can
    // move past the list. RefreshChoosePos allows for that.
    if (tower.layer() < tower.layers())
        tower.set_layer(tower.layer() + 1);
    Refresh();
}

void EndlessPurgatory::ChallengeOnClick() {
    // While the function is locked, the method ends here with the window still open and no request
    // sent.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Tower_Fun, true))
        return;
    EndlessPurgatoryManager& tower = Manager();
    const std::int32_t copyId = tower.currentLayerMapId();
    const PlayerData& player = GameGlobalData::instance().playerData();
    if (GameHelpers::instance().CanTransferToCopyMap(copyId, player.m_info.m_level, player.m_zsLevel, true)) {
        ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
        request.set_copy_id(copyId);
        request.set_enter_type(1);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
    }
    // The floor is kept in CurrentPurgatoryData because the success window reads its prizes and
    // floor number from there once the fight is won.
    const auto floor = tower.current();
    ExitOnClick();
    UIManager::instance().CloseAllUI();
    CurrentPurgatoryData::instance().Set(floor);
}

void EndlessPurgatory::ExitOnClick() {
    UIManager::instance().CloseUIPopState<UIEndlessPurgatory>(ePanelShowStyle::Nomal);
}

// Ties NPC service 50 to this window, so the service's code can open it without knowing the
// window's class.
ORRIN_REGISTER {
    UnitHooks::NpcService().Set(50, [] {
        UIManager::instance().OpenUI<UIEndlessPurgatory>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}
