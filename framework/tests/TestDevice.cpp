#include "framework/tests/TestDevice.h"

#include "base/Encoding.h"
#include "framework/clients/RuqHubClient.h"
#include "framework/clients/RuqTestClient.h"
#include "framework/randoms/RandomProviders.h"

namespace Kiv::Framework
{
namespace
{

struct TestRequest : IHttpRequest
{
    std::int64_t StatusCode() const override { return transfer ? transfer->Status() : kNotSent; }
    std::optional<std::string> Response() const override
    {
        return transfer && transfer->Succeeded() ? std::optional(transfer->Body()) : std::nullopt;
    }
    Base::Routine Send() override
    {
        if (!client)
            return {};
        transfer = client->Start(spec);
        return Engine::Completion(transfer);
    }

    Engine::HttpClient* client = nullptr;
    Engine::HttpRequestSpec spec;
    std::shared_ptr<Engine::HttpTransfer> transfer;
};

std::shared_ptr<const ILessonInfo> FindEntry(const MenuItems& items, std::string_view lesson)
{
    for (const auto& item : items.Items)
    {
        const auto* topic = dynamic_cast<const MenuTopic*>(item.get());
        auto entry = topic ? FindEntry(topic->Items, lesson) : std::dynamic_pointer_cast<const ILessonInfo>(item);
        if (entry && entry->LessonId == lesson)
            return entry;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<IHttpRequest> TestPlatform::HttpRequest(const std::string& uri, std::string data,
                                                        const std::string& contentType, const Header& requestHeader)
{
    auto request = std::make_unique<TestRequest>();
    request->client = demo ? nullptr : &_http;
    request->spec = {uri, data.empty() ? " " : data, {{"Content-Type", contentType}, requestHeader}};
    return request;
}

std::shared_ptr<IRandomProvider> TestPlatform::RandomProvider() const
{
    return std::make_shared<Framework::RandomProvider>();
}

void TestPlatform::Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read)
{
    try
    {
        read(Base::Json::Parse(text));
    }
    catch (const Base::JsonError& error)
    {
        _log->LogError(std::string(error.what()).append(typeName), "");
    }
}

std::string TestPlatform::Data()
{
    return Base::FromBase64(preferences.GetString("storage")).value();
}

bool TestPlatform::SetData(std::string_view bytes)
{
    preferences.SetString("storage", Base::ToBase64(bytes));
    return preferences.Save();
}

TestDevice::TestDevice(std::string gateway) : _gateway(std::move(gateway))
{
    Restart();
}

void TestDevice::Restart()
{
    backend.reset();
    LogService::Init(log);
    platform = std::make_unique<TestPlatform>(file, log);
    platform->gateway = _gateway;
    NewBackend();
}

void TestDevice::NewBackend()
{
    std::unique_ptr<IRuqHubClient> client = std::make_unique<RuqHubClient>(*platform);
    if (_gateway.empty())
        client = std::make_unique<RuqTestClient>(*platform, std::vector<std::string>{"extra", "shop"}, "test");
    trainer = std::make_shared<TestTrainer>(*platform, std::move(client));
    backend = std::make_shared<Backend>(trainer, *platform, false);
}

LoginResult TestDevice::Login(const std::string& user, const std::string& password, bool remember) const
{
    std::vector<LoginResult> reports;
    Base::RunToEnd(backend->Login(user, password, remember, [&](LoginResult result) { reports.push_back(result); }));
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
}

NetworkResult TestDevice::Sync() const
{
    std::vector<NetworkResult> reports;
    Base::RunToEnd(Session().Sync([&](NetworkResult result, AuthenticationType) { reports.push_back(result); }));
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
}

IBackendSession& TestDevice::Session() const
{
    if (!backend->Session())
        throw Base::UsageError("Nobody is logged in.");
    return *backend->Session()->Wex;
}

std::shared_ptr<const ILessonInfo> TestDevice::Entry(std::string_view lesson) const
{
    for (const MenuCourse& course : Session().BuildMenu())
        if (auto entry = FindEntry(course.Items, lesson))
            return entry;
    throw Base::MissingItemError("The menu has no such lesson.");
}

void TestDevice::Play(std::string_view lesson, Base::Decimal score) const
{
    const auto runner = Session().StartLesson(Entry(lesson).get());
    runner->SetScores({{"Contact", score}, {"Address", score}});
    runner->SetGuestFeedback({{"Amber", score, "Nice…", FeedbackType::Top}});
    runner->SetCoachFeedback({{"coach", 1, "Smile", FeedbackType::Tip}});
    runner->ManualFinish();
}

std::string TestDevice::SavedText() const
{
    return kTestCrypt.Decrypt(TestPlatform(file, log).Data()).value_or("");
}

void TestDevice::SaveText(std::string_view text)
{
    EXPECT_TRUE(platform->SetData(kTestCrypt.Encrypt(text)));
    Restart();
}

} // namespace Kiv::Framework
