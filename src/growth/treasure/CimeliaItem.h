#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "growth/treasure/UICimeliaDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class CimeliaDef;
namespace Engine {
class TextureAsset;
}
namespace Engine::UI {
class Grid;
class Label;
class ProgressBar;
class Sprite;
class Texture;
}  // namespace Engine::UI

// The star count of a level: a full step (10 of 10) at every whole step above 0.
std::int32_t CimeliaStarCount(std::int32_t level, std::int32_t starsPerStep);
// The value text of an attribute line's second part: crit and crit damage as percentages.
std::string CimeliaValueText(std::int32_t attr, const std::string& value);

// The frame animation of a treasure picture: one texture per period, each texture loaded once
// and kept for the life of the page.
class CimeliaPictureAnimation {
public:
    // Advances by `delta` seconds; answers the texture path to show when the period elapsed.
    bool Step(float delta, float period, eCimeliaType type, std::int32_t set, std::string& path);
    std::shared_ptr<Engine::TextureAsset> Texture(const std::string& path);
    void Show(Engine::UI::Texture* tex, const std::string& path);

    float frames = 0;
    std::int32_t index = 0;
    std::int32_t count = 8;
    std::string tempStr;
    std::size_t loads = 0;

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::TextureAsset>> m_textures;
};

// The level-up page of one treasure type: name, step mark, animated picture, stars, current and
// next attributes, the material with its slider, and the level-up, rule and preview buttons.
class CimeliaItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_IntroBtn, m_PreviewBtn, m_LvUpBtn, m_MaxLvBtn;
    Engine::Ref<Engine::UI::Label> m_LvUpLabel, m_Name;
    // The picture's own words: with no art it reads as the treasure it shows.
    Engine::Ref<Engine::UI::Label> m_TexCaption;
    Engine::Ref<Engine::UI::Sprite> m_StepsSpr;
    Engine::Ref<Engine::UI::Texture> m_Tex;
    float time = 0.2f;
    Engine::Ref<Engine::SceneObject> m_AttributeInfos, m_AttributeValue, m_MaxValue, m_StarIcon;
    std::vector<Engine::Ref<Engine::SceneObject>> m_curListAtr, m_nextListAtr, m_ListStar;
    Engine::Ref<Engine::UI::Grid> m_CurAttributeGrid, m_NextAttributeGrid, m_StarGrid;
    Engine::Ref<Engine::UI::Label> m_ConsumLabel, m_ConsumNum;
    Engine::Ref<Engine::UI::ProgressBar> m_ConsumSlider;
    Engine::Ref<Engine::SceneObject> m_StarEffect;

    eCimeliaType m_CimeliaType = eCimeliaType::BloodJade;
    std::int32_t iStar = 1;
    const CimeliaDef* curCimeliadef = nullptr;
    std::int32_t currentLevel = 1;
    bool loop = false;
    CimeliaPictureAnimation m_picture;

    void Init(eCimeliaType type);
    void InitData();
    void RefLvUp();
    void RefAttribute();
    void RefCurAttribute();
    void RefNextAttribute();
    void SetConsumeSlider();
    void LevelUpOnClick();
    void RefLvUpData(eCimeliaType type);
    void IntroBtnOnClick();
    void PreviewBtnOnClick();
    void PlayEffect();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetStars();
    static const Engine::ClassInfo<CimeliaItem> s_class;
};
