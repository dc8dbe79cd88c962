/*
 * Runs the HTTP client against local servers and checks how it reports replies, faults, redirects,
 * time limits and certificates. Most tests prepare a fault on the platform server, send a request
 * through Exchange and then look at the outcome or at the requests that the server recorded. Two
 * tests bring their own httplib server, which listens on a second thread and has to be stopped
 * before that thread can be joined. The last two tests save and reload preferences in a temporary
 * folder.
 */
#include "base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "tools/platform/LearningPlatform.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace Engine
{
namespace
{

using StandIn::Fault;

struct Http : testing::Test
{
    // Starts a request and drives its completion routine until it ends, so the returned transfer
    // already has its outcome.
    std::shared_ptr<HttpTransfer> Exchange(HttpRequestSpec request)
    {
        auto transfer = client.Start(std::move(request));
        Base::RunToEnd(Completion(transfer));
        return transfer;
    }

    // Declared before the client, so the server outlives it and requests still open at the end of
    // a test have a peer.
    StandIn::LearningPlatform server;
    HttpClient client;
};

TEST_F(Http, DownloadsBinaryDataWhole)
{
    const Base::TemporaryFolder folder;
    std::string bytes(3'000'000, '\0');
    // The pattern repeats every 251 bytes, a prime, so a lost or doubled block of a round size
    // such as 4096 shifts what follows and shows in the comparison. It also puts zero bytes into
    // the body.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(Base::WriteFile(folder / "a b.zip", bytes));
    // The space in the name has to be escaped to form a valid URL.
    const std::string url = server.ServeFolder(folder.Path()) + EscapeUrl("a b.zip");

    const auto transfer = client.Start({url});
    EXPECT_EQ(transfer->Progress(), 0);
    transfer->Wait();
    EXPECT_TRUE(transfer->Succeeded() && transfer->Body() == bytes);
    EXPECT_EQ(transfer->Progress(), 1);

    // A reply above the size limit counts as a network failure although the server answered
    // properly. So does a file URL, even though it names an existing file.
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
    // A status is reported where a final reply arrived; a dropped, cut or endlessly redirected
    // exchange leaves it at 0. The failure text prints the index of the case.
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
    // The body must survive the redirect and arrive unchanged at the new path.
    EXPECT_EQ(server.Requests("version").at(0).body, "secret");

    const StandIn::LearningPlatform otherPort;
    std::string otherName = server.VersionUri();
    // The same server under another host name, which must count as a different server just as
    // another port does.
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    for (const std::string& elsewhere : {otherPort.VersionUri(), otherName})
    {
        server.Fail("old", Fault::Redirect(elsewhere));
        EXPECT_EQ(Exchange({server.GatewayUri() + "old", "secret"})->Outcome(), HttpOutcome::NetworkFailure);
    }
    // Neither target may have been contacted. The renamed address leads back to the first server,
    // so a leaked body would raise its count from 1 to 2.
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
        // The server never answers, so Finish gives up after 0.05 s and reports that a request is
        // still open.
        EXPECT_FALSE(quitting.Finish(0.05));
    }
    // The transfer outlives its client through the shared pointer. It must then count as ended and
    // failed, or whoever holds it would wait forever.
    EXPECT_TRUE(orphan->Poll());
    EXPECT_FALSE(orphan->Succeeded());
}

TEST_F(Http, FinishesARequestThatNobodyWaitsFor)
{
    // The returned transfer is dropped at once, so the client itself has to keep the request going
    // until Finish.
    client.Start({server.GatewayUri() + "GateWay/log", "{}"});
    EXPECT_TRUE(client.Finish(20));
    EXPECT_EQ(server.Requests("log").size(), 1u);
}

TEST_F(Http, PostsOnlyOnceWhenAKeepAliveServerHangsUp)
{
    std::atomic<int> changes = 0;
    // Serves several requests over one connection and remembers its socket, so that a handler can
    // cut the connection it is being called on.
    struct KeepAliveServer : httplib::Server
    {
        bool process_and_close_socket(socket_t socket) override
        {
            const auto serve = [&](httplib::Stream& stream) {
                bool closed = false;
                connection = socket;
                return process_request(stream, false, closed, nullptr);
            };
            // Each call waits up to 5 s for data and serves one request; the loop keeps the
            // connection open for the next until a call fails.
            while (httplib::detail::process_client_socket(socket, 5, 0, 5, 0, serve))
                continue;
            return httplib::detail::close_socket(socket) == 0;
        }

        std::atomic<socket_t> connection = INVALID_SOCKET;
    } platform;
    platform.Post("/read", [](const auto&, auto&) {});
    platform.Post("/change", [&](const auto&, auto&) {
        // The change is counted before the connection is cut. The client therefore sees no reply
        // to a request that did take effect, and repeating it would make the count 2.
        ++changes;
        shutdown(platform.connection, SHUT_RDWR);
    });
    const std::string address = "http://127.0.0.1:" + std::to_string(platform.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { platform.listen_after_bind(); });

    // Opens the connection that the next request can reuse, the situation in which a client may be
    // tempted to send again.
    EXPECT_TRUE(Exchange({address + "/read", "{}"})->Succeeded());
    EXPECT_EQ(Exchange({address + "/change", "{}"})->Outcome(), HttpOutcome::NetworkFailure);
    // Makes listen_after_bind return; the listener thread is joined at the end of the scope and
    // would block without it.
    platform.stop();
    EXPECT_EQ(changes, 1);
}

TEST_F(Http, SpeaksHttpsOnlyWithATrustedCertificateForThatHost)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs itself, so no known authority vouches
    // for this certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago, so that a small difference in time does not matter, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    const Base::TemporaryFolder folder;
    std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file((folder / "trusted.pem").c_str(), "w"), BIO_free);
    ASSERT_TRUE(PEM_write_bio_X509(pem.get(), certificate.get()));
    // Closes the file, which writes out buffered data before the client reads it.
    pem.reset();

    httplib::SSLServer https(certificate.get(), key.get());
    https.Post("/", [](const auto& request, auto& response) { response.body = request.body; });
    const std::string port = std::to_string(https.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { https.listen_after_bind(); });
    const auto post = [&](const std::string& host) { return Exchange({"https://" + host + ':' + port, "secret"}); };

    // The order matters: this request comes before TrustOnly and must fail, the later one to the
    // same address must succeed. The request to localhost fails even then, because the certificate
    // names 127.0.0.1.
    const auto untrusted = post("127.0.0.1");
    client.TrustOnly(folder / "trusted.pem");
    const auto otherName = post("localhost");
    EXPECT_EQ(post("127.0.0.1")->Body(), "secret");
    https.stop();
    for (const auto& refused : {untrusted, otherName})
        EXPECT_NE(refused->Failure().find("certificate"), std::string::npos) << refused->Failure();
}

// Saving has to create the missing folder, and the text with a line break, quotes and a non-ASCII
// letter has to come back unchanged. A value set after Save does not reach the file.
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

// The JSON breaks off inside a string. Loading must not throw, and after the next Save the old
// bytes must still be found under the name with .damaged added.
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
