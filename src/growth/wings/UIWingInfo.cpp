/*
 * Fills a wing's display from its WingDef row: a model, a list of attribute rows, a name and a
 * level mark. The pages look the row up by id and hand it to SetWing, which swaps the model
 * through UIWingMesh::Replace, writes the rows through SetState and GetState, and then lays out
 * the grid. The model comes in steps: Replace leaves a resource name and a figure name on the new
 * unit, OnStart requests the resource, and MeshSetOver sets up the model. The character window's
 * panel also opens the wing window and leaves a flag in GameGlobalData for the way back.
 */
#include "growth/wings/UIWingInfo.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/wings/UIWing.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WindowFigure.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The inherited fields are registered by each page under its own class. m_mesh, m_wingMeshName and
// m_color are left out because the code fills them at run time.
const Engine::ClassInfo<UIWingRight> UIWingRight::s_class =
    Engine::ClassInfo<UIWingRight>("UIWingRight")
        .Field("m_pos", &UIWingRight::m_pos)
        .Field("m_states", &UIWingRight::m_states)
        .Field("m_statesValue", &UIWingRight::m_statesValue)
        .Field("m_grid", &UIWingRight::m_grid)
        .Field("m_name", &UIWingRight::m_name)
        .Field("m_nameBack", &UIWingRight::m_nameBack)
        .Field("m_level", &UIWingRight::m_level);

const Engine::ClassInfo<characterWingPanel> characterWingPanel::s_class =
    Engine::ClassInfo<characterWingPanel>("characterWingPanel")
        .Field("m_pos", &characterWingPanel::m_pos)
        .Field("m_states", &characterWingPanel::m_states)
        .Field("m_statesValue", &characterWingPanel::m_statesValue)
        .Field("m_grid", &characterWingPanel::m_grid)
        .Field("m_name", &characterWingPanel::m_name)
        .Field("m_level", &characterWingPanel::m_level)
        .Method("Open", &characterWingPanel::Open);

const Engine::ClassInfo<UIWingPanel> UIWingPanel::s_class = Engine::ClassInfo<UIWingPanel>("UIWingPanel");

namespace {

// The grey of a value the row only names.
const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);

