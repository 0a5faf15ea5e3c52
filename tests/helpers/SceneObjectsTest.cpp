/*
 * Builds small scene trees in a TestWorld and checks what GameHelpers does to them: growing lists,
 * strengthen effects, layers, sprites, volumes and the player window. Tables are written through
 * TableWriter and loaded into their managers as bytes, so lookups go through the loader. The
 * helper, the managers, the save file and the UI are singletons, so steps within a test build on
 * the state left by earlier ones. Where an object is replaced or removed, a world step comes
 * before the check that it has gone.
 */
#include "HelpersTestSupport.h"

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "social/UIPlayerInfo.h"
#include "social/UISocial.h"
#include "ui/framework/UIManager.h"

namespace {

// Holds the world that the test objects live in. As a member it is built after the HelpersTest
// base and before SetUp runs, and it is destroyed before the base.
class SceneObjectsTest : public HelpersTest {
protected:
    // `count` children of a parent, the last `hidden` of them inactive.
    std::vector<Engine::Ref<Engine::SceneObject>> Items(int count, int hidden) {
        // Each call makes a new grid and points `parent` at it, so after a second call the parent
        // checks refer to the newer list.
        parent = Engine::SceneObject::Create("grid");
        std::vector<Engine::Ref<Engine::SceneObject>> items;
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* o = Engine::SceneObject::Create("item" + std::to_string(i));
            o->transform()->SetParent(parent->transform(), false);
            o->AddComponent<Engine::UI::Label>();
            // With 5 and 2, items 0 to 2 are active and items 3 and 4 are not.
            o->set_active(i < count - hidden);
            items.emplace_back(o);
        }
        return items;
    }
    // The active state of each item in list order. A reference that is empty or whose object is
    // gone counts as not active, so the result has one entry per item.
    static std::vector<bool> Active(const std::vector<Engine::Ref<Engine::SceneObject>>& items) {
        std::vector<bool> out;
        for (const auto& i : items)
            out.push_back(i && i->active());
        return out;
    }

    Engine::TestWorld world;
    // Set by Items and not owned here; null until its first call.
    Engine::SceneObject* parent = nullptr;
};

