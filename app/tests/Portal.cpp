/*
 * Runs an HTTPS server on its own thread, answering one route with a JSON address and holding
 * requests to a second until a reply is set. Test threads and request handlers share the address,
 * reply and session keys under one mutex. The constructor registers both routes before it starts
 * the thread, and the destructor releases held requests before it joins.
 */
#include "app/tests/Portal.h"

#include "base/Files.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <optional>

namespace App
{
namespace
{

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

Certificate SelfSigned(EVP_PKEY* key, const std::string& file)
{
    Certificate certificate(X509_new(), X509_free);
    // The certificate is valid from a minute before now to an hour after, so a small clock
    // difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    // The signature covers the fields set above, so signing comes after them.
    X509_sign(certificate.get(), key, EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> pem(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    return certificate;
}

} // namespace

struct Portal::Server
{
    // Members are built in this order: the certificate needs the key and a folder for its PEM
    // file, and the server needs both.
    Base::TemporaryFolder folder;
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = SelfSigned(key.get(), folder / "portal.pem");
    httplib::SSLServer https{certificate.get(), key.get()};
    int port = https.bind_to_any_port("127.0.0.1");
    std::thread thread;

    std::mutex mutex;
    std::condition_variable finished;
    std::string address;
    std::optional<std::string> reply;
    std::vector<std::string> sessionKeys;
};

Portal::Portal() : _server(std::make_unique<Server>())
{
    Server& server = *_server;
    server.address = "https://" + Host() + "/portal";
    server.https.set_keep_alive_max_count(1);
    server.https.Get("/api/v1/app/portaluri/kivenus", [&server](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(server.mutex);
        response.set_content('"' + server.address + '"', "application/json");
    });
    server.https.Get("/authentication/result", [&server](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(server.mutex);
        server.sessionKeys.push_back(request.get_header_value("X-Custom-Authentication-Session"));
        // Waiting releases the mutex, so Finish can get in. The session key is stored before the
        // wait and can be read while the request is held.
        server.finished.wait(lock, [&server] { return server.reply.has_value(); });
        response.set_content(*server.reply, "application/json");
    });
    server.thread = std::thread([&server] { server.https.listen_after_bind(); });
    while (!server.https.is_running())
        std::this_thread::yield();
}

Portal::~Portal()
{
    // A handler still waiting for a reply would keep the join below from returning.
    Finish("");
    _server->https.stop();
    _server->thread.join();
}

std::string Portal::Host() const
{
    // The name matches the certificate's CN, though the socket is bound to 127.0.0.1.
    return "localhost:" + std::to_string(_server->port);
}

std::string Portal::CertificateFile() const
{
    return _server->folder / "portal.pem";
}

void Portal::SetAddress(std::string address)
{
    const std::lock_guard lock(_server->mutex);
    _server->address = std::move(address);
}

void Portal::Finish(std::string reply)
{
    const std::lock_guard lock(_server->mutex);
    _server->reply = std::move(reply);
    _server->finished.notify_all();
}

std::vector<std::string> Portal::SessionKeys() const
{
    const std::lock_guard lock(_server->mutex);
    return _server->sessionKeys;
}

std::string Portal::Unescape(const std::string& text)
{
    std::string plain;
    // An escape takes three characters, so "a%2Fb" becomes "a/b". A plus sign stays as it is.
    for (std::size_t at = 0; at < text.size(); at += text[at] == '%' ? 3 : 1)
        plain += text[at] == '%' ? static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)) : text[at];
    return plain;
}

} // namespace App
