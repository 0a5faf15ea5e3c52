/*
 * Runs the title window, which shows either the title page or the new-title tip. OnStart loads the
 * layout, Loaded finds the two parts in it and applies the type held in s_type, and ShowType
 * switches between them from then on. The tip takes its title from UTitleData, so NewHaveTitleID
 * has to be set before the tip is shown.
 */
#include "growth/titles/UITitle.h"

#include <exception>
#include <string>

#include "config/TitleDefManager.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/titles/CurrentTitle.h"
#include "growth/titles/UTitleData.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<TipsTitle> TipsTitle::s_class =
    Engine::ClassInfo<TipsTitle>("TipsTitle")
        .Field("m_titleIcon", &TipsTitle::m_titleIcon)
        .Field("m_titleAnim", &TipsTitle::m_titleAnim)
        .Method("UseBtnCallBack", &TipsTitle::UseBtnCallBack)
        .Method("Close", &TipsTitle::Close);

const Engine::ClassInfo<UITitle> UITitle::s_class = Engine::ClassInfo<UITitle>("UITitle");

void TipsTitle::OnShow() {
    sceneObject()->set_active(true);
    // An id without a table row leaves the icon's earlier sprite in place.
    if (const TitleDef* row =
            TitleDefManagerInstance::instance().GetDataByID(UTitleData::instance().NewHaveTitleID))
        GameHelpers::SetTitleSprite(*row, m_titleIcon.Get(), m_titleAnim.Get(), true);
    // Comes after the sprite is set, because the pixel-perfect size depends on the sprite in use.
    if (Engine::UI::Sprite* icon = m_titleIcon.Get())
        icon->MakePixelPerfect();
}

void TipsTitle::OnHide() {
    sceneObject()->set_active(false);
}

void TipsTitle::UseBtnCallBack() {
    UTitleData& titles = UTitleData::instance();
    // No request is sent when the title is already worn; the tip closes either way.
    if (GameGlobalData::instance().playerData().m_info.m_titleID != titles.NewHaveTitleID)
        titles.EquipTitleById(titles.NewHaveTitleID);
    Close();
}

void TipsTitle::Close() {
    UIManager::instance().CloseUI<UITitle>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void UITitle::OnStart() {
    // The load finishes through a callback, so the window is held by a Ref and tested there
    // instead of being captured as a raw pointer.
    Engine::Ref<UITitle> self(this);
    LoadLayout("UITitle", "UITitle", [self](bool ok, Engine::SceneObject* layout) {
        if (UITitle* window = self.Get())
            window->Loaded(ok, layout);
    });
}

void UITitle::Loaded(bool ok, Engine::SceneObject* layout) {
    if (!ok || !layout)
        return;
    try {
        Engine::Transform* t = transform();
        // The path includes the "(Clone)" suffix of the instantiated layout, so renaming the
        // layout or its children breaks the lookup and leaves the reference unset.
        if (Engine::Transform* page = t->Find("UITitle(Clone)/CurrentTitle"))
            m_currentTitle = page->sceneObject()->GetComponent<CurrentTitle>();
        if (Engine::Transform* tip = t->Find("UITitle(Clone)/TipTitle"))
            m_tipTitle = tip->sceneObject()->GetComponent<TipsTitle>();
        ShowType(s_type);
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::UI, std::string("UITitle load: ") + e.what());
    }
}

void UITitle::ShowType(std::int32_t type) {
    // Recorded before the parts are tested, so a call made ahead of loading is not lost: Loaded
    // passes the same value back in.
    s_type = type;
    CurrentTitle* page = m_currentTitle.Get();
    TipsTitle* tip = m_tipTitle.Get();
    // A switch happens only when the wanted part exists; otherwise the other part is not hidden
    // either.
    if (type == 1 && page) {
        page->OnShow();
        if (tip)
            tip->OnHide();
    } else if (type == 2 && tip) {
        tip->OnShow();
        if (page)
            page->OnHide();
    }
}

void UITitle::SetCommand(const std::string& command) {
    // The digit becomes its number by subtraction, '2' - '0' giving 2; other commands are ignored.
    if (command == "1" || command == "2")
        ShowType(command[0] - '0');
}

void UITitle::Show() {
    UIPanelBase::Show();
}

void UITitle::Hide() {
    UIPanelBase::Hide();
    if (CurrentTitle* page = m_currentTitle.Get())
        page->OnHide();
    if (TipsTitle* tip = m_tipTitle.Get())
        tip->OnHide();
}