// Grown past what it holds, a list shows all it had (items hidden while it was shorter too).
TEST_F(SceneObjectsTest, Constitute_GrowsShowingEveryItem_OrShowsExactlyTheCount) {
    auto items = Items(5, 2);
    // Three of five are shown and six are asked for: the two hidden ones must come back and one
    // clone must be added. With no template or parent given, both come from the list itself.
    GameHelpers::Constitute(items, 6, nullptr, nullptr, false);
    EXPECT_EQ(Active(items), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(items[5]->transform()->parent(), parent->transform());
    // The clone must keep a scale of one after it is put under the grid.
    EXPECT_EQ(items[5]->transform()->localScale(), Engine::Vector3::One());

    items = Items(5, 2);
    // Four is less than the five held, so item 3, hidden before, is shown and item 4 is hidden.
    // The list keeps its five entries, ready for a later larger count.
    GameHelpers::Constitute(items, 4, nullptr, nullptr, false);
    EXPECT_EQ(Active(items), (std::vector<bool>{true, true, true, true, false}));

    std::vector<Engine::Ref<Engine::SceneObject>> empty;
    // With neither an item nor a template there is nothing to clone, even though a parent is
    // given. The call logs this and leaves the list empty instead of throwing.
    GameHelpers::Constitute(empty, 3, nullptr, parent->transform(), false);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(Engine::Log::Contains("if list.Count == 0, objT or partetObj cannot null!!!"));
}

TEST_F(SceneObjectsTest, Constitute_OfComponents) {
    auto objects = Items(2, 0);
    Engine::SceneObject* templ = Engine::SceneObject::Create("template");
    auto* templLabel = templ->AddComponent<Engine::UI::Label>();
    // This text tells a clone of the template from a clone of a list item, whose label was given
    // none.
    templLabel->set_text("from template");
    std::vector<Engine::Ref<Engine::UI::Label>> labels;
    for (const auto& o : objects)
        labels.emplace_back(o->GetComponent<Engine::UI::Label>());
    // A given template is used even when the list holds items; clones go under the first's parent;
    // an item hidden before is shown with them.
    objects[1]->set_active(false);
    GameHelpers::Constitute(labels, 3, templLabel, nullptr, false);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_TRUE(labels[1]->sceneObject()->active());
    EXPECT_EQ(labels[2]->text(), "from template");
    EXPECT_EQ(labels[2]->transform()->parent(), parent->transform());

    // The form without a template grows from the first item and never hides.
    objects[0]->set_active(false);
    // The one item is inactive, which lets the checks see whether this form changes the active
    // state: the clones come out inactive as well.
    std::vector<Engine::Ref<Engine::UI::Label>> grown{objects[0]->GetComponent<Engine::UI::Label>()};
    GameHelpers::Constitute(grown, 3, true);
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_FALSE(grown[2]->sceneObject()->active());  // the template's own state
    // Asking for fewer than the list holds changes nothing here: three stay three.
    GameHelpers::Constitute(grown, 1, true);
    EXPECT_EQ(grown.size(), 3u);
    std::vector<Engine::Ref<Engine::UI::Label>> none;
    // An empty list has no first item to copy, so it stays empty.
    GameHelpers::Constitute(none, 2, true);
    EXPECT_TRUE(none.empty());
}

TEST_F(SceneObjectsTest, StrengthFrameEffects_OnePerFrame_RemovedBelowLevelThree) {
    // Writes the three effects as resources that the helper can load by name. Each has a child, so
    // that the layer check can look below the effect's root.
    for (const char* name : {"ui_qianghua_1", "ui_qianghua_2", "ui_qianghua_3"})
        world.WriteResource(std::string("Effect/fx_ui/") + name + ".xml",
                            std::string("<Object name=\"") + name + "\"><Object name=\"spark\"/></Object>");
    Engine::SceneObject* frame = Engine::SceneObject::Create("frame");
    GameHelpers& h = GameHelpers::instance();
    struct Case {
        int level;
        const char* effect;  // nullptr: none
    };
    // The cases run in turn on one frame, so each effect has to take the place of the one before
    // it. Level 2 comes last, when there is an effect to remove.
    for (const Case c :
         {Case{3, "ui_qianghua_1"}, Case{6, "ui_qianghua_2"}, Case{12, "ui_qianghua_3"}, Case{2, nullptr}}) {
        h.StrengLevelShowFrameAni(c.level, frame, 0);
        // Gives the effect that was just replaced a frame to go away; the child count must not
        // include it.
        world.Step();
        EXPECT_EQ(frame->transform()->childCount(), c.effect ? 1 : 0) << c.level;
        // The effects are kept under the frame object's name, here "frame".
        const auto it = h.StrengFrameAni.find("frame");
        if (!c.effect) {
            EXPECT_EQ(it, h.StrengFrameAni.end());
            continue;
        }
        ASSERT_NE(it, h.StrengFrameAni.end());
        Engine::SceneObject* effect = it->second.Get();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->name(), std::string(c.effect) + "(Clone)");
        // The layer is read from the child "spark", not from the effect itself, so setting the
        // root alone would not pass.
        EXPECT_EQ(effect->transform()->GetChild(0)->sceneObject()->layer(), Engine::Layers::FromName("UI"));
    }
    h.LoadEffectByName("missing", frame);  // no resource: nothing kept
    EXPECT_TRUE(h.m_effectObjDic.empty());
    h.LoadEffectByName("ui_qianghua_2", frame);
    ASSERT_EQ(h.m_effectObjDic.count("frame"), 1u);
    // A reference, not a raw pointer: it turns false once its object is destroyed, which is how
    // the replacement is seen below.
    Engine::Ref<Engine::SceneObject> first = h.m_effectObjDic["frame"];
    h.LoadEffectByName("ui_qianghua_3", frame);  // replaces the frame's effect
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(h.m_effectObjDic["frame"]->name(), "ui_qianghua_3(Clone)");
    // An empty name loads nothing, yet still takes away the frame's present effect and its entry.
    h.LoadEffectByName("", frame);
    world.Step();
    EXPECT_TRUE(h.m_effectObjDic.empty());
}

