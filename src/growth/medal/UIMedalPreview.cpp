/*
 * Shows one medal at a time and steps along the chain by the previous and next ids in its table
 * row. OnCreate gathers the widgets and captions and has to run before a medal is drawn. Init
 * stores the row and InitData redraws from it, so an arrow click is just another Init with the
 * neighbouring row. The attribute list is built in steps that share m_typeList: kinds first, then
 * rows, then texts.
 */
#include "growth/medal/UIMedalPreview.h"

#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/medal/HonourAttributes.h"
#include "growth/medal/MedalWindow.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UIMedalPreview> UIMedalPreview::s_class =
    Engine::ClassInfo<UIMedalPreview>("UIMedalPreview").Field("_fatherWin", &UIMedalPreview::_fatherWin);

using UICommon::UICommonMethod;

namespace {

// A missing path gives an empty Ref, so callers have to expect null from Get().
template <class T>
Engine::Ref<T> Under(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

Engine::Ref<Engine::SceneObject> Child(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

}  // namespace

void UIMedalPreview::OnCreate() {
    strs = HonourAttributes::Captions();
    Engine::Transform* root = transform();
    m_TitleLab = Under<Engine::UI::Label>(root, "TitleLab");
    m_CloseBtn = Child(root, "CloseBtn");
    m_LastBtn = Child(root, "RightInfos/LastBtn");
    m_NextBtn = Child(root, "RightInfos/NextBtn");
    m_Name = Under<Engine::UI::Label>(root, "RightInfos/Name");
    m_Tex = Under<Engine::UI::Texture>(root, "RightInfos/Tex");
    m_AttributeInfos = Child(root, "LeftInfos/AttributeInfo");
    m_BaseAttributeGrid = Under<Engine::UI::Grid>(root, "LeftInfos/BaseAttributeGrid");
    // This is the template for the attribute rows, not a row itself, so it stays hidden.
    UICommonMethod::SetActive(m_AttributeInfos.Get(), false);
}

void UIMedalPreview::OnStart() {
    // Closing only deactivates the page; honourDef and the rows are kept.
    UICommonMethod::SetUiEventListenerClick(
        m_CloseBtn.Get(), [this](Engine::SceneObject*) { sceneObject()->set_active(false); });
    UICommonMethod::SetUiEventListenerClick(m_LastBtn.Get(), [this](Engine::SceneObject*) { OnLast(); });
    UICommonMethod::SetUiEventListenerClick(m_NextBtn.Get(), [this](Engine::SceneObject*) { OnNext(); });
}

// Keeps the pointer, not a copy, so the row must outlive its display. A null row leaves the last
// drawing as it stands.
void UIMedalPreview::Init(const HonourDef* _curhonour) {
    honourDef = _curhonour;
    InitData();
}

// An arrow to a row the table lacks keeps the medal shown.
void UIMedalPreview::OnLast() {
    if (!honourDef)
        return;
    if (const HonourDef* row = HonourDefManagerInstance::instance().GetDataByID(honourDef->m_pre_id))
        Init(row);
}

void UIMedalPreview::OnNext() {
    if (!honourDef)
        return;
    if (const HonourDef* row = HonourDefManagerInstance::instance().GetDataByID(honourDef->m_next_id))
        Init(row);
}

void UIMedalPreview::InitData() {
    if (!honourDef)
        return;
    UICommonMethod::SetLabel(m_Name.Get(), GameHelpers::Language(honourDef->m_name));
    HonourAttributes::SetPicture(m_Tex.Get(), honourDef->m_picture);
    CompareAttribute(honourDef->m_id);
    SetBtnShow();
}

// Replaces the list instead of adding to it, so no kind of the medal shown before is left over.
void UIMedalPreview::AddTypeList(const HonourDef& _def) {
    m_typeList = HonourAttributes::PresentKinds(_def);
}

// The argument is not read: honourDef decides, and it must not be null here, which InitData checks
// beforehand.
void UIMedalPreview::CompareAttribute(int) {
    AddTypeList(*honourDef);
    Engine::UI::Grid* grid = m_BaseAttributeGrid.Get();
    // Asks for one row per kind, so it needs the list from AddTypeList first; the texts can be
    // filled in only afterwards.
    GameHelpers::Constitute(m_ListBaseAtr, static_cast<int>(m_typeList.size()), m_AttributeInfos.Get(),
                            grid ? grid->transform() : nullptr, true);
    InitAttributeInfos(m_ListBaseAtr, *honourDef);
    if (grid)
        grid->Reposition();
}

// Row i shows the kind at m_typeList[i], so with kinds 2 and 7 the second row takes strs[7]. The
// loop stops at the shorter list, and a kind has to lie within 0 to 10 to index strs.
void UIMedalPreview::InitAttributeInfos(std::vector<Engine::Ref<Engine::SceneObject>>& rows,
                                        const HonourDef& _hondef) {
    for (std::size_t i = 0; i < m_typeList.size() && i < rows.size(); ++i) {
        Engine::SceneObject* row = rows[i].Get();
        if (!row)
            continue;
        const int kind = m_typeList[i];
        UICommonMethod::SetLabel(row, strs[static_cast<std::size_t>(kind)]);
        if (Engine::Transform* value = row->transform()->Find("value"))
            if (auto* label = value->sceneObject()->GetComponent<Engine::UI::Label>()) {
                label->set_color(Engine::Color{0, 1, 0, 1});
                label->set_text(HonourAttributes::Value(_hondef, kind));
            }
    }
}

// An id of 0 ends the chain on that side, so its arrow is hidden.
void UIMedalPreview::SetBtnShow() {
    UICommonMethod::SetActive(m_LastBtn.Get(), honourDef && honourDef->m_pre_id != 0);
    UICommonMethod::SetActive(m_NextBtn.Get(), honourDef && honourDef->m_next_id != 0);
}
