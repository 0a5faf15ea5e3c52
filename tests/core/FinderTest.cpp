/*
 * Registers message classes under one namespace name while the program loads, then checks what a
 * lookup by id and a listing by name return. The registration lines run before the test body, so
 * the test only reads what they stored. A builder is a function-local static, so its address tells
 * which class an id led to.
 */
#include <gtest/gtest.h>

#include "core/Finder.h"

namespace FinderTestMessages {

template <class U>
struct TestBuilder : MessageBase::Builder {
    MessageBase* New() override { return nullptr; }
};

struct Processera {
    static constexpr int ID = 10002;
    static MessageBase::Builder* GetBuilder() {
        static TestBuilder<Processera> b;
        return &b;
    }
};
struct Processerb {
    static constexpr int ID = 32436;
    static MessageBase::Builder* GetBuilder() {
        static TestBuilder<Processerb> b;
        return &b;
    }
};
// A later class with an id already present replaces the earlier entry.
struct Processerb2 {
    static constexpr int ID = 32436;
    static MessageBase::Builder* GetBuilder() {
        static TestBuilder<Processerb2> b;
        return &b;
    }
};

}  // namespace FinderTestMessages

ORRIN_MESSAGE_HANDLER(FinderTestMessages, Processera);
ORRIN_MESSAGE_HANDLER(FinderTestMessages, Processerb);
ORRIN_MESSAGE_HANDLER(FinderTestMessages, Processerb2);
// The result is kept so that the call runs during static initialization. The name listing must
// show this entry, while the table by id must not.
static const int g_abstract =
    ClassFinder::Finder::Register("FinderTestMessages", "ProcesserBase", true, false, 0, {});

namespace {

TEST(FinderTest, TableByIdOfTheNamespace_LastRegisteredWins_OthersAbsent) {
    // The stale key 1 shows that the lookup replaces the table's content: left in, it would make
    // the size 3 instead of 2.
    std::unordered_map<int, MessageBase::Builder*> table{{1, nullptr}};
    ClassFinder::Finder::FindClassByID("FinderTestMessages", table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(10002), FinderTestMessages::Processera::GetBuilder());
    EXPECT_EQ(table.at(32436), FinderTestMessages::Processerb2::GetBuilder());
    EXPECT_EQ(table.count(10003), 0u);
    ClassFinder::Finder::FindClassByID("NoSuchSpace", table);
    EXPECT_TRUE(table.empty());
    (void)g_abstract;
    EXPECT_EQ(ClassFinder::Finder::GetClasses("FinderTestMessages"),
              (std::vector<std::string>{"Processera", "Processerb", "Processerb2", "ProcesserBase"}));
}

}  // namespace