TEST_F(SceneObjectsTest, LayerOfActiveChildrenOnly) {
    Engine::SceneObject* root = Engine::SceneObject::Create("model");
    Engine::SceneObject* shown = Engine::SceneObject::Create("shown");
    shown->transform()->SetParent(root->transform(), false);
    Engine::SceneObject* hidden = Engine::SceneObject::Create("hidden");
    hidden->transform()->SetParent(root->transform(), false);
    hidden->set_active(false);
    // Without the last argument set, the child keeps layer 0.
    GameHelpers::SetLayer(root, 9, false);
    EXPECT_EQ(shown->layer(), 0);
    // Now the root and its active child move to 9, while the inactive child is passed over and
    // stays on 0.
    GameHelpers::SetLayer(root, 9, true);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(shown->layer(), 9);
    EXPECT_EQ(hidden->layer(), 0);
}

TEST_F(SceneObjectsTest, ModelsSoundsAndNames) {
    // The arguments are career, sex and the kind of model. An empty kind gives a name of the same
    // form as "Base", and career 4 gives no name.
    EXPECT_EQ(GameHelpers::SelectModels(1, 0, "Max"), "ZS01_Display_Female");
    EXPECT_EQ(GameHelpers::SelectModels(2, 1, "Base"), "L01_FS_M_neiyi");
    EXPECT_EQ(GameHelpers::SelectModels(3, 1, ""), "L01_DS_M_neiyi");
    EXPECT_EQ(GameHelpers::SelectModels(4, 0, "Init"), "");
    // Career and sex as a server sends them: any number.
    EXPECT_EQ(GameHelpers::SelectModels(2147483646, 0, "Base"), "");
    // The smallest int is written as a subtraction because 2147483648 is too large for an int
    // literal.
    EXPECT_EQ(GameHelpers::SelectModels(-2147483647 - 1, 2147483647, "Max"), "");
    // A state without a sound for that sex gives 0, as 3 does for sex 1.
    EXPECT_EQ(GameHelpers::GetStateSoundID(2, 0), 2003);
    EXPECT_EQ(GameHelpers::GetStateSoundID(6, 1), 2006);
    EXPECT_EQ(GameHelpers::GetStateSoundID(3, 1), 0);
    // The marker is removed wherever it stands, in the middle as well as at the end.
    EXPECT_EQ(GameHelpers::DeleteClone("a(Clone)(Clone)b(Clone)"), "ab");
    EXPECT_EQ(GameHelpers::DeleteClone(""), "");

    TableWriter w;
    // A music cell holds "sex,sound" pairs split by ";". In "0,11;1,12" sex 1 gets 12 and sex 0
    // gets 11; a pair that starts with 2 serves both.
    for (auto [id, music] : {std::pair{10, "0,11;1,12"}, std::pair{20, "1,12;2,30"}, std::pair{30, ""}}) {
        SkillDef skill;
        skill.m_id = id;
        skill.m_musicID = music;
        skill.SavePublicData(w);
    }
    SkillDefManagerInstance::instance().LoadBytes(w.Take());
    EXPECT_EQ(GameHelpers::GetSkillSoundID(10, 1), 12);
    EXPECT_EQ(GameHelpers::GetSkillSoundID(10, 0), 11);
    EXPECT_EQ(GameHelpers::GetSkillSoundID(20, 0), 30);  // the sound for either sex wins
    // A row with an empty cell and an id without a row give the same 0.
    EXPECT_EQ(GameHelpers::GetSkillSoundID(30, 0), 0);
    EXPECT_EQ(GameHelpers::GetSkillSoundID(99, 0), 0);
}

