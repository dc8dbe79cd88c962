#pragma once

#include <memory>
#include <string>
#include <vector>

namespace App
{

/// The platform owner's address API and sign-on portal in one HTTPS server on loopback, with a certificate of its own.
class Portal
{
public:
    Portal();
    ~Portal();

    [[nodiscard]] std::string Host() const;
    [[nodiscard]] std::string CertificateFile() const;
    /// What the API answers. At first that is this server's "/portal".
    void SetAddress(std::string address);
    /// Answers the result requests that are held, and all later ones.
    void Finish(std::string reply);
    /// Of the result requests so far.
    [[nodiscard]] std::vector<std::string> SessionKeys() const;

    [[nodiscard]] static std::string Unescape(const std::string& text);

private:
    struct Server;

    std::unique_ptr<Server> _server;
};

} // namespace App
