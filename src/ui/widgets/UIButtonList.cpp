/*
 * Fills a column of buttons with the caller's names and actions and closes the window on a button
 * press or a press outside. The window stores names, actions and title itself, because they may be
 * set before the layout has loaded; Apply hands them to the control once it exists. The control
 * makes a fixed pool of buttons on creation, and each SetButtons call refills that pool and fits
 * the background and collider to the rows. The collider then decides what counts as outside.
 */
#include "ui/widgets/UIButtonList.h"

#include <algorithm>
#include <utility>

#include "helpers/UICommonMethod.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<UIButtonListButton> UIButtonListButton::s_class =
    Engine::ClassInfo<UIButtonListButton>("UIButtonListButton")
        .Base<Engine::UI::Button>()
        .Field("m_lable", &UIButtonListButton::m_lable);
const Engine::ClassInfo<UIButtonListBackGround> UIButtonListBackGround::s_class =
    Engine::ClassInfo<UIButtonListBackGround>("UIButtonListBackGround").Base<Engine::UI::Sprite>();
const Engine::ClassInfo<UIButtonListControl> UIButtonListControl::s_class =
    Engine::ClassInfo<UIButtonListControl>("UIButtonListControl")
        .Base<UIPanelControl>()
        .Field("m_back", &UIButtonListControl::m_back)
        .Field("m_button", &UIButtonListControl::m_button)
        .Field("m_collider", &UIButtonListControl::m_collider)
        .Field("m_title", &UIButtonListControl::m_title)
        .Field("m_width", &UIButtonListControl::m_width);
const Engine::ClassInfo<UIButtonList> UIButtonList::s_class = Engine::ClassInfo<UIButtonList>("UIButtonList");

namespace {

// Room above the first button for the heading.
constexpr int kTitleRoom = 40;

// Captures nothing, so a button can keep it as a handler without holding on to the control.
void CloseList() {
    UIManager::instance().CloseUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

}  // namespace

// --- content ---

void UIButtonListControl::OnCreate() {
    UIPanelControl::OnCreate();
    // The unshifted height is the base for the heading's offset in SetButtons, so repeated calls
    // do not add up.
    if (UIButtonListBackGround* back = m_back.Get())
        m_backTop = back->transform()->localPosition().y;
    m_buttons.clear();
    UIButtonListButton* button = m_button.Get();
    if (!button)
        return;
    // The laid-out button is row 0 itself, so the loop makes only nine copies for ten rows.
    m_buttons.emplace_back(button);
    Engine::Transform* from = button->transform();
    for (int i = 1; i < kButtons; ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*button->sceneObject(), transform());
        copy->transform()->set_localPosition(from->localPosition());
        copy->transform()->set_localScale(from->localScale());
        copy->set_active(false);
        m_buttons.emplace_back(copy->GetComponent<UIButtonListButton>());
    }
}

