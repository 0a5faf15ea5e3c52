/*
 * Draws the guild flag with its title, model and bonus lines. OnCreate looks up the child widgets,
 * OnShow takes a fresh copy of the flag data from GuildInfo, and Refresh redraws when the flag
 * number differs from the one last drawn. The model is delivered through a callback, and
 * CreateSucess then places and titles it.
 */
#include "guild/GuildFlag.h"

#include "core/DebugHelper.h"
#include "guild/GuildFaceParts.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WindowFigure.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<GuildFlag> GuildFlag::s_class = Engine::ClassInfo<GuildFlag>("GuildFlag");

namespace {

constexpr int kUiLayer = 5;

template <class T>
Engine::Ref<T> Find(Engine::Transform* root, std::string_view path) {
    // A missing node gives an empty Ref instead of a null dereference.
    Engine::Transform* node = root->Find(path);
    return Engine::Ref<T>(node ? node->sceneObject()->GetComponent<T>() : nullptr);
}

}  // namespace

void GuildFlag::OnCreate() {
    Engine::Transform* root = transform();
    modelPos = Find<GuildModelPos>(root, "ModelPos");
    mFlagLab = Find<Engine::UI::Label>(root, "FlagLab");
    mGrid = Find<Engine::UI::Grid>(root, "AddAttribute/Attribute");
    mFlagAttributeLab = Find<Engine::UI::Label>(root, "AddAttribute/Attribute/Label");
    if (mFlagAttributeLab)
        mFlagAttributeLabList.push_back(mFlagAttributeLab);
}

void GuildFlag::OnShow() {
    sceneObject()->set_active(true);
    m_Info = GuildInfo::instance().GetGuildFlag();
    if (!m_Info) {
        DebugHelper::LogError(DebugTypeEnum::UI, "cuola");
        return;
    }
    Refresh();
}

void GuildFlag::OnHide() {
    sceneObject()->set_active(false);
}

void GuildFlag::Refresh() {
    // mFlagLevel starts at 0 and GetGuildFlag yields at least 1, so the first refresh with data
    // always draws.
    if (!m_Info || m_Info->flagId == mFlagLevel)
        return;
    UICommon::UICommonMethod::SetLabel(
        mFlagLab.Get(), Format(GameHelpers::Language(303701010), GameHelpers::GetNumChinese(m_Info->flagId)));
    if (Engine::SceneObject* old = m_Model.Get())
        Engine::Destroy(old);
    m_Model.Reset();
    if (GuildModelPos* anchor = modelPos.Get(); anchor && m_Info->flagModel) {
        // The load may finish after this face is gone, so the callback holds a Ref and tests it
        // instead of capturing this.
        Engine::Ref<GuildFlag> self(this);
        anchor->InitResource(*m_Info->flagModel, [self](bool ok, Engine::SceneObject* object) {
            if (GuildFlag* face = self.Get())
                face->CreateSucess(ok, object);
        });
    }
    mFlagLevel = m_Info->flagId;
    for (std::size_t i = 0; i < m_Info->attribute.size(); ++i) {
        // Labels are added on demand and kept for reuse: three bonuses on one label make two
        // copies, and a later flag with two bonuses hides the third.
        if (mFlagAttributeLabList.size() <= i) {
            Engine::UI::Label* templ = mFlagAttributeLab.Get();
            Engine::SceneObject* copy =
                templ ? UICommon::UICommonMethod::CreateNewObj(templ->sceneObject()) : nullptr;
            if (!copy)
                break;
            mFlagAttributeLabList.emplace_back(copy->GetComponent<Engine::UI::Label>());
        }
        UICommon::UICommonMethod::SetLabel(mFlagAttributeLabList[i].Get(), m_Info->attribute[i]);
    }
    // A flag with fewer attributes (none before its first level) shows no empty lines.
    for (std::size_t i = 0; i < mFlagAttributeLabList.size(); ++i)
        if (Engine::UI::Label* label = mFlagAttributeLabList[i].Get())
            label->sceneObject()->set_active(i < m_Info->attribute.size());
    if (Engine::UI::Grid* grid = mGrid.Get())
        grid->Reposition();
}

void GuildFlag::CreateSucess(bool ok, Engine::SceneObject* object) {
    if (!ok || !object)
        return;
    m_Model = Engine::Ref<Engine::SceneObject>(object);
    object->transform()->set_localPosition({0, 0, 0});
    object->transform()->set_localScale({1, 1, 1});
    UICommon::UICommonMethod::SetLayer(object, kUiLayer);
    // m_Info may have been emptied by a later OnShow while the model was loading; the object's own
    // name stands in then.
    const std::string name =
        m_Info ? Format(GameHelpers::Language(303701010), GameHelpers::GetNumChinese(m_Info->flagId))
               : GameHelpers::DeleteClone(object->name());
    WindowFigure::Show(object, Engine::UnitMarker::Kind::Other, name);
}
