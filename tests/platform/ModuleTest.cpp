/*
 * Exercises the global module host end to end: shared objects are copied into a scratch folder
 * tree, loaded, called by class and method name, and unloaded, with returned statuses and log text
 * both checked. The fixture builds that tree, points the resource root at it and resets the host,
 * settings and log, so a test starts with nothing loaded. Most tests then load the stock module
 * through LoadShipped, while those about signatures, digests or damaged files rewrite the files
 * first and load by hand. Host, settings, paths and log are shared by the whole process, so tests
 * that loop over cases reset the host between rounds.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Codecs.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/module/Host.h"
#include "platform/module/NativeHost.h"
#include "platform/module/TestHost.h"

namespace Engine::Module {

// Readable failures: gtest would otherwise dump the variant's bytes.
void PrintTo(const Value& value, std::ostream* out) {
    *out << ToString(value.kind());
    // Get answers a null pointer unless the value holds exactly that type, so at most one branch
    // prints. Kinds without a branch, such as bytes and object references, show their kind name
    // alone.
    if (const auto* v = value.Get<std::int32_t>()) {
        *out << " " << *v;
    } else if (const auto* v64 = value.Get<std::int64_t>()) {
        *out << " " << *v64;
    } else if (const auto* d = value.Get<double>()) {
        *out << " " << *d;
    } else if (const auto* f = value.Get<float>()) {
        *out << " " << *f;
    } else if (const auto* b = value.Get<bool>()) {
        *out << " " << (*b ? "true" : "false");
    } else if (const auto* text = value.Get<std::string>()) {
        *out << " \"" << *text << "\"";
    }
}

}  // namespace Engine::Module

namespace {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogSeverity;
using Engine::Module::Args;
using Engine::Module::ArgumentError;
using Engine::Module::Bytes;
using Engine::Module::CallStatus;
using Engine::Module::Host;
using Engine::Module::LoadResult;
using Engine::Module::LoadStatus;
using Engine::Module::ObjectRef;
using Engine::Module::TestHost;
using Engine::Module::Value;

// Relative to the resource root and without an extension: SetUp places the file as
// HotFix/OtherGameRes.so, and the loader finds it under this name.
constexpr const char* kModuleResource = "HotFix/OtherGameRes";

// The stream-buffer iterators read raw bytes; formatted istream iterators would skip whitespace
// bytes and corrupt a binary. A file that can't be opened gives an empty vector.
std::vector<unsigned char> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates and rewrites an existing file in place, so it keeps its identity on disk. A file that
// may still be mapped by a loaded module has to be removed first, as the digest test does.
void WriteFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A signing pair generated at random on construction, so two instances stand for two different
// signers. sodium_init must have run before one is made, which SetUp sees to.
struct KeyPair {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];

    KeyPair() { crypto_sign_keypair(publicKey, secretKey); }

    // Produces a detached signature: the signature bytes alone, without the message. The length
    // pointer may be null because the length is fixed at crypto_sign_BYTES.
    std::vector<unsigned char> Sign(const std::vector<unsigned char>& bytes) const {
        std::vector<unsigned char> signature(crypto_sign_BYTES);
        crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), secretKey);
        return signature;
    }
    std::string Hex() const {
        // sodium_bin2hex writes two digits per byte plus a terminating zero and needs room for
        // both. A 32-byte key takes 65 characters here, and dropping the terminator leaves a
        // string of 64.
        std::string hex(2 * sizeof publicKey + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), publicKey, sizeof publicKey);
        hex.pop_back();
        return hex;
    }
    // Encodes the raw key bytes, not their hex text. The signature test gives the same key setting
    // both spellings.
    std::string Base64() const {
        return Engine::Codecs::Base64Encode(std::span<const std::uint8_t>(publicKey, sizeof publicKey));
    }
};

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // sodium_init answers 0 the first time, 1 when it is already initialised and -1 on
        // failure, so later tests in the same process see 1.
        ASSERT_GE(sodium_init(), 0);
        Log::SetEcho(false);
        Log::Clear();
        Engine::Settings::Reset();
        Host::Reset();
        // A fresh folder per test: the loader keeps a file it has seen mapped by its identity.
        m_root =
            fs::temp_directory_path() / ("orrin-module-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_resources = m_root / "resources";
        // Lies beside the resource root, not under it, so a module placed here counts as coming
        // from outside the resources.
        m_downloads = m_root / "downloads";
        // Clears what an earlier run with the same process id may have left; copy_file throws when
        // its target already exists.
        fs::remove_all(m_root);
        fs::create_directories(m_resources / "HotFix");
        fs::create_directories(m_downloads);
        fs::copy_file(ORRIN_TEST_MODULE, m_resources / "HotFix" / "OtherGameRes.so");
        Engine::Paths::SetResourceRoot(m_resources);
    }

    // Undoes the global state for the next test in the process. The folder goes last, after the
    // host and the paths that refer to it.
    void TearDown() override {
        Host::Reset();
        Engine::Paths::Reset();
        Engine::Settings::Reset();
        fs::remove_all(m_root);
    }

    // Uses EXPECT because gtest's ASSERT macros only work in functions returning void. A failed
    // load is therefore reported but doesn't stop the calling test. Tests that call Host::Reset
    // fetch Host::Instance again instead of keeping an earlier reference.
    Host& LoadShipped() {
        Host& host = Host::Instance();
        const LoadResult result = host.LoadResource(kModuleResource);
        EXPECT_TRUE(result.ok()) << result.error;
        return host;
    }

    fs::path m_root;
    fs::path m_resources;
    fs::path m_downloads;
};

TEST_F(ModuleTest, StaticCalls_PassArgumentsAndAnswerResults) {
    Host& host = LoadShipped();
    ASSERT_TRUE(host.IsLoaded());
    struct Case {
        const char* method;
        std::vector<Value> args;
        Value expected;
    };
    // Add appears with two and with three arguments to show that the count picks the method. The
    // three-argument row gives 1 + 2^40 + 2 = 1099511627779, which 32 bits can't hold. Sum adds 1
    // + 2 + 250 = 253; bytes read as signed would turn 250 into -6 and give -3.
    const Case cases[] = {
        {"Version", {}, Value("fixture-1")},
        {"Add", {Value(2), Value(40)}, Value(42)},
        {"Add", {Value(1), Value(std::int64_t{1} << 40), Value(2)}, Value((std::int64_t{1} << 40) + 3)},
        {"Kind", {Value()}, Value("none")},
        {"Kind", {Value(std::int64_t{5})}, Value("int64")},
        {"Kind", {Value("text")}, Value("text")},
        {"Scale", {Value(1.5), Value(2.0f)}, Value(3.0)},
        {"Not", {Value(false)}, Value(true)},
        {"Sum", {Value(Bytes{1, 2, 250})}, Value(253)},
    };
    for (const Case& c : cases) {
        const auto result = host.CallStaticMethod("Fixture.Calc", c.method, c.args);
        ASSERT_TRUE(result.called()) << c.method;
        EXPECT_EQ(result.value, c.expected) << c.method << " answered a " << ToString(result.value.kind());
    }
    // A method that returns nothing answers a none value, and so does a call that never ran. Only
    // the status tells the two apart.
    const auto none = host.CallStaticMethod("Fixture.NoObjects", "Ping");
    EXPECT_TRUE(none.called());
    EXPECT_TRUE(none.value.IsNone());
}

TEST_F(ModuleTest, ClientObjects_ReachTheModuleOnlyAsTheTypeTheyWereGivenAs) {
    Host& host = LoadShipped();
    std::vector<std::string> list;
    // Borrow wraps a plain pointer, so the list has to outlive the call; Share takes a shared_ptr.
    // In both cases the appended text must land in the caller's own vector, which shows that the
    // module worked on the object itself and not on a copy.
    EXPECT_TRUE(
        host.CallStaticMethod("Fixture.Calc", "Append", {Value(ObjectRef::Borrow(&list)), Value("one")})
            .called());
    auto shared = std::make_shared<std::vector<std::string>>();
    host.CallStaticMethod("Fixture.Calc", "Append", {Value(ObjectRef::Share(shared)), Value("two")});
    EXPECT_EQ(list, std::vector<std::string>{"one"});
    EXPECT_EQ(*shared, std::vector<std::string>{"two"});

    std::vector<int> numbers;
    // The reference remembers that it was made from a vector of int, so asking for a vector of
    // strings throws instead of reinterpreting the memory. The vector must be left untouched.
    EXPECT_THROW(
        host.CallStaticMethod("Fixture.Calc", "Append", {Value(ObjectRef::Borrow(&numbers)), Value("x")}),
        std::invalid_argument);
    EXPECT_TRUE(numbers.empty());
}

TEST_F(ModuleTest, LookUp_KeepsClassMethodAndArgumentCountApart) {
    Host& host = LoadShipped();
    for (int round = 0; round < 2; ++round) {  // the second round answers from the cache
        // Class and method names here join to the same text: A with BC and AB with C both give
        // ABC. A cache keyed on the bare concatenation would pass the first call and then answer
        // the second with the wrong method.
        EXPECT_EQ(host.CallStaticMethod("Fixture.A", "BC").value, Value("A + BC"));
        EXPECT_EQ(host.CallStaticMethod("Fixture.AB", "C").value, Value("AB + C"));
        EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Add", {Value(1), Value(2)}).value, Value(3));
        // The three-argument method answers a 64-bit 6, while the two-argument one above answers a
        // 32-bit 3, so the result's kind also shows which of them ran.
        EXPECT_EQ(
            host.CallStaticMethod("Fixture.Calc", "Add", {Value(1), Value(std::int64_t{2}), Value(3)}).value,
            Value(std::int64_t{6}));
        // One argument fits neither method, and that is reported as a missing method, not as an
        // argument error.
        EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Add", {Value(1)}).status, CallStatus::MethodMissing);
    }
    // These pairs recombine pieces of names that do exist, but no such method was registered.
    EXPECT_FALSE(host.HasStaticMethod("Fixture.A", "B", 0));
    EXPECT_FALSE(host.HasStaticMethod("Fixture.AB", "BC", 0));
    EXPECT_TRUE(host.HasStaticMethod("Fixture.A", "BC", 0));
}

TEST_F(ModuleTest, MissingClassOrMethod_IsLoggedAndCallsNothing) {
    Host& host = LoadShipped();
    const auto noClass = host.CallStaticMethod("Fixture.Nobody", "Ping");
    EXPECT_EQ(noClass.status, CallStatus::ClassMissing);
    EXPECT_TRUE(noClass.value.IsNone());
    EXPECT_TRUE(Log::Contains("no class Fixture.Nobody", LogSeverity::Error));

    // Version exists without arguments, so only the count is wrong here. The log names the count,
    // in the singular for one.
    const auto noMethod = host.CallStaticMethod("Fixture.Calc", "Version", {Value(1)});
    EXPECT_EQ(noMethod.status, CallStatus::MethodMissing);
    EXPECT_TRUE(Log::Contains("no static method Fixture.Calc.Version with 1 argument", LogSeverity::Error));
}

TEST_F(ModuleTest, Objects_AreMadeByTheFactoryAndKeepTheirOwnState) {
    Host& host = LoadShipped();
    auto first = host.CreateInstance("Fixture.Counter");
    auto second = host.CreateInstance("Fixture.Counter");
    // Fatal on purpose, since both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->className(), "Fixture.Counter");
    // The first counter goes from 5 to 7 while the second stays at 0, so the count belongs to the
    // object and not to the class.
    first->Call("Add", {Value(5)});
    EXPECT_EQ(first->Call("Add", {Value(2)}).value, Value(std::int64_t{7}));
    EXPECT_EQ(second->Call("Get").value, Value(std::int64_t{0}));
    EXPECT_TRUE(first->HasMethod("Get", 0));
    EXPECT_FALSE(first->HasMethod("Get", 1));
    EXPECT_EQ(first->Call("Get", {Value(1)}).status, CallStatus::MethodMissing);
    EXPECT_TRUE(Log::Contains("no method Fixture.Counter.Get with 1 argument", LogSeverity::Error));

    // This class is registered and has a static method, but it can't be instantiated. It answers
    // null just as an unknown class does, and the log gives the reason.
    EXPECT_FALSE(host.CreateInstance("Fixture.NoObjects"));
    EXPECT_TRUE(Log::Contains("Fixture.NoObjects has no constructor", LogSeverity::Error));
    EXPECT_FALSE(host.CreateInstance("Fixture.Nobody"));
}

TEST_F(ModuleTest, ErrorsRaisedByTheModule_ReachTheCaller) {
    Host& host = LoadShipped();
    // Written as try and catch because the message is checked as well as the type. If nothing is
    // thrown, FAIL ends the test at that point.
    try {
        host.CallStaticMethod("Fixture.Calc", "Fail", {Value("bad input")});
        FAIL() << "the module's error was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "refused: bad input");
    }
    // A method taking two arguments is found, so this isn't a missing method: the text "1" is not
    // converted to a number, and the call throws.
    EXPECT_THROW(host.CallStaticMethod("Fixture.Calc", "Add", {Value("1"), Value(2)}), ArgumentError);
    auto counter = host.CreateInstance("Fixture.Counter");
    ASSERT_TRUE(counter);
    EXPECT_THROW(counter->Call("Fail"), std::runtime_error);
    // The host is unharmed.
    EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Add", {Value(1), Value(1)}).value, Value(2));
}

TEST_F(ModuleTest, AbsentModule_EveryCallIsALoggedNoOp) {
    // Both the default host, never asked to load, and one whose module file is missing.
    for (const bool askForMissing : {false, true}) {
        Host::Reset();
        // Without this, the warning logged in the first round would satisfy the check in the
        // second.
        Log::Clear();
        Host& host = Host::Instance();
        if (askForMissing) {
            const LoadResult result = host.LoadResource("HotFix/NotShipped");
            EXPECT_EQ(result.status, LoadStatus::NotFound);
            EXPECT_TRUE(Log::Contains("no module at", LogSeverity::Error));
        }
        EXPECT_FALSE(host.IsLoaded());
        const auto result = host.CallStaticMethod("HotFix.HFConfigure", "LoadConfigure");
        EXPECT_EQ(result.status, CallStatus::NotLoaded);
        EXPECT_TRUE(result.value.IsNone());
        // A failed load is logged as an error, but a call made while nothing is loaded only as a
        // warning.
        EXPECT_TRUE(Log::Contains(
            "no module is loaded; the call of HotFix.HFConfigure.LoadConfigure with 0 arguments",
            LogSeverity::Warning));
        EXPECT_FALSE(host.CreateInstance("Fixture.Counter"));
        EXPECT_FALSE(host.HasClass("Fixture.Calc"));
    }
}

TEST_F(ModuleTest, ResourcePathsOutsideTheRoot_AreRefused) {
    // A loadable module really lies at the place the paths lead to, so the refusal comes from the
    // path itself and not from an absent file. Both relative forms resolve to this copy one level
    // above the resource root.
    fs::copy_file(ORRIN_TEST_MODULE, m_root / "Escaped.so");
    const std::string paths[] = {"../Escaped", "HotFix/../../Escaped", (m_root / "Escaped").string(), ""};
    for (const std::string& path : paths) {
        const LoadResult result = Host::Instance().LoadResource(path);
        EXPECT_EQ(result.status, LoadStatus::Refused) << path;
        EXPECT_FALSE(Host::Instance().IsLoaded()) << path;
    }
}

TEST_F(ModuleTest, ModuleFromOutsideTheResources_LoadsOnlyWithAValidSignature) {
    const KeyPair key;
    const KeyPair otherKey;
    const fs::path module = m_downloads / "OtherGameRes.so";
    fs::copy_file(ORRIN_TEST_MODULE, module);
    const std::vector<unsigned char> bytes = ReadFile(module);
    const fs::path signature = module.string() + ".sig";

    struct Case {
        const char* what;
        std::string keySetting;
        std::function<void()> prepare;
        LoadStatus expected;
    };
    // Returns a step to run later, just before its case loads. The signature bytes are captured by
    // copy because the parameter is gone once this lambda returns; the target path is a local of
    // the test and can be held by reference.
    const auto writeSignature = [&](std::vector<unsigned char> sig) {
        return [&, sig] { WriteFile(signature, sig); };
    };
    std::vector<unsigned char> shortSignature = key.Sign(bytes);
    // One byte less than crypto_sign_BYTES, though the rest comes from a genuine signature.
    shortSignature.pop_back();
    std::vector<unsigned char> otherBytes = bytes;
    otherBytes.push_back(0);
    // The cases share one signature file, so each has to write it or remove it. The third deletes
    // what the first two left behind. Apart from the two that succeed, which differ only in how
    // the key is spelled, each row spoils a single ingredient.
    const Case cases[] = {
        {"no signing key set", "", writeSignature(key.Sign(bytes)), LoadStatus::Refused},
        {"a key that is neither hex nor Base64", "not-a-key", writeSignature(key.Sign(bytes)),
         LoadStatus::Refused},
        {"no signature file", key.Hex(), [&] { fs::remove(signature); }, LoadStatus::Refused},
        {"signed by another key", key.Hex(), writeSignature(otherKey.Sign(bytes)), LoadStatus::Refused},
        {"a signature of other bytes", key.Hex(), writeSignature(key.Sign(otherBytes)), LoadStatus::Refused},
        {"a short signature", key.Hex(), writeSignature(shortSignature), LoadStatus::Refused},
        {"signed, key in hex", key.Hex(), writeSignature(key.Sign(bytes)), LoadStatus::Loaded},
        {"signed, key in Base64", key.Base64(), writeSignature(key.Sign(bytes)), LoadStatus::Loaded},
    };
    for (const Case& c : cases) {
        Host::Reset();
        Engine::Settings::Reset();
        // An empty entry leaves the setting unset after the reset above, instead of overriding it
        // with an empty text.
        if (!c.keySetting.empty()) {
            Engine::Settings::Override(Engine::Module::NativeHost::kSigningKeySetting, c.keySetting);
        }
        c.prepare();
        Host& host = Host::Instance();
        const LoadResult result = host.LoadFile(module);
        EXPECT_EQ(result.status, c.expected) << c.what << ": " << result.error;
        if (c.expected == LoadStatus::Loaded) {
            EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Version").value, Value("fixture-1")) << c.what;
        } else {
            EXPECT_FALSE(host.IsLoaded()) << c.what;
            EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Version").status, CallStatus::NotLoaded)
                << c.what;
            // The error given to the caller must also be in the log, so a failed load can be
            // traced even when its result is ignored.
            EXPECT_TRUE(Log::Contains(result.error, LogSeverity::Error)) << c.what;
        }
    }
}

// The requested name lies inside the resources, but the file it resolves to does not. The target
// decides which rule applies, and no signature lies beside it. A check of the path text alone
// would let the link through.
TEST_F(ModuleTest, LinkInsideTheResourcesToAModuleOutside_NeedsASignature) {
    const fs::path outside = m_downloads / "Update.so";
    fs::copy_file(ORRIN_TEST_MODULE, outside);
    fs::remove(m_resources / "HotFix" / "OtherGameRes.so");
    fs::create_symlink(outside, m_resources / "HotFix" / "OtherGameRes.so");
    EXPECT_EQ(Host::Instance().LoadResource(kModuleResource).status, LoadStatus::Refused);
    EXPECT_FALSE(Host::Instance().IsLoaded());
}

TEST_F(ModuleTest, FailedLoads_LeaveNothingLoaded) {
    // Seven bytes of plain text, which the system loader can't open as a shared object.
    WriteFile(m_resources / "HotFix" / "Garbage.so", {'n', 'o', 't', ' ', 'E', 'L', 'F'});
    fs::copy_file(ORRIN_TEST_MODULE_BROKEN, m_resources / "HotFix" / "Broken.so");
    Host& host = Host::Instance();

    const LoadResult garbage = host.LoadResource("HotFix/Garbage");
    EXPECT_EQ(garbage.status, LoadStatus::Failed);
    EXPECT_FALSE(host.IsLoaded());

    const LoadResult broken = host.LoadResource("HotFix/Broken");
    EXPECT_EQ(broken.status, LoadStatus::Failed);
    // This module registers the same method with the same argument count twice. The load must fail
    // as a whole: the class registered before the clash may not remain visible, which the HasClass
    // check below confirms.
    EXPECT_NE(broken.error.find("Broken.Half.Ping with 0 arguments twice"), std::string::npos)
        << broken.error;
    EXPECT_FALSE(host.IsLoaded());
    EXPECT_FALSE(host.HasClass("Broken.Half"));

    // The same host loads normally after two failures. Asking again for a loaded module gives its
    // own status and keeps the classes in place.
    LoadShipped();
    EXPECT_EQ(host.LoadResource(kModuleResource).status, LoadStatus::AlreadyLoaded);
    EXPECT_TRUE(host.HasClass("Fixture.Calc"));
}

TEST_F(ModuleTest, ModuleCutShort_IsRefusedBeforeLoadingAndLoggedLikeAnAbsentOne) {
    const fs::path shipped = m_resources / "HotFix" / "OtherGameRes.so";
    const std::vector<unsigned char> whole = ReadFile(shipped);
    // Keeps half the file well beyond the fixed cuts of 40 and 100 bytes, so the four lengths test
    // different places. A 64-bit ELF header takes 64 bytes, so 40 ends inside it.
    ASSERT_GT(whole.size(), 4096u);
    const KeyPair key;
    const fs::path download = m_downloads / "OtherGameRes.so";
    // Inside the ELF header, inside the program headers, inside a segment, the last byte gone.
    for (const std::size_t length : {std::size_t{40}, std::size_t{100}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(length);
        const std::vector<unsigned char> cut(whole.begin(),
                                             whole.begin() + static_cast<std::ptrdiff_t>(length));
        Host::Reset();
        Log::Clear();
        WriteFile(shipped, cut);
        const LoadResult result = Host::Instance().LoadResource(kModuleResource);
        EXPECT_EQ(result.status, LoadStatus::Refused) << result.error;
        EXPECT_NE(result.error.find("cut short"), std::string::npos) << result.error;
        EXPECT_TRUE(Log::Contains(result.error, LogSeverity::Error));
        EXPECT_FALSE(Host::Instance().IsLoaded());
        EXPECT_EQ(Host::Instance().CallStaticMethod("Fixture.Calc", "Version").status, CallStatus::NotLoaded);
        // A download signed as it stands is refused the same way.
        Host::Reset();
        Engine::Settings::Override(Engine::Module::NativeHost::kSigningKeySetting, key.Hex());
        WriteFile(download, cut);
        // The signature is made over the shortened bytes and is valid for them, so the refusal has
        // to come from the length check.
        WriteFile(download.string() + ".sig", key.Sign(cut));
        EXPECT_EQ(Host::Instance().LoadFile(download).status, LoadStatus::Refused);
        EXPECT_FALSE(Host::Instance().IsLoaded());
    }
    // With the full file back in place the module loads, so the refused attempts left nothing
    // behind that blocks it.
    Host::Reset();
    WriteFile(shipped, whole);
    LoadShipped();
}

// The build writes the shipped module's digest beside it; a module whose bits flipped on disk is
// refused before any of its code runs, and one shipped without a digest loads, told.
TEST_F(ModuleTest, ShippedModule_CheckedAgainstItsDigest) {
    using Engine::Module::NativeHost;
    const fs::path shipped = m_resources / "HotFix" / "OtherGameRes.so";
    const fs::path digest = shipped.string() + std::string(NativeHost::kDigestSuffix);
    const std::vector<unsigned char> whole = ReadFile(shipped);
    ASSERT_GT(whole.size(), 4096u);
    const std::string line =
        NativeHost::DigestLine(std::string_view(reinterpret_cast<const char*>(whole.data()), whole.size()));
    const auto text = [](std::string_view s) { return std::vector<unsigned char>(s.begin(), s.end()); };
    std::vector<unsigned char> flipped = whole;
    // Flips exactly one bit and keeps the size, so a comparison of lengths wouldn't notice. The
    // longer variant does the reverse: the original bytes are intact and one more follows.
    flipped[whole.size() / 2] ^= 0x10;
    std::vector<unsigned char> longer = whole;
    longer.push_back(0);
    // An absent digestFile means no digest file is written, which is not the same as an empty one.
    // A null told on a loading case means the log may not mention a digest.
    struct Case {
        const char* name;
        std::vector<unsigned char> module;
        std::optional<std::vector<unsigned char>> digestFile;
        bool loads;
        const char* told;  // in the load's error, or (loaded) in the log
    };
    // The refusals first: a module loaded stays mapped, and its file is only ever replaced, never
    // written over.
    const Case cases[] = {
        {"one bit flipped", flipped, text(line), false, "its bytes differ from the shipped ones (digest"},
        {"a byte more", longer, text(line), false, "its bytes differ from the shipped ones (digest"},
        {"its digest junk", whole, text("junk\n"), false, "is not a digest"},
        {"no digest", whole, std::nullopt, true, "carries no digest"},
        {"as shipped", whole, text(line), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::Reset();
        Log::Clear();
        // Removing the file first makes the write create a new one. The case before the last loads
        // its module, and truncating that file in place would change pages that are still mapped.
        fs::remove(shipped);
        WriteFile(shipped, c.module);
        // The digest of the previous case would otherwise still lie there for the case that is
        // meant to have none.
        fs::remove(digest);
        if (c.digestFile)
            WriteFile(digest, *c.digestFile);
        const LoadResult result = Host::Instance().LoadResource(kModuleResource);
        EXPECT_EQ(result.ok(), c.loads) << result.error;
        EXPECT_EQ(Host::Instance().IsLoaded(), c.loads);
        if (!c.loads) {
            EXPECT_EQ(result.status, LoadStatus::Refused);
            EXPECT_NE(result.error.find(c.told), std::string::npos) << result.error;
            EXPECT_NE(result.error.find("OtherGameRes.so is refused"), std::string::npos) << result.error;
            EXPECT_TRUE(Log::Contains(result.error, LogSeverity::Error));
            EXPECT_EQ(Host::Instance().CallStaticMethod("Fixture.Calc", "Version").status,
                      CallStatus::NotLoaded);
        } else if (c.told) {
            // A missing digest doesn't stop the load, but it is still logged as an error.
            EXPECT_TRUE(Log::Contains(c.told, LogSeverity::Error));
        } else {
            EXPECT_FALSE(Log::Contains("digest"));
        }
    }
}

TEST_F(ModuleTest, Unload_DropsTheClassesWhileLiveObjectsKeepWorking) {
    Host& host = LoadShipped();
    auto counter = host.CreateInstance("Fixture.Counter");
    ASSERT_TRUE(counter);
    host.Unload();
    EXPECT_FALSE(host.IsLoaded());
    EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Version").status, CallStatus::NotLoaded);
    // The object outlives the unload and counts from 0 to 3, so the module's code has to stay
    // mapped while an object made from it is alive. Its destructor runs after the unload too, in
    // the reset below.
    EXPECT_EQ(counter->Call("Add", {Value(3)}).value, Value(std::int64_t{3}));
    counter.reset();

    LoadShipped();
    EXPECT_EQ(host.CallStaticMethod("Fixture.Calc", "Version").value, Value("fixture-1"));
}

// A caller that keeps its call site (every frame's update) calls what a look-up by name would: the
// loaded module's method, nothing once it is unloaded, and the next module's after a reload.
TEST_F(ModuleTest, CallSite_FollowsTheLoadedModule) {
    Host& host = LoadShipped();
    // Starts empty. The first call fills it with the method it found, and the second can use what
    // was kept.
    Engine::Module::StaticCallSite site;
    EXPECT_EQ(host.CallStaticMethod(site, "Fixture.Calc", "Version").value, Value("fixture-1"));
    EXPECT_NE(site.method, nullptr);
    EXPECT_EQ(host.CallStaticMethod(site, "Fixture.Calc", "Version").value, Value("fixture-1"));
    host.Unload();
    // The site still carries what it learnt before the unload, and that may not be called any
    // more.
    EXPECT_EQ(host.CallStaticMethod(site, "Fixture.Calc", "Version").status, CallStatus::NotLoaded);
    LoadShipped();
    // The same site is used on purpose: it has to find the method of the newly loaded module and
    // not hold on to the old one or to the failure in between.
    const auto again = host.CallStaticMethod(site, "Fixture.Calc", "Version");
    EXPECT_TRUE(again.called());
    EXPECT_EQ(again.value, Value("fixture-1"));
    // A method the module lacks is logged as by name, and nothing is kept.
    Engine::Module::StaticCallSite missing;
    EXPECT_EQ(host.CallStaticMethod(missing, "Fixture.Calc", "Nothing").status, CallStatus::MethodMissing);
    EXPECT_EQ(missing.method, nullptr);
}

TEST_F(ModuleTest, CallsFromSeveralThreads_FindTheSameMethods) {
    Host& host = LoadShipped();
    std::vector<std::thread> workers;
    std::vector<int> wrong(4, 0);
    // No look-up is made before the threads start, so their first calls compete to fill the cache.
    // Each worker adds only to its own slot of the vector, which therefore needs no lock, and the
    // totals are read after the joins.
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&host, &wrong, w] {
            for (int i = 0; i < 500; ++i) {
                // Alternates between the two pairs whose names join to the same text, so a mix-up
                // between threads shows as a wrong answer.
                const char* cls = i % 2 == 0 ? "Fixture.A" : "Fixture.AB";
                const char* method = i % 2 == 0 ? "BC" : "C";
                const Value expected = i % 2 == 0 ? Value("A + BC") : Value("AB + C");
                wrong[w] += host.CallStaticMethod(cls, method).value == expected ? 0 : 1;
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST_F(ModuleTest, TestHost_AnswersFromClassesDeclaredInCode) {
    auto test = std::make_unique<TestHost>();
    // Taken before ownership moves to the host. Moving the unique_ptr doesn't move the object, so
    // the reference stays good until another host is installed, and it isn't used after that.
    TestHost& double_ = *test;
    int configured = 0;
    double_.registry().Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [&configured](Args) {
        ++configured;
    });
    Host::Install(std::move(test));

    // Declaring a class isn't enough: the double also answers as not loaded until a load has been
    // asked for, so code that forgets to load fails here as well.
    EXPECT_EQ(Host::Instance().CallStaticMethod("HotFix.HFConfigure", "LoadConfigure").status,
              CallStatus::NotLoaded);
    EXPECT_TRUE(Host::Instance().LoadResource(kModuleResource).ok());
    // The double records the resource name just as it was requested.
    EXPECT_EQ(double_.requests(), std::vector<std::string>{kModuleResource});
    EXPECT_TRUE(Host::Instance().CallStaticMethod("HotFix.HFConfigure", "LoadConfigure").called());
    // Exactly one, because the call made before the load must not have run the method.
    EXPECT_EQ(configured, 1);

    auto failing = std::make_unique<TestHost>();
    // The preset result replaces the normal success, which lets a test play through a failed load
    // without touching any files.
    failing->SetLoadResult({LoadStatus::NotFound, "no module at HotFix/OtherGameRes"});
    Host::Install(std::move(failing));
    EXPECT_EQ(Host::Instance().LoadResource(kModuleResource).status, LoadStatus::NotFound);
    EXPECT_FALSE(Host::Instance().IsLoaded());
}

}  // namespace