void UIButtonListControl::SetButtons(const std::vector<std::string>* names,
                                     const std::vector<Action>* callbacks, const std::string& title) {
    if (!names || !callbacks) {
        sceneObject()->set_active(false);
        return;
    }
    sceneObject()->set_active(true);
    // The shorter list decides: three names with two callbacks give two rows.
    const int count = static_cast<int>(std::min(names->size(), callbacks->size()));
    const int room = title.empty() ? 0 : kTitleRoom;
    if (Engine::UI::Label* heading = m_title.Get()) {
        heading->set_text(title);
        heading->sceneObject()->set_active(!title.empty());
    }
    if (UIButtonListBackGround* back = m_back.Get()) {
        // Two rows of 75 with a heading give 2 * 75 + 25 + 40 = 215; without a heading, 175.
        back->SetHeight(count * m_width + 25 + room);
        const Engine::Vector3 at = back->transform()->localPosition();
        back->transform()->set_localPosition({at.x, m_backTop + static_cast<float>(room), at.z});
    }
    const float x0 = !m_buttons.empty() && m_buttons[0] ? m_buttons[0]->transform()->localPosition().x : 0;
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        UIButtonListButton* button = m_buttons[static_cast<std::size_t>(i)].Get();
        if (!button)
            continue;
        if (i >= count) {
            button->sceneObject()->set_active(false);
            continue;
        }
        if (Engine::UI::Label* label = button->m_lable.Get())
            label->set_text((*names)[static_cast<std::size_t>(i)]);
        // Pool buttons are reused, so the handlers of the previous list must go, or they would run
        // along with the new one.
        button->ClearOnClick();
        button->AddOnClick((*callbacks)[static_cast<std::size_t>(i)]);
        button->AddOnClick(CloseList);
        // Row 0 keeps its laid-out place, the others hang below the parent's origin: row 2 at a
        // step of 75 lies at y = -150.
        if (i >= 1)
            button->transform()->set_localPosition({x0, -static_cast<float>(i * m_width), 0});
        button->sceneObject()->set_active(true);
    }
    if (Engine::BoxCollider* collider = m_collider.Get()) {
        // The heading is of the column: a tap on it does not close the list.
        const float height = static_cast<float>(count * m_width + 10 + room);
        collider->set_size({collider->size().x, height, 0});
        // The top edge stays at the heading's room and the box grows downwards. Two rows of 75
        // with a heading: height 200, centre 40 - 100 = -60, so it spans y from 40 to -160.
        collider->set_center({collider->center().x, static_cast<float>(room) - height / 2, 0});
    }
}

void UIButtonListControl::OnFixedUpdate() {
    Engine::Vector2 pointer;
    // Only the start of a press counts; holding or dragging does nothing.
    if (Engine::Input::GetMouseButtonDown(0)) {
        pointer = Engine::Input::mousePosition();
    } else if (Engine::Input::touchCount() > 0 &&
               Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
        pointer = Engine::Input::GetTouch(0).position;
    } else {
        return;
    }
    Engine::Camera* camera = UIRootInstrance::instance()->UICamera.Get();
    Engine::BoxCollider* collider = m_collider.Get();
    float distance = 0;
    // A hit within 100 units is a press on the column. Without a camera or collider the test fails
    // and the press closes the list.
    if (camera && collider && collider->Raycast(camera->ScreenPointToRay(pointer), distance) &&
        distance <= 100)
        return;
    // SetButtons activates the content again when the next list is set.
    sceneObject()->set_active(false);
    CloseList();
}

// --- window ---

void UIButtonList::OnStart() {
    LoadLayout("UIButtonList", "UIButtonList");
}

void UIButtonList::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    Apply();
    SetLayer();
}

void UIButtonList::Apply() {
    // An unset list is passed as null and hides the column; a list that is set but empty leaves it
    // visible with no rows.
    if (UIButtonListControl* control = MeshController())
        control->SetButtons(m_buttonNames ? &*m_buttonNames : nullptr, m_callBacks ? &*m_callBacks : nullptr,
                            m_title);
}

void UIButtonList::SetButtons(std::vector<std::string> names, std::vector<Action> callbacks) {
    m_buttonNames = std::move(names);
    m_callBacks = std::move(callbacks);
    if (MeshController())
        Apply();
}

void UIButtonList::SetTitle(std::string title) {
    m_title = std::move(title);
    // Before any names are set, applying would only hide the column, so the title waits for
    // SetButtons.
    if (MeshController() && m_buttonNames)
        Apply();
}

void UIButtonList::SetPos(float x, float y, float z) {
    transform()->set_localPosition({x, y, z});
}

void UIButtonList::SetParent(Engine::Transform* node) {
    transform()->SetParent(node, true);
}

void UIButtonList::SetLayer() {
    UICommon::UICommonMethod::SetLayer(
        sceneObject(), cameraType() == EUICameraType::High ? LayerDefault::UI2Layer : LayerDefault::UILayer);
}

void UIButtonList::Hide() {
    // Features may have moved the list under their own widgets.
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::Center, true);
    UIPanelBase::Hide();
}
