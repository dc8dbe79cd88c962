#include "base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "tools/platform/LearningPlatform.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

namespace Engine
{
namespace
{

using StandIn::Fault;

struct Http : testing::Test
{
    std::shared_ptr<HttpTransfer> Exchange(HttpRequestSpec request)
    {
        auto transfer = client.Start(std::move(request));
        Base::RunToEnd(Completion(transfer));
        return transfer;
    }

    StandIn::LearningPlatform server;
    HttpClient client;
};

TEST_F(Http, DownloadsBinaryDataWhole)
{
    const Base::TemporaryFolder folder;
    std::string bytes(3'000'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(Base::WriteFile(folder / "a b.zip", bytes));
    const std::string url = server.ServeFolder(folder.Path()) + EscapeUrl("a b.zip");

    const auto transfer = client.Start({url});
    EXPECT_EQ(transfer->Progress(), 0);
    transfer->Wait();
    EXPECT_TRUE(transfer->Succeeded() && transfer->Body() == bytes);
    EXPECT_EQ(transfer->Progress(), 1);

    EXPECT_EQ(Exchange({.url = url, .maxReplyBytes = 1000})->Outcome(), HttpOutcome::NetworkFailure);
    EXPECT_EQ(Exchange({"file://" + folder / "a%20b.zip"})->Outcome(), HttpOutcome::NetworkFailure);
}

TEST_F(Http, TellsNetworkFailuresFromErrorStatuses)
{
    const struct
    {
        Fault fault;
        HttpOutcome outcome;
        int status;
    } cases[] = {{Fault::Drop(), HttpOutcome::NetworkFailure, 0},
                 {Fault::Cut(), HttpOutcome::NetworkFailure, 0},
                 {Fault::Redirect("/version"), HttpOutcome::NetworkFailure, 0}, // Round and round.
                 {Fault::Status(401), HttpOutcome::ErrorStatus, 401},
                 {Fault::Status(500), HttpOutcome::ErrorStatus, 500},
                 {Fault::Reply(""), HttpOutcome::Success, 200}};
    for (const auto& c : cases)
    {
        server.Fail("version", c.fault);
        const auto transfer = Exchange({server.VersionUri(), " "});
        EXPECT_EQ(transfer->Outcome(), c.outcome) << &c - cases;
        EXPECT_EQ(transfer->Status(), c.status) << &c - cases;
    }
    EXPECT_EQ(Exchange({""})->Outcome(), HttpOutcome::NetworkFailure);
}

TEST_F(Http, RedirectsABodyOnlyOnTheSameServer)
{
    server.Fail("old", Fault::Redirect("/version"));
    EXPECT_TRUE(Exchange({server.GatewayUri() + "old", "secret"})->Succeeded());
    EXPECT_EQ(server.Requests("version").at(0).body, "secret");

    const StandIn::LearningPlatform otherPort;
    std::string otherName = server.VersionUri();
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    for (const std::string& elsewhere : {otherPort.VersionUri(), otherName})
    {
        server.Fail("old", Fault::Redirect(elsewhere));
        EXPECT_EQ(Exchange({server.GatewayUri() + "old", "secret"})->Outcome(), HttpOutcome::NetworkFailure);
    }
    EXPECT_TRUE(otherPort.Requests().empty());
    EXPECT_EQ(server.Requests("version").size(), 1u);
}

TEST_F(Http, NeverWaitsForAStalledServerBeyondItsLimits)
{
    server.Fail("", Fault::Stall());
    EXPECT_EQ(Exchange({.url = server.GatewayUri(), .timeLimitSeconds = 0.05})->Outcome(), HttpOutcome::NetworkFailure);

    std::shared_ptr<HttpTransfer> orphan;
    {
        HttpClient quitting;
        orphan = quitting.Start({server.GatewayUri()});
        EXPECT_FALSE(quitting.Finish(0.05));
    }
    EXPECT_TRUE(orphan->Poll());
    EXPECT_FALSE(orphan->Succeeded());
}

TEST_F(Http, FinishesARequestThatNobodyWaitsFor)
{
    client.Start({server.GatewayUri() + "GateWay/log", "{}"});
    EXPECT_TRUE(client.Finish(20));
    EXPECT_EQ(server.Requests("log").size(), 1u);
}

TEST_F(Http, RefusesASelfSignedCertificate)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { impostor.listen_after_bind(); });
    const auto transfer = Exchange({"https://127.0.0.1:" + std::to_string(port) + "/", "secret"});
    impostor.stop();
    EXPECT_EQ(transfer->Outcome(), HttpOutcome::NetworkFailure);
    EXPECT_NE(transfer->Failure().find("certificate"), std::string::npos) << transfer->Failure();
}

TEST(Preferences, SurviveARestartInAFileThatOnlyTheOwnerReads)
{
    using std::filesystem::perms;
    const Base::TemporaryFolder folder;
    const std::string file = folder / "new/preferences.json";
    Preferences first(file);
    first.SetString("kept", "line\n\"é\"");
    ASSERT_TRUE(first.Save());
    first.SetString("unsaved", "x");

    const Preferences second(file);
    EXPECT_EQ(second.GetString("kept"), "line\n\"é\"");
    EXPECT_EQ(second.GetString("unsaved"), "");
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Preferences, SetADamagedFileAside)
{
    const Base::TemporaryFolder folder;
    ASSERT_TRUE(Base::WriteFile(folder / "p", R"({"storage":"abc)"));
    Preferences preferences(folder / "p");
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Base::ReadFile(folder / "p.damaged"), R"({"storage":"abc)");
}

} // namespace
} // namespace Engine