std::string Range(std::int32_t low, std::int32_t high) {
    return std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

void UIWingMesh::OnStart() {
    InitResource(m_resourceName, {});
}

// Clears the model's own rotation and scale, so that it follows its parent. The unit goes on layer
// 8 but the model on layer 5, so the two calls are not interchangeable.
void UIWingMesh::MeshSetOver() {
    sceneObject()->set_layer(8);
    if (MeshControllerBase* model = m_meshController.Get()) {
        Engine::Transform* t = model->transform();
        t->set_localRotation(Engine::Quaternion::Identity());
        t->set_localScale(Engine::Vector3(1, 1, 1));
        UICommon::UICommonMethod::SetLayer(model->sceneObject(), 5);
        WindowFigure::Show(model->sceneObject(), Engine::UnitMarker::Kind::Other, m_figureName);
    }
}

// Stores the name first, so that a call made before the model exists is not lost: MeshSetOver uses
// the stored name later.
void UIWingMesh::SetFigureName(std::string figure) {
    m_figureName = std::move(figure);
    if (MeshControllerBase* model = m_meshController.Get())
        WindowFigure::Show(model->sceneObject(), Engine::UnitMarker::Kind::Other, m_figureName);
}

void UIWingMesh::Replace(Engine::Ref<UIWingMesh>& mesh, std::string& name, const std::string& wanted,
                         Engine::SceneObject* pos, const std::string& figure) {
    // The test compares names, not models, so a model that is still loading is not requested a
    // second time. Rows that share a mesh change just the figure name.
    if (wanted == name) {
        if (UIWingMesh* same = mesh.Get())
            same->SetFigureName(figure);
        return;
    }
    name = wanted;
    if (UIWingMesh* old = mesh.Get())
        Engine::Destroy(old->sceneObject());
    UIWingMesh* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<UIWingMesh>();
    // OnStart passes m_resourceName to InitResource, so the names must be on the unit before it
    // starts.
    unit->m_resourceName = wanted;
    unit->m_figureName = figure;
    if (pos)
        unit->transform()->SetParent(pos->transform(), false);
    unit->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
    mesh = unit;
}

void UIWingInfo::SetWing(const WingDef* def) {
    if (!def)
        return;
    UIWingMesh::Replace(m_mesh, m_wingMeshName, std::string(def->m_meshName), m_pos.Get(),
                        GameHelpers::Language(def->m_name));
    SetState(*def);
    // SetState shows and hides rows, so the layout has to follow it.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

// m_showList holds entries parted by ';', each a kind and a flag parted by ','. With "1,1;5,1" row
// 0 shows m_hp, row 1 shows m_def and rows 2 to 6 are hidden. Entries beyond kRows are ignored.
void UIWingInfo::SetState(const WingDef& def) {
    const auto entries = SplitCell(def.m_showList, ';');
    // An empty list counts as zero rows, whatever SplitCell returns for it.
    const std::size_t count = std::string_view(def.m_showList).empty() ? 0 : entries.size();
    for (int i = 0; i < kRows; ++i) {
        Engine::UI::Label* name = i < static_cast<int>(m_states.size()) ? m_states[i].Get() : nullptr;
        Engine::UI::Label* value =
            i < static_cast<int>(m_statesValue.size()) ? m_statesValue[i].Get() : nullptr;
        if (static_cast<std::size_t>(i) < count) {
            const auto parts = SplitCell(entries[static_cast<std::size_t>(i)], ',');
            // A missing part stays 0: kind 0 matches no case in GetState, and flag 0 takes the
            // grey branch there.
            std::int32_t kind = 0;
            std::int32_t flag = 0;
            if (!parts.empty())
                TableHelper::TryParseInt32(parts[0], kind);
            if (parts.size() > 1)
                TableHelper::TryParseInt32(parts[1], flag);
            GetState(def, i, kind, flag);
            UICommon::UICommonMethod::Show(name ? name->sceneObject() : nullptr);
            UICommon::UICommonMethod::Show(value ? value->sceneObject() : nullptr);
        } else {
            // A row the wing does not list goes whole: its value beside its name.
            UICommon::UICommonMethod::Hide(name ? name->sceneObject() : nullptr);
            UICommon::UICommonMethod::Hide(value ? value->sceneObject() : nullptr);
        }
    }
}

// The flag has two uses: 1 asks for the number from the wing row, while another value is itself a
// language id whose text stands in grey in place of the number.
void UIWingInfo::GetState(const WingDef& def, int index, int kind, int flag) {
    Engine::UI::Label* name = index < static_cast<int>(m_states.size()) ? m_states[index].Get() : nullptr;
    Engine::UI::Label* value =
        index < static_cast<int>(m_statesValue.size()) ? m_statesValue[index].Get() : nullptr;
    if (value) {
        if (flag == 1) {
            // The labels are reused from wing to wing, so one that was greyed before must be
            // turned white again.
            value->set_color(Engine::Color::White());
        } else {
            value->set_text(GameHelpers::Language(flag));
            value->set_color(kGrey);
        }
    }
    int text = 0;
    std::string shown;
    switch (kind) {
        case 1:
            text = 50001, shown = std::to_string(def.m_hp);
            break;
        case 2:
            text = 30001, shown = Range(def.m_atk_min, def.m_atk_max);
            break;
        case 3:
            text = 30002, shown = Range(def.m_magic_min, def.m_magic_max);
            break;
        case 4:
            text = 30005, shown = Range(def.m_dow_min, def.m_dow_max);
            break;
        case 5:
            text = 30003, shown = std::to_string(def.m_def);
            break;
        case 6:
            text = 30004, shown = std::to_string(def.m_magic_def);
            break;
        case 7:
            text = 30012, shown = std::to_string(def.m_add_speed);
            break;
        case 8:
            text = 50006, shown = std::to_string(def.m_suck_blood);
            break;
        case 9:
            text = 50004, shown = std::to_string(def.m_ignore_def);
            break;
        default:
            return;
    }
    if (name)
        name->set_text(GameHelpers::Language(text));
    if (value && flag == 1)
        value->set_text(m_color + shown);
}

// The 0 before the placeholder is literal: level 3 gives "ui_common_wing_mark_03".
void UIWingInfo::SetLevel(Engine::UI::Sprite* sp, int level) {
    if (sp)
        sp->set_spriteName(Format("ui_common_wing_mark_0{0}", level));
}

// SetWing puts m_color before the values, so this has to run before the first Ref for them to
// carry the mark-up.
void UIWingRight::OnCreate() {
    m_color = "[09e127]";
}

void UIWingRight::Ref(std::int32_t wingId) {
    const WingDef* row = WingDefManagerInstance::instance().GetDataByID(wingId);
    if (!row)
        return;
    SetWing(row);
    const std::string name = GameHelpers::Language(row->m_name);
    UICommon::UICommonMethod::SetLabel(m_name.Get(), name);
    UICommon::UICommonMethod::SetLabel(m_nameBack.Get(), name);
    SetLevel(m_level.Get(), row->m_level);
}

// Reads the worn wing again at each enabling, so a change made in the wing window shows on return.
// SetWing keeps the model if the mesh name is the same.
void characterWingPanel::OnEnable() {
    const WingDef* row =
        WingDefManagerInstance::instance().GetDataByID(GameHelpers::playerData().m_info.m_wings);
    if (!row) {
        // No wing yet: the slot says what it holds, as an empty equipment slot does.
        UICommon::UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(1012008));
        return;
    }
    SetWing(row);
    UICommon::UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(row->m_name));
    SetLevel(m_level.Get(), row->m_level);
}

void characterWingPanel::Open() {
    UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal,
                                                   EUICameraType::Normal);
    // UIWingInterFaceControl::Close reads this flag to bring the character window back, and then
    // clears it.
    GameGlobalData::instance().IsOpenMainCharacterPanel = true;
    UIManager::instance().OpenUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}
