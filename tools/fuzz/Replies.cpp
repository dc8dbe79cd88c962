// The learning platform's replies, as the hub, account and version clients read them. The first byte picks the reply.

#include "app/login/LoginRules.h"
#include "framework/VersionChecker.h"
#include "framework/clients/AccountMessages.h"
#include "framework/clients/HubMessages.h"
#include "tools/fuzz/Fuzz.h"

namespace
{

using namespace Kiv::Framework;

// Parses the text and maps it onto a Reply, then writes that Reply back out, so one call exercises
// both directions. A Base::Error is the expected answer to malformed text and gives nullopt; an
// exception of another type passes through and ends the run as a crash.
template <typename Reply>
std::optional<Reply> Read(std::string_view text)
{
    try
    {
        auto reply = JsonForm<Reply>::Read(Base::Json::Parse(text));
        // What is read must also go out again, as the record keeps it.
        (void)JsonForm<Reply>::Write(reply).Write();
        return reply;
    }
    catch (const Base::Error&)
    {
        return std::nullopt;
    }
}

void CheckVersions(const VersionInfo& info)
{
    try
    {
        const VersionChecker checker("3.0.141.1893", info.Latest.value_or(""), info.SuggestFrom.value_or(""));
        (void)checker.CurrentLowerThanSuggest();
    }
    catch (const Base::Error&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is no reply to pick, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0)
        return 0;
    const std::string_view text = Fuzz::Bytes(data + 1, size - 1);
    // The remainder gives every byte value a case: 3 and 11 both pick the registration response.
    switch (data[0] % 8)
    {
    case 0: (void)Read<CoursesDataMessage>(text); break;
    case 1:
        if (const auto info = Read<VersionInfo>(text))
            CheckVersions(*info);
        break;
    case 2:
        // The pattern itself comes from the input while the password is fixed, so it is the
        // handling of unknown patterns that gets exercised.
        if (const auto reply = Read<DataForRegistrationMessage>(text))
            (void)App::MeetsPasswordRule("Winter-Coat 2024", reply->PasswordRegularExpression.value_or(""));
        break;
    case 3: (void)Read<RegistrationResponseMessage>(text); break;
    case 4: (void)Read<PasswordLostResponseMessage>(text); break;
    case 5:
        if (const auto reply = Read<PasswordRestrictionsMessage>(text))
            (void)App::MeetsPasswordRule("Winter-Coat 2024", reply->PasswordRegularExpression.value_or(""));
        break;
    case 6: (void)Read<NewPasswordResponseMessage>(text); break;
    case 7:
        (void)Read<PrefsDto>(text);
        (void)Read<WritePrefsResponseDto>(text);
        break;
    }
    return 0;
}