TEST_F(SceneObjectsTest, TitleSprites) {
    TableWriter w;
    // An icon cell is a name and a flag. With flag 1 the name picks an atlas of frames, with flag
    // 0 it is a sprite in the common title atlas.
    for (auto [id, icon] : {std::pair{1, "crown,0"}, std::pair{2, "ui_title_fire,1"}, std::pair{3, ""}}) {
        TitleDef title;
        title.m_id = id;
        title.m_icon = icon;
        title.SavePublicData(w);
    }
    TitleDefManagerInstance::instance().LoadBytes(w.Take());
    Engine::SceneObject* o = Engine::SceneObject::Create("title");
    auto* sprite = o->AddComponent<Engine::UI::Sprite>();
    auto* anim = o->AddComponent<Engine::UI::Label>();  // stands for the frame animation
    const TitleDefManager& titles = TitleDefManagerInstance::instance();
    // The animated title goes first, so that the plain one after it has an enabled animation to
    // turn off.
    GameHelpers::SetTitleSprite(*titles.GetDataByID(2), sprite, anim, false);
    EXPECT_EQ(sprite->atlasName(), "UIAtlas/ui_title_fire");
    EXPECT_EQ(sprite->spriteName(), "ui_title_frame_01");
    EXPECT_TRUE(anim->enabled());
    GameHelpers::SetTitleSprite(*titles.GetDataByID(1), sprite, anim, false);
    EXPECT_EQ(sprite->atlasName(), "UIAtlas/ui_title");
    EXPECT_EQ(sprite->spriteName(), "crown");
    EXPECT_FALSE(anim->enabled());
    // An empty icon leaves the sprite as the last title set it, and no animation object is needed.
    GameHelpers::SetTitleSprite(*titles.GetDataByID(3), sprite, nullptr, false);
    EXPECT_EQ(sprite->spriteName(), "crown");
}

TEST_F(SceneObjectsTest, VolumesFollowTheSaveFile) {
    auto* audio = OrrinCommon::AudioPlay::AudioManager::instance();
    GameHelpers::SetVol();  // no account yet: both on
    EXPECT_TRUE(audio->m_isPlayMusic);
    EXPECT_TRUE(audio->m_isPlaySFX);
    LocallySaveFile& save = LocallySaveFile::instance();
    // Gives the save file an account, so that the switches set below have a place to be kept.
    save.SetLoginData("player", "");
    save.set_PlayMusic(false);
    GameHelpers::SetVol();
    EXPECT_FALSE(audio->m_isPlayMusic);
    EXPECT_TRUE(audio->m_isPlaySFX);
    save.set_PlayMusic(true);
    // Each switch is turned off while the other is on, so a mix-up of music and effects would
    // show.
    save.set_PlayMusicFX(false);
    GameHelpers::SetVol();
    EXPECT_TRUE(audio->m_isPlayMusic);
    EXPECT_FALSE(audio->m_isPlaySFX);
}

TEST_F(SceneObjectsTest, PlayerViewReplacesTheAskingWindowAndLeadsBackToIt) {
    UIManager& ui = UIManager::instance();
    GameHelpers& h = GameHelpers::instance();
    // The see type must be set before SetPanelBeforeSee, which uses it to find the window that
    // asked.
    h.set_SeeType(eBeforeSeeType::Social_See);
    UISocial* social = ui.OpenUI<UISocial>();
    GameHelpers::SetPanelBeforeSee();
    UIPlayerInfo* info = ui.GetUI<UIPlayerInfo>();
    ASSERT_NE(info, nullptr);
    // The asking window is hidden but still exists, which is what lets the player view lead back
    // to it.
    EXPECT_FALSE(social->m_isShow);
    EXPECT_EQ(ui.RelevanParentOf(info), social);

    // Clears the first player view, so that the one found below can come only from the second
    // call.
    ui.DelAllUI();
    world.Step();
    h.set_SeeType(eBeforeSeeType::BigBlood_See);  // no window to go back to
    GameHelpers::SetPanelBeforeSee();
    ASSERT_NE(ui.GetUI<UIPlayerInfo>(), nullptr);
    EXPECT_EQ(ui.RelevanParentOf(ui.GetUI<UIPlayerInfo>()), nullptr);
}

}  // namespace
