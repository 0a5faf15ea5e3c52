/*
 * Runs the web request routines against a table of prepared answers and checks which callback
 * fires and what body is sent. Each test registers answers by URL, starts a routine on a host
 * component, then steps the world so that the routine can advance. The callbacks append to one
 * shared list, so a comparison covers outcome, order and the absence of extra calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "login/OrrinWebRequestMgr.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/TableWebRequest.h"
#include "platform/TestWorld.h"

namespace {

class Host : public Engine::Behaviour {};

class OrrinWebRequestTest : public ::testing::Test {
protected:
    OrrinWebRequestTest() {
        auto web = std::make_unique<Engine::TableWebRequest>();
        // The raw pointer is taken before the move gives ownership away; the tests need it to add
        // answers and read requests.
        m_web = web.get();
        Engine::WebRequest::Install(std::move(web));
        m_host = Engine::SceneObject::Create("WinMain")->AddComponent<Host>();
    }
    OrrinWebRequestData Data(std::string url) {
        auto record = [this](const char* what) {
            return [this, what](const OrrinWebRequestResponseData& r) {
                calls.push_back(std::string(what) + ":" + std::to_string(r.responseCode) + ":" + r.error);
            };
        };
        return OrrinWebRequestData(std::move(url), record("ok"), record("error"), record("fail"));
    }

    Engine::TestWorld m_world;
    Engine::TableWebRequest* m_web = nullptr;
    Host* m_host = nullptr;
    std::vector<std::string> calls;
};

TEST_F(OrrinWebRequestTest, Outcomes_EachReachesOneCallback) {
    Engine::WebAnswer notFound;
    notFound.status = 404;
    m_web->Answer("http://a.test/404", notFound);
    Engine::WebAnswer refused;
    refused.error = "connection refused";
    m_web->Answer("http://a.test/down", refused);
    m_web->Answer("http://a.test/ok", Engine::WebAnswer{200, "{}", "", 1});
    m_host->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(Data("http://a.test/404")));
    m_host->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(Data("http://a.test/down")));
    m_host->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(Data("http://a.test/ok")));
    m_world.Step(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail:404:", "error:0:connection refused", "ok:200:"}));
}

TEST_F(OrrinWebRequestTest, NoAnswerWithinTheTimeLimit_TakesTheErrorPath) {
    Engine::WebAnswer never;
    // Far more pumps than the test steps through, so the answer cannot arrive first.
    never.pumps = 1000000;
    m_web->Answer("http://a.test/hang", never);
    m_host->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(Data("http://a.test/hang")));
    m_world.Step(10, 1.0f);
    EXPECT_TRUE(calls.empty());
    // Ten steps of 1.0 bring no callback; after seven more, 17 in total, the limit has passed.
    m_world.Step(7, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"error:0:timed out"}));
}

TEST_F(OrrinWebRequestTest, Post_SendsTheFieldsFormEncoded) {
    m_web->Answer("http://a.test/post", Engine::WebAnswer{200, "done", "", 1});
    // All three callbacks are null, so the routine has to finish a 200 answer without them.
    OrrinWebRequestData data("http://a.test/post", {{"name", "a b&c"}, {"id", "7"}}, nullptr, nullptr,
                             nullptr);
    m_host->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestPost(std::move(data)));
    m_world.Step(3);
    ASSERT_EQ(m_web->Requests().size(), 1u);
    EXPECT_EQ(m_web->Requests()[0].method, Engine::WebMethod::Post);
    // The id field comes first although name was given first; the blank becomes %20 and the
    // ampersand %26, which keeps it from splitting the field.
    EXPECT_EQ(m_web->Requests()[0].body, "id=7&name=a%20b%26c");
}

}  // namespace
