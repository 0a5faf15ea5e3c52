/*
 * Loads the character window's layout and turns tab commands into calls on its right half. The
 * layout arrives through a callback, so a request made earlier is kept in command or
 * isShowAttribute, and MeshInitOver replays it. Once m_characterRight is set, the Show methods
 * switch the page directly.
 */
#include "growth/character/UIMainCharacter.h"

#include "core/audio/AudioManager.h"
#include "growth/character/characterLeft.h"
#include "growth/character/characterRight.h"
#include "helpers/GameHelpers.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIMainCharacter> UIMainCharacter::s_class =
    Engine::ClassInfo<UIMainCharacter>("UIMainCharacter");

void UIMainCharacter::OnStart() {
    // The object is named before ResName may be exchanged for another layout, so its name stays
    // the default one whichever layout is loaded.
    sceneObject()->set_name(ResName);
    ResName = StoreReviewMgr::CheckCharUI(ResName);
    // The callback holds a Ref instead of a bare pointer, because the window may be destroyed
    // before the load ends.
    Engine::Ref<UIMainCharacter> self(this);
    LoadLayout(sceneObject()->name(), ResName, [self](bool ok, Engine::SceneObject* root) {
        if (UIMainCharacter* window = self.Get())
            window->MeshInitOver(ok, root);
    });
}

void UIMainCharacter::MeshInitOver(bool ok, Engine::SceneObject* root) {
    if (!ok || !root)
        return;
    if (Engine::Transform* left = root->transform()->Find("Left"))
        m_characterLeft = Engine::Ref<characterLeft>(left->sceneObject()->GetComponent<characterLeft>());
    if (Engine::Transform* right = root->transform()->Find("Right"))
        m_characterRight = Engine::Ref<characterRight>(right->sceneObject()->GetComponent<characterRight>());
    if (characterLeft* left = m_characterLeft.Get())
        left->InitMainEquip();
    // Replayed before the stored command, so a tab asked for after the attributes ends up on top.
    if (isShowAttribute)
        ShowAttribute();
    // Cleared before the replay, not after it: without a right half ShowTitle writes "2" back into
    // command, and a later clear would wipe that.
    const std::string pending = command;
    if (pending == "2" || pending == "5" || pending == "6" || pending == "7")
        command.clear();
    if (pending == "2")
        ShowTitle();
    else if (pending == "5")
        ShowSkill();
    else if (pending == "6")
        ShowTianFu();
    else if (pending == "7")
        ShowBaZhuang();
}

void UIMainCharacter::SetCommand(const std::string& cmd) {
    // Stored before the dispatch because ShowSkill, ShowTianFu and ShowBaZhuang do nothing without
    // the right half; this value is then the only trace of the request.
    command = cmd;
    if (cmd == "1")
        ShowAttribute();
    else if (cmd == "2")
        ShowTitle();
    else if (cmd == "4")
        ShowReLive();
    else if (cmd == "5")
        ShowSkill();
    else if (cmd == "6")
        ShowTianFu();
    else if (cmd == "7")
        ShowBaZhuang();
}

void UIMainCharacter::ShowAttribute() {
    characterRight* right = m_characterRight.Get();
    if (!right) {
        isShowAttribute = true;
        return;
    }
    isShowAttribute = false;
    right->AttributeBtnChangeCallBack();
}

// Remembers the request itself, so a direct call during loading is replayed just like one through
// SetCommand.
void UIMainCharacter::ShowTitle() {
    characterRight* right = m_characterRight.Get();
    if (!right) {
        command = "2";
        return;
    }
    // Choosing another page cancels a remembered request for the attributes.
    isShowAttribute = false;
    right->TitleBtnCallBack();
}

void UIMainCharacter::ShowReLive() {
    if (characterRight* right = m_characterRight.Get()) {
        isShowAttribute = false;
        right->RebirthBtnChangeCallBack();
    }
}

void UIMainCharacter::ShowSkill() {
    if (characterRight* right = m_characterRight.Get()) {
        isShowAttribute = false;
        right->SkillBtnClick();
    }
}

void UIMainCharacter::ShowTianFu() {
    if (characterRight* right = m_characterRight.Get()) {
        isShowAttribute = false;
        right->TianFuBtnCallBack();
    }
}

void UIMainCharacter::ShowBaZhuang() {
    if (characterRight* right = m_characterRight.Get()) {
        isShowAttribute = false;
        right->BaEquipBtnCallBack();
    }
}

void UIMainCharacter::Show() {
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    UIPanelBase::Show();
    AudioPlayHelper::PlaySFX(4001);
    // If the window is shown before its layout is there, the left half is still null and
    // MeshInitOver makes this call instead.
    if (characterLeft* left = m_characterLeft.Get())
        left->InitMainEquip();
}
