#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "guild/GuildInfo.h"
#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class GuildModelPos;

// The flag face of the build tab: the guild flag's level, its model and the bonuses it gives. The
// model is loaded again only when the flag level changes.
class GuildFlag : public Engine::Behaviour, public IBuildInterface {
public:
    Engine::Ref<GuildModelPos> modelPos;
    Engine::Ref<Engine::UI::Label> mFlagLab;
    Engine::Ref<Engine::UI::Grid> mGrid;
    std::vector<Engine::Ref<Engine::UI::Label>> mFlagAttributeLabList;
    Engine::Ref<Engine::UI::Label> mFlagAttributeLab;
    std::optional<GuildInfo::GuildFlagInfo> m_Info;
    Engine::Ref<Engine::SceneObject> m_Model;
    std::int32_t mFlagLevel = 0;

    void OnShow() override;
    void OnHide() override;
    void Refresh();
    void CreateSucess(bool ok, Engine::SceneObject* object);

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<GuildFlag> s_class;
};
