/*
 * Fills a grid with one clickable entry per offered skill and keeps each entry's on/off state in
 * the local save. Showing the page runs OnEnable, which collects the player's skills and hands
 * them to Build. Build clones the template object and names the clone after the skill's id; that
 * name is what SkillSwitch later reads as the save key. Build also records the scroll offset and
 * sprite position that RefreshScrollView measures from.
 */
#include "app/settings/AutoSkillPanel.h"

#include "config/SkillDefManager.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "world/combat/MainCharacterSkills.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<AutoSkillPanel> AutoSkillPanel::s_class =
    Engine::ClassInfo<AutoSkillPanel>("AutoSkillPanel")
        .Field("m_grid", &AutoSkillPanel::m_grid)
        .Field("dragSprite", &AutoSkillPanel::dragSprite)
        .Field("tempSkill", &AutoSkillPanel::tempSkill)
        .Method("RefreshScrollView", &AutoSkillPanel::RefreshScrollView);

bool AutoSkillPanel::IsExcluded(std::int32_t id) {
    return id == 100101 || id == 120001 || id == 110000 || id == 120000 || id == 130000;
}

std::vector<AutoSkillCandidate> AutoSkillPanel::PlayersSkills() {
    std::vector<AutoSkillCandidate> skills;
    for (const auto& [key, skill] : MainCharacterSkills::instance().Myskills)
        skills.push_back({skill.ID(), skill.IsPassivitySkill(), skill.IsLearn()});
    return skills;
}

void AutoSkillPanel::OnEnable() {
    Build(PlayersSkills());
}

void AutoSkillPanel::Build(const std::vector<AutoSkillCandidate>& skills) {
    m_skillList.clear();
    Engine::UI::Grid* grid = m_grid.Get();
    if (!grid)
        return;
    Engine::Transform* gridTransform = grid->transform();
    // The child count is read again each round, so the loop ends only because DestroyNow takes the
    // child out at once; a delayed removal would keep it running.
    while (gridTransform->childCount() > 0)
        Engine::DestroyNow(gridTransform->GetChild(gridTransform->childCount() - 1)->sceneObject());

    // The starting point for RefreshScrollView. Without a panel or a sprite the values of the
    // previous build stay.
    if (Engine::UI::Panel* panel = Engine::UI::Panel::Find(gridTransform)) {
        const Engine::Vector2 offset = panel->clipOffset();
        dragOriginPos = Engine::Vector3(offset.x, offset.y, 0);
    }
    if (Engine::UI::Sprite* sprite = dragSprite.Get())
        spriteOriginPos = sprite->transform()->position();

    Engine::SceneObject* templ = tempSkill.Get();
    // The old entries are already gone here, so a missing template leaves an empty page.
    if (!templ)
        return;
    LocallySaveFile& save = LocallySaveFile::instance();
    for (const AutoSkillCandidate& skill : skills) {
        if (skill.passive || IsExcluded(skill.id) || !skill.learned)
            continue;
        const std::string id = std::to_string(skill.id);
        Engine::SceneObject* entry = Engine::SceneObject::Instantiate(*templ, gridTransform);
        entry->set_active(true);
        // A skill with no definition row still gets an entry; it keeps the template's label text.
        if (const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(skill.id))
            UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(entry, "label"),
                                     row->m_name);
        entry->transform()->set_localPosition(Engine::Vector3::Zero());
        entry->transform()->set_localScale(Engine::Vector3(1, 1, 1));
        // Only a stored 1 counts as on, the same test SkillSwitch uses.
        if (auto* toggle = entry->GetComponent<Engine::UI::Toggle>())
            toggle->set_value(save.AutoSkills(id) == 1);
        entry->set_name(id);
        UICommonMethod::SetUiEventListenerClick(
            entry, [this](Engine::SceneObject* clicked) { SkillSwitch(clicked); });
        m_skillList.emplace_back(entry);
    }
    grid->Reposition();
}

void AutoSkillPanel::SkillSwitch(Engine::SceneObject* entry) {
    if (!entry)
        return;
    const std::string id = entry->name();
    LocallySaveFile& save = LocallySaveFile::instance();
    save.SetAutoSkill(id, save.AutoSkills(id) == 1 ? 0 : 1);
}

void AutoSkillPanel::RefreshScrollView() {
    Engine::UI::Sprite* sprite = dragSprite.Get();
    Engine::UI::Grid* grid = m_grid.Get();
    if (!sprite || !grid)
        return;
    Engine::UI::Panel* panel = Engine::UI::Panel::Find(grid->transform());
    if (!panel)
        return;
    // The shift is measured from the offset stored by Build, not from the last call, so repeated
    // calls do not add up. With a stored offset of -20 and a current one of -70, dy is -50 and a
    // sprite that began at y 300 goes to 250.
    const float dy = panel->clipOffset().y - dragOriginPos.y;
    sprite->transform()->set_position(
        Engine::Vector3(spriteOriginPos.x, spriteOriginPos.y + dy, spriteOriginPos.z));
}
