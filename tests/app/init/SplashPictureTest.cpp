#include <memory>
#include <string>

#include "app/init/InitSteps.h"
#include "app/init/InitTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/PaymentShops.h"
#include "helpers/FuzzySearching.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Log.h"
#include "platform/ui/Sprite.h"

namespace {

class PictureChannel : public Zenfold::SDK::ZSDK {
public:
    std::string GetLoadingTex() override { return "http://cdn.example/loading.png"; }
};

class SplashPictureTest : public InitTest {
protected:
    void SetUp() override {
        InitTest::SetUp();
        StoreReviewMgr::ResetStatics();
        FirstScene();
        splash = Splash();
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(splash->m_texture);
        picture = splash->m_texture->sceneObject();
    }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }

    void UseChannelSdk() {
        auto& sdk = Zenfold::SDK::ZSDKManager::instance();
        sdk.SetBridge(std::make_unique<PictureChannel>());
        sdk.Init();
    }
    void Show() {
        splash->sceneObject()->set_active(true);
        world.Step(3);
    }

    UISplash* splash = nullptr;
    Engine::Ref<Engine::SceneObject> picture;
};

TEST_F(SplashPictureTest, WithoutChannelSdkOrReview_TheScenePictureStays) {
    Show();
    EXPECT_TRUE(picture->active());
    EXPECT_TRUE(web->Requests().empty());
}

TEST_F(SplashPictureTest, ChannelPicture_HiddenUntilLoaded_ThenShown) {
    UseChannelSdk();
    Engine::WebAnswer a;
    a.body = "png";
    a.pumps = 3;
    web->Answer("http://cdn.example/loading.png", a);
    splash->sceneObject()->set_active(true);
    EXPECT_FALSE(picture->active());
    world.Step(6);
    EXPECT_TRUE(picture->active());
    EXPECT_EQ(splash->m_texture->mainTexture(), "http://cdn.example/loading.png");
}

TEST_F(SplashPictureTest, ChannelPictureFails_NoPictureAndTheErrorLogged) {
    DebugHelper::m_debug = true;
    UseChannelSdk();
    Show();
    world.Step(3);
    EXPECT_FALSE(picture->active());
    EXPECT_TRUE(Engine::Log::Contains("ReadData "));
}

TEST_F(SplashPictureTest, LastStep_IndexesAuctionRowsOfTheSameNameBoth) {
    TableWriter w;
    for (int id : {1, 2}) {
        AuctionDef row;
        row.m_id = id;
        row.m_name = "Sword";
        row.SavePublicData(w);
    }
    AuctionDefManagerInstance::instance().LoadBytes(w.Take());
    InitStatesMachine machine;
    InitStatesData initData;
    initData.m_machine = &machine;
    machine.NextState(std::make_shared<InitOver>());
    machine.Update(initData);
    const auto found =
        SingleInstance::SingleInstance<FuzzySearching<AuctionDef>>::instance().SearchItem("Sw");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].m_id, 1);
    EXPECT_EQ((*found)[1].m_id, 2);
}

}  // namespace
