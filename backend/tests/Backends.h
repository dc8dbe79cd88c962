/*
 * Gives the tests complete back-ends in memory. A minimal platform supplies repeatable random
 * numbers and keeps saved data in a string, and a fixture builds the trainer and its facade on top
 * of it. The platform is passed on by reference, so it is constructed before them and destroyed
 * after them.
 */
#pragma once

#include "backend/ConfigDatabase.h"
#include "backend/TrainerBackend.h"
#include "framework/IBackend.h"
#include "framework/platform/IPlatform.h"
#include "framework/randoms/RandomProviders.h"
#include "framework/storage/DeviceRecord.h"
#include "framework/storage/ModusManager.h"

namespace Zel::Trainer::Backend
{

/// A device without a network, whose record lives in memory.
class IdlePlatform : public Kiv::Framework::IPlatform
{
public:
    explicit IdlePlatform(int seed) : _random(std::make_shared<Kiv::Framework::PseudoRandomProvider>(seed)) {}

    // Makes an attempt at network access fail with an exception instead of waiting for an answer.
    std::unique_ptr<Kiv::Framework::IHttpRequest> HttpRequest(const std::string&, std::string, const std::string&,
                                                              const Header&) override
    {
        throw std::logic_error("No request was expected");
    }
    std::shared_ptr<Kiv::Framework::IDovLogger> Logger() const override { return _logger; }
    std::shared_ptr<Kiv::Framework::IRandomProvider> RandomProvider() const override { return _random; }
    Base::TimedWait TestDelayObject() const override { return {}; }
    std::string UriToLmsGateway() const override { return {}; }
    std::string AppVersionCheckUri() const override { return {}; }
    std::string AppVersion() const override { return "1.0"; }

    void Deserialize(std::string_view text, std::string_view, const RecordReader& read) override
    {
        read(Base::Json::Parse(text));
    }
    std::string Serialize(const Base::Json& value, std::string_view) override { return value.Write(); }
    std::string Data() override { return _data; }
    // Replaces the earlier data and reports success, so Data returns exactly the last bytes set.
    bool SetData(std::string_view bytes) override
    {
        _data = bytes;
        return true;
    }
    void BackUpData() override {}
    Kiv::Framework::DeviceRecord& Record() override { return _record; }

private:
    std::shared_ptr<Kiv::Framework::IDovLogger> _logger = std::make_shared<Kiv::Framework::NullLogger>();
    std::shared_ptr<Kiv::Framework::IRandomProvider> _random;
    Kiv::Framework::DeviceRecord _record{{std::string(16, 'k'), std::string(16, 'v')}};
    std::string _data;
};

/// Both back-ends over some tables, as the game makes them.
struct Backends
{
    // The tables are taken by value, so a test can alter its own set without touching the
    // compiled-in content.
    explicit Backends(ConfigDatabaseBase tables = {}, int seed = 1, const Kiv::Framework::Modus& modus = {})
        : platform(seed),
          facade(TrainerBackend::Create(platform, modus, backend,
                                        {"secret", std::make_shared<ConfigDatabase>(std::move(tables))}))
    {
    }

    const TrainerBackend* operator->() const { return backend.get(); }

    // The order of these members matters. Create writes to backend while facade is being
    // initialised, so backend and platform must already exist by then; destruction runs in
    // reverse, with platform last.
    IdlePlatform platform;
    std::shared_ptr<TrainerBackend> backend;
    std::shared_ptr<Kiv::Framework::IBackend> facade;
};

} // namespace Zel::Trainer::Backend
