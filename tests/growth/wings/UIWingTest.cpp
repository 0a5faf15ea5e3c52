#include "WingTestSupport.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/wings/UIWing.h"
#include "growth/wings/UIWingInterFaceControl.h"
#include "growth/wings/UIWingLeft.h"
#include "helpers/UICommonMethod.h"
#include "platform/Log.h"

namespace {

class UIWingTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        world.WriteResource("UI/UIWing.xml", DataFile("UI/UIWing.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIWing\" value=\"UI/UIWing\" type=\"1\"/>"
                            "<e head=\"UICommonHint\" value=\"UI/UICommonHint\" type=\"1\"/></root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Wings({{1001, 1, 1, 100, "20100001,2", 30, 1002}, {1002, 1, 2, 100, "20100001,2", 30, 0}});
        Player().m_info.m_wings = 1001;
        Player().m_wingLevelValue = 20;
    }
    UIWingInterFaceControl* Open() {
        UIWing* wing = ui().OpenUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(10);
        return wing ? UICommon::UICommonMethod::FindComponent<UIWingInterFaceControl>(wing->sceneObject(),
                                                                                      "UIWing(Clone)")
                    : nullptr;
    }
};

TEST_F(UIWingTest, TheLayoutShowsTheWornWingAndTheNextOrTheTopMarker) {
    UIWingInterFaceControl* control = Open();
    ASSERT_NE(control, nullptr);
    UIWingLeft* left = control->m_left.Get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->m_per->text(), "20/30");
    EXPECT_TRUE(control->m_right->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(control->m_HightLevel->activeInHierarchy());
    Player().m_info.m_wings = 1002;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Wing);
    EXPECT_FALSE(control->m_right->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(control->m_HightLevel->activeInHierarchy());
    EXPECT_EQ(left->m_per->text(), "MAX");
}

TEST_F(UIWingTest, ClosingReturnsToTheCharacterWindowOnlyWhenOpenedFromIt) {
    UIWingInterFaceControl* control = Open();
    ASSERT_NE(control, nullptr);
    GameGlobalData::instance().IsOpenMainCharacterPanel = true;
    control->Close();
    EXPECT_FALSE(GameGlobalData::instance().IsOpenMainCharacterPanel);
    EXPECT_NE(ui().GetUI<UIMainCharacter>(), nullptr);
}

}  // namespace
