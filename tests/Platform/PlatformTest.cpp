/*
 * Checks the layer between the game and the system: backend addresses, certificates, files, the
 * device id, preferences, the sound module, mail links and the keyring. In the fixture's tests a
 * repeated Launch plays a restart of the game, which shows what is kept in the data folder. The
 * keyring steps build on each other across processes: FindStored reads what Store has left behind.
 */
#include "Platform/Platform.h"

#include "Platform/CredentialStore.h"
#include "Platform/Device.h"
#include "Platform/Files.h"
#include "Platform/Http.h"
#include "Platform/Preferences.h"
#include "Platform/SoundChannel.h"
#include "Support/GameTest.h"

#include <QCoreApplication>
#include <QLibrary>
#include <httplib.h>

namespace Vessalin
{
namespace
{
using PlatformTest = GameTest;

TEST(BackendUrl, IsHttpsOrLoopback)
{
    // The slash at the end is dropped.
    EXPECT_EQ(Platform::CheckBackendUrl("https://game.example/api/"), "https://game.example/api");
    for (const auto* url : {"http://127.0.0.1:8/api", "http://localhost/api", "http://[::1]/api"})
        EXPECT_NO_THROW(Platform::CheckBackendUrl(url)) << url;
    for (const auto* url : {"", "game.example", "http://game.example/api", "http://127.0.0.1.example/api",
                            "http://localhost@game.example/api", "ftp://localhost/api", "https://game.example/api?x"})
        EXPECT_THROW(Platform::CheckBackendUrl(url), std::runtime_error) << url;
}

TEST_F(PlatformTest, AnUntrustedCertificateIsRefused)
{
    Launch("");
    // Key and certificate go into one file, which is why the server is given the same path twice.
    // The certificate names the address as an IP, since the clients connect by address.
    const auto pem = Files::DataPath("server.pem");
    const auto makeCertificate = fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 "
                                             "-addext subjectAltName=IP:127.0.0.1 -keyout {0} -out {0} 2>/dev/null",
                                             pem);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);

    httplib::SSLServer server(pem.c_str(), pem.c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    const auto origin = fmt::format("https://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // The order of these declarations matters: stop is destroyed first and ends the listening, and
    // only then can the thread be joined. The other way round, the join would wait for ever.
    const std::jthread serving([&] { server.listen_after_bind(); });
    const Finally stop([&] { server.stop(); });

    {
        // A client that accepts this very certificate gets its answer, so the failure below is due
        // to the certificate and not to a server that is down.
        httplib::Client trusting(origin);
        trusting.set_ca_cert_path(pem);
        ASSERT_TRUE(trusting.Get("/"));
    }
    // Status 0 means that no reply came; the failure is a result here, not an exception.
    EXPECT_EQ(Await(Http::Send({.method = "GET", .url = origin + "/"})).status, 0);
}

TEST_F(PlatformTest, FilesAreReadOffTheMainLoop)
{
    Launch("");
    // Nothing here has made the folder "a", so the write has to.
    Files::WriteAtomically(Files::DataPath("a/b"), "content");
    EXPECT_EQ(Await(Files::ReadAsync(Files::DataPath("a/b"))), "content");
    // The error of the background read comes out where its result is awaited.
    EXPECT_THROW(Await(Files::ReadAsync(Files::DataPath("missing"))), std::runtime_error);
}

TEST_F(PlatformTest, TheDeviceIdFollowsTheDataFolder)
{
    Launch("");
    const auto id = Device::UniqueId();
    Launch("");
    EXPECT_EQ(Device::UniqueId(), id);
    // Another data folder counts as another device.
    dataFolder += "-other";
    Launch("");
    EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(PlatformTest, PreferencesAreWrittenOnlyWhenAValueChanges)
{
    Launch("");
    const auto file = Files::DataPath("preferences.ini");
    Preferences::SetString("hero_id", "a");
    Preferences::SetInt("first_launch", 0);
    Preferences::Save();
    ASSERT_TRUE(Files::Exists(file));

    // Set again unchanged, even an int that the file gives back as text, nothing is written: the mark stays.
    const auto marked = Files::Read(file) + "; mark\n";
    Files::WriteAtomically(file, marked);
    Launch("");
    Preferences::SetString("hero_id", "a");
    Preferences::SetInt("first_launch", 0);
    Preferences::Save();
    EXPECT_EQ(Files::Read(file), marked);

    // A real change must still be written, and the untouched value must survive that write.
    Preferences::SetInt("first_launch", 1);
    Preferences::Save();
    EXPECT_TRUE(Files::Exists(file));
    Launch("");
    EXPECT_EQ(Preferences::GetString("hero_id"), "a");
    // The fallback of -1 is neither of the values set, so a lost key cannot pass for a stored one.
    EXPECT_EQ(Preferences::GetInt("first_launch", -1), 1);
}

// Without it, the game would only be silent, and log a warning.
TEST(SoundModule, LiesBesideTheProgramWithItsEntry)
{
    QLibrary module(QCoreApplication::applicationDirPath() + '/' + SoundModuleName);
    // Resolving loads the module first, so one that is missing or cannot be loaded gives null too,
    // and the error text tells which.
    EXPECT_NE(module.resolve(MakeSoundChannelName), nullptr) << module.errorString().toStdString();
}

TEST(MailLink, TakesNoFieldsFromItsText)
{
    // Left as it is, the & would end the subject and start a cc field.
    EXPECT_EQ(Device::MailLink("help@game.example", "a&cc=b", "x\ny"),
              "mailto:help@game.example?subject=a%26cc%3Db&body=x%0Ay");
}

// System/Keyring.sh runs these, each in a process of its own, with and without a keyring.

std::shared_ptr<CredentialStore> OpenKeyring(const std::string& scope = "test")
{
    return CredentialStore::OpenKeyring(scope, {"kept", "deleted"});
}

TEST(KeyringStep, Store)
{
    const auto store = OpenKeyring();
    store->Set("kept", "an-earlier-secret");
    // The later of two values under one name must win.
    store->Set("kept", "the-keyring-secret");
    store->Set("deleted", "the-keyring-secret");
    store->Delete("deleted");
    EXPECT_EQ(store->Get("kept"), "the-keyring-secret");
}

TEST(KeyringStep, FindStored)
{
    // The store is opened anew in another process, so the value can only come from the keyring
    // itself.
    EXPECT_EQ(OpenKeyring()->Get("kept"), "the-keyring-secret");
    EXPECT_FALSE(OpenKeyring()->Get("deleted"));
    // Entries belong to a scope: another one does not see them, even under the same name.
    EXPECT_FALSE(OpenKeyring("another backend")->Get("kept"));
}

TEST(KeyringStep, FindNothing)
{
    EXPECT_FALSE(OpenKeyring()->Get("kept"));
}
} // namespace
} // namespace Vessalin
