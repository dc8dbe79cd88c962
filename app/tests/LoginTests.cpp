/*
 * Works the login screens by typing, clicking and reading texts, against a server object that can
 * be told to fail, stall or recover, and checks the scene, message and session that follow. The
 * panel and the terminal each have a fixture, and the one for sign-on through a browser portal
 * extends the terminal's. Build settings are written before a start, while anything that acts on
 * the running world, such as Trust, comes after it. The password rule, the token cipher and the
 * registration form are tested on their own, without a game.
 */
#include "app/login/LoginRules.h"
#include "app/login/LoginTerminal.h"
#include "app/login/ModusSwitcher.h"
#include "app/login/RegisterData.h"
#include "app/signon/StringCipher.h"
#include "app/tests/Portal.h"
#include "app/tests/ShellFixture.h"
#include "engine/net/HttpClient.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/account/AccountDtosFrontend.h"

namespace App
{
namespace
{

using Engine::Key;
using StandIn::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
namespace StringCipher = Kiv::SamlPoc::StringCipher;

constexpr const char* kIncorrect = "E-mail or password incorrect.";
// The name and password in this result are those of ann's account, so the login that follows it
// can succeed.
constexpr const char* kAnnSignedOn = R"({"ErrorMessage":null,"OrvUserId":7,"OrvUsername":"ann","Password":"secret"})";

class LoginPanel : public ShellFixture
{
protected:
    // The password typed here is the right one. It is the account's status that demands the
    // change.
    void ReachTheNewPasswordPage()
    {
        SetStatus("ann", "forceChangePassword");
        StartAtThePanel();
        TypeLogin("ann", "secret");
        ASSERT_TRUE(AwaitText("Login/description", "You need to change your password."));
    }
    void TypeNewPassword(std::string password, std::string again)
    {
        Submit("Login/newPassword", std::move(password), std::move(again));
    }
    void PressTheHiddenArea(int times)
    {
        // No time is let pass between the presses, because the switch counts only those that
        // follow each other quickly.
        for (int press = 0; press < times; ++press)
            Click("Login/modusSwitcher");
    }
    // The mode goes to the widget as an index carried in a float. The user name is fixed, so only
    // the password decides whether the switch is accepted.
    void SwitchTo(int modus, std::string password)
    {
        World().Get<Engine::Ui>().Send({"RunMode/modus", Engine::WidgetAction::Choose, "", static_cast<float>(modus)});
        Submit("RunMode/username", "dev", std::move(password));
    }
};

TEST_F(LoginPanel, EachRefusalIsSaidInWordsAndTheNextTryCanSucceed)
{
    // Bob's password is right in this test, so his refusal can come only from this status.
    SetStatus("bob", "notActive");
    StartAtThePanel();
    TypeLogin("ann", "wrong");
    EXPECT_TRUE(AwaitText("Login/message", kIncorrect));
    TypeLogin("bob", "secret");
    EXPECT_TRUE(AwaitText("Login/message", "The account is not active."));

    // The panel cuts the blanks around both name and password. The terminal does so for the name
    // only.
    TypeLogin("  ann ", " secret  ");
    WaitForScene(*game, kLobbyScene);
}

TEST_F(LoginPanel, AKnownUserGetsInOfflineWithTheRightPasswordOnly)
{
    Start();
    // This login with the server in reach is what makes ann known. The later one has only what it
    // left behind.
    LogIn(*game, "ann", "secret");
    lms.Fail("", Fault::Drop());
    StartAtThePanel();
    TypeLogin("ann", "wrong");
    // Offline, a wrong password is not called incorrect. The trainee is asked to connect instead.
    EXPECT_TRUE(AwaitText("Login/message", "Please connect to the internet to log in."));
    TypeLogin("ann", "secret");
    // The same account reaches the lobby when the server answers, but the tutorial when it does
    // not.
    WaitForScene(*game, kTutorialScene);
}

TEST_F(LoginPanel, EnterStartsNoSecondLogin)
{
    // The stall holds the first login open, so that the key and the click below fall in the middle
    // of it.
    lms.Fail("ReadState", Fault::Stall());
    StartAtThePanel();
    TypeLogin("ann", "secret");
    EXPECT_EQ(TextOf("Login/message"), "Logging in. Please wait…");
    Press(Key::Return);
    Click("Login/confirm");
    lms.Heal();
    // Keeps pressing after the answer is let through, to cover the time until the panel is gone.
    for (int press = 0; press < 10; ++press)
        Press(Key::Return);
    WaitForScene(*game, kLobbyScene);
    // The lobby alone would not show a second login. The number of requests does.
    EXPECT_EQ(lms.Requests("ReadState").size(), 1u);
}

TEST_F(LoginPanel, AForcedChangeChecksTheNewPasswordAndTheSessionGoesOnWithIt)
{
    ReachTheNewPasswordPage();
    // Each row isolates one check. A lone blank counts as no password, "äöü" equals its repetition
    // so that only the rule can refuse it, and "Fresh" differs from "fresh" in case alone.
    const std::array<const char*, 3> tries[] = {{" ", "x", "Password is required"},
                                                {"fresh", "", "Confirm password is required"},
                                                {"äöü", "äöü", "The password is invalid."},
                                                {"fresh", "Fresh", "The entered passwords do not match."}};
    for (const auto& [password, again, message] : tries)
    {
        TypeNewPassword(password, again);
        EXPECT_THAT(TextOf("Login/message"), StartsWith(message));
    }
    // The blank at the end is cut before the comparison, so the two match and the server stores
    // "fresh" without it.
    TypeNewPassword("fresh ", "fresh");
    WaitForScene(*game, kLobbyScene);
    EXPECT_EQ(lms.GetAccount("ann").password, "fresh");

    // Stays empty until the callback has run, which tells a sync that is still going from one that
    // has a result. The old password no longer fits the account, so Ok shows that the session took
    // over the new one.
    std::optional<Kiv::Framework::NetworkResult> synced;
    World().Routines().Start(Globals().Navigator->SyncData([&](auto result, auto) { synced = result; }));
    ASSERT_TRUE(Await([&] { return synced.has_value(); }));
    EXPECT_EQ(synced, Kiv::Framework::NetworkResult::Ok);
}

TEST_F(LoginPanel, AFailedChangeStaysReadableAndThenLetsTheTraineeIn)
{
    ReachTheNewPasswordPage();
    // Only the saving of the password fails. The login itself has been accepted, so the trainee is
    // let in after the message.
    lms.Fail("UpdatePassword", Fault::Status(500));
    TypeNewPassword("fresh", "fresh");
    ASSERT_TRUE(AwaitText("Login/message", "Something went wrong with saving details."));
    // The message has to stand long enough to be read, so it must still be there 2.8 seconds
    // later, before the lobby replaces it.
    World().StepFor(2.8);
    EXPECT_THAT(TextOf("Login/message"), StartsWith("Something went wrong"));
    WaitForScene(*game, kLobbyScene);
}

TEST_F(LoginPanel, ARefusedRuleKeepsTheLoginPageAndTheNextUserGetsNoneOfTheFirstOnesPreferences)
{
    SetStatus("ann", "forceChangePassword");
    // The reply is well formed but says that the request did not succeed, which is a different
    // path from a broken connection.
    lms.Fail("GetPasswordRestrictions", Fault::Reply(R"({"IsSucceeded": false})"));
    StartAtThePanel();
    TypeLogin("ann", "secret");
    EXPECT_TRUE(AwaitText("Login/message", "Something went wrong with retrieving details."));
    // Gives anything still under way for ann time to show its effect before bob logs in.
    World().StepFor(1);

    TypeLogin("bob", "secret");
    // Bob has not completed the tutorial. With ann's preferences left over he would land in the
    // lobby.
    WaitForScene(*game, kTutorialScene);
}

TEST_F(LoginPanel, SixQuickPressesOpenTheRunModeDialogWhoseSwitchGovernsTheNextLogin)
{
    // A default other than Production, so that the name at the end can come only from the switch.
    build.DefaultModus = "Standalone";
    build.DeveloperUsername = build.DeveloperPassword = "dev";
    StartAtThePanel();
    // Five presses, a pause and five more are ten presses without six in quick succession, so the
    // dialog has to stay closed. The single press after them is the sixth of the second run and
    // opens it.
    PressTheHiddenArea(5);
    World().StepFor(0.4);
    PressTheHiddenArea(5);
    EXPECT_FALSE(Shows("RunMode/modus"));
    PressTheHiddenArea(1);

    SwitchTo(2, "wrong");
    EXPECT_EQ(TextOf("RunMode/error"), "User-name or password is incorrect.");
    SwitchTo(2, "dev");
    World().StepFor(0.1);
    EXPECT_FALSE(Shows("RunMode/modus"));
    EXPECT_EQ(TextOf("Login/version"), "3.0.141.1893");
    EXPECT_EQ(TextOf("Login/message"), "") << "the dialog's Enter is not the panel's";

    TypeLogin("ann", "secret");
    WaitForScene(*game, kLobbyScene);
    // The build's default is still Standalone, so the chosen mode has to outlast the return to the
    // panel.
    StartAtThePanel();
    EXPECT_EQ(Globals().ModusManager->ActiveModusName(), "Production");
}

TEST_F(LoginPanel, TheTestLoginNeedsTheDevelopersSettingsAndThenLogsTheTestAccountInForDevelopment)
{
    // The test account is set in both rounds, which leaves the developer's settings as the only
    // difference. Without them the call changes neither the mode nor the session.
    build.TestAccount = build.TestPassword = "demo";
    for (const std::string developer : {"", "dev"})
    {
        build.DeveloperUsername = build.DeveloperPassword = developer;
        StartAtThePanel();
        // Fetched in each round, since every start brings a new world with its own switcher.
        ModusSwitcher& switcher = *ModusSwitcher::Instance(World());
        ASSERT_TRUE(Await([&] { return switcher.IsReady(); }));

        switcher.AutoLoginTestUser();
        World().StepFor(1);
        EXPECT_EQ(Globals().ModusManager->ActiveModusName(), developer.empty() ? "Production" : "Development");
        EXPECT_EQ(Globals().UserSession() != nullptr, !developer.empty()) << "developer: " << developer;
    }
    EXPECT_EQ(Globals().UserSession()->User(), "demo");
}

TEST_F(LoginPanel, TheConsoleAndTheTutorialChordAreForDevelopmentOnly)
{
    for (const std::string modus : {"Production", "Development"})
    {
        build.BundleVersion = build.DefaultModus = modus;
        StartAtThePanel();
        Press(Key::BackQuote);
        EXPECT_EQ(Shows("DeveloperWindow/window"), modus == "Development");
        // The three keys go down without a step between them, so the game sees them together as a
        // chord.
        for (const Key key : {Key::Control, Key::Shift, Key::T})
            World().Get<Engine::Input>().Press(key);
        World().StepFor(0.1);
        EXPECT_EQ(Globals().Navigator->IsTutorialRunning, modus == "Development");
    }
}

TEST(PasswordRule, IsSearchedForInThePerlDialect)
{
    // Each row holds a rule, a password and whether it is accepted. The rule is searched for, so
    // \d is content with "a1b" while ^\d+$ is not. Length counts characters and not bytes: "äöü"
    // has three and fails .{4,}. A doubled character is found by back reference, as the bb in
    // "abba". Neither ^ nor the dot gets past a line break.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "x", true},
        {"\\d", "a1b", true},
        {"^\\d+$", "a1b", false},
        {"^.{4,}$", "äöü", false},
        {"^.{2,}$", "x", false},
        {"^(?=.*[A-Z]).{3,}$", "abc", false},
        {"^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}$", "Winter-Coat 2024", true},
        {"^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}$", "winter-coat 2024", false},
        {"^(?!.*(.)\\1)", "abab", true},
        {"^(?!.*(.)\\1)", "abba", false},
        {"\\A.{4,}\\z", "abcd", true},
        {"\\A.{4,}\\z", "abc", false},
        {"\\A\\w+\\Z", "abcd", true},
        {"\\A\\w+\\Z", "ab cd", false},
        {"^\\\\A$", "x", false},
        {"^b", "a\nb", false},
        {"^a.b$", "a\nb", false},
        {"(?i)^secret$", "SeCrEt", true},
        {"^(?<first>\\w)\\w*\\k<first>$", "abca", true},
        {"^(?<first>\\w)\\w*\\k<first>$", "abcd", false},
        {"^(?:[a-z]|\\d){6,}$", "abc123", true},
        {"^(?:[a-z]|\\d){6,}$", "abc-123", false},
        {"^(?:(?<word>[a-z]+)|\\d)+$", "ab12cd", true},
        {"^((((a|)|)|)|)*!$", "aaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {"^a*?b+?\\**[*+]?$", "aab*+", true},
        {"^a*?b+?\\**[*+]?$", "aab+*", false},
        {"^(?=.*[A-Z])(?=(.)*\\d)(x|y)(ab){2}$", "Qxabab", false}};
    // The function takes the password first, the reverse of the order in the table.
    for (const auto& [rule, password, accepted] : cases)
        EXPECT_EQ(MeetsPasswordRule(password, rule), accepted) << rule << " against " << password;
}

// A rule that cannot be read, or would take too long to judge, counts as met, so that the trainee
// is not locked out here and the platform decides.
TEST(PasswordRule, IsLeftToThePlatformWhenItCannotBeApplied)
{
    const std::string forty(40, 'a');
    // Where a rule can be read, it does not match its password, so true can come only from giving
    // up. For example, ^(a+)+$ can divide forty a's into groups in 2^39 ways, and the b at the end
    // spoils each of them.
    const std::tuple<std::string, std::string> cases[] = {
        {"([", "x"}, // unreadable here
        {"(a)\\77777777777", "a"},
        {"^.*************!$", "Winter-Coat 2024"},
        {"^\\p{Lu}", "abc"},
        {"^(a+)+$", forty + "b"}, // exponentially many ways to fail
        {"(a|aa)+$", forty + "b"},
        {"(a*)*b", forty},
        {"(x+x+)+y", std::string(40, 'x')},
        {"^(a+)+!$", forty},
        {"^(?#" + std::string(300, ' ') + ")b", "a"}, // too long to judge quickly
        {"^b", std::string(1'000'000, 'a')}};
    // The message is cut to 20 characters, as one of the rules is more than 300 long.
    for (const auto& [rule, password] : cases)
        EXPECT_TRUE(MeetsPasswordRule(password, rule)) << rule.substr(0, 20);
}

/// The trainee stands at the terminal in the alley, and nobody is logged in.
class Terminal : public ShellFixture
{
protected:
    void Arrive()
    {
        StartAtThePanel();
        Globals().Navigator->LoadLobby();
        StepUp();
    }
    // Looks the terminal up and listens to it afresh, so it can be called again after the lobby
    // was reloaded. It returns once the cancel button can be used, which the tests rely on before
    // they click.
    void StepUp()
    {
        WaitForScene(*game, kLobbyScene);
        auto& terminal = *World().Find<LoginTerminal>();
        terminal.Listen(terminal.OnPass, [this] { ++passes; });
        terminal.GetEntity().Get<ObjectInteraction::ISelectable>().OnSelected();
        ASSERT_TRUE(Await([&] { return Find("Terminal/cancel")->IsUsable(); }));
    }
    // Checks the question before typing, so an answer cannot slip into the wrong prompt unnoticed.
    void Answer(const char* question, std::string answer)
    {
        EXPECT_EQ(TextOf("Terminal/message"), question);
        EXPECT_TRUE(Globals().IsUserTyping);
        Type(std::move(answer));
        Press(Key::Return);
    }
    void TypeAtTheTerminal(std::string user, std::string password)
    {
        Answer("Username:", std::move(user));
        // Looked at between the two answers, when the password is asked for but not yet typed.
        EXPECT_TRUE(Find("Terminal/input")->Data().masked);
        Answer("Password:", std::move(password));
    }

    int passes = 0;
};

TEST_F(Terminal, AsksAgainAfterARefusalAndLetsGoAfterALogin)
{
    Arrive();
    Click("Terminal/login");
    TypeAtTheTerminal("ann", " secret");
    ASSERT_TRUE(AwaitText("Terminal/message", kIncorrect)) << "the terminal does not trim a password";
    EXPECT_EQ(passes, 0);

    // After a refusal Enter starts the questions again from the user name.
    Press(Key::Return);
    TypeAtTheTerminal(" ann ", "secret");
    EXPECT_TRUE(AwaitText("Terminal/message", "Welcome to Kestrow Outdoor, come in!"));
    // The one successful login raises OnPass twice, so a listener has to bear being called again.
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(Shows("Terminal/cancel") || Globals().IsUserTyping);
}

TEST_F(Terminal, CancellingEndsThePromptAndEvenARunningLogin)
{
    Arrive();
    Click("Terminal/login");
    Answer("Username:", "ann");
    Click("Terminal/cancel");
    EXPECT_EQ(TextOf("Terminal/message"), "Welcome to Kestrow Outdoor, click here!");
    EXPECT_FALSE(Shows("Terminal/input") || Globals().IsUserTyping);

    // Cancelling let go of the terminal, so it has to be focused again before the second attempt.
    World().Find<LoginTerminal>()->FocusTerminal();
    lms.Fail("ReadState", Fault::Stall());
    Click("Terminal/login");
    TypeAtTheTerminal("ann", "secret");
    Click("Terminal/cancel");
    // The server answers only after the cancelling. The second that follows gives this late answer
    // its chance to log ann in all the same.
    lms.Heal();
    World().StepFor(1);
    EXPECT_FALSE(Globals().Navigator->IsValid());
}

TEST_F(Terminal, AForcedChangeLeadsToThePanel)
{
    SetStatus("ann", "forceChangePassword");
    Arrive();
    Click("Terminal/login");
    TypeAtTheTerminal("ann", "secret");
    WaitForScene(*game, kLoginLoaderScene);
    EXPECT_TRUE(Shows("Login/username"));
    // A login that ends in a forced change is no pass, so the listener must not have been called.
    EXPECT_EQ(passes, 0);
}

TEST_F(Terminal, LoggingOutReloadsTheLobbyForTheNextUser)
{
    Start();
    LogIn(*game, "ann", "secret");
    Globals().Navigator->LoadLobby();
    StepUp();
    Click("Terminal/logout");
    // The logout reloads the lobby, and the terminal used before it went with the old scene.
    StepUp();
    Click("Terminal/login");
    TypeAtTheTerminal("bob", "secret");

    const auto& preferences = *StageFramework::AccountDtosFrontend::Instance(World());
    // Before the preferences are loaded the value says nothing about bob. Once they are, true
    // would mean that ann's had stayed behind.
    ASSERT_TRUE(Await([&] { return preferences.IsLoaded(); }));
    EXPECT_FALSE(preferences.GetBool(StageFramework::StaticDtos::TutorialLevelCompleted));
}

class SignOn : public Terminal
{
protected:
    // Members are built before this body runs, so the portal already has its host. The settings
    // have to stand before a test starts the game.
    SignOn()
    {
        build.PortalApiHost = portal.Host();
        build.SignOnPassPhrase = "shared";
    }
    // Belongs to the client of the running world, so it has to follow the start. Until then the
    // portal's certificate is refused.
    void Trust() { World().Get<Engine::HttpClient>().TrustOnly(portal.CertificateFile()); }
    // Waits for the page in the browser and for the session key at the portal, because neither
    // proves the other.
    void AwaitPages(std::size_t count)
    {
        ASSERT_TRUE(Await([&] { return pages.size() == count && portal.SessionKeys().size() == count; }));
    }

    Portal portal;
};

TEST_F(SignOn, TheBrowserGetsATokenAndTheLastResultLogsIn)
{
    StartAtThePanel();
    Trust();
    Click("Login/activate");
    AwaitPages(1);
    Click("Login/loginExternal");
    AwaitPages(2);

    // The second string is built from the first, which works because declarators are initialized
    // from left to right.
    const std::string base = "https://" + portal.Host() + "/portal/", start = base + "authentication/start?token=";
    EXPECT_THAT(pages, ElementsAre(StartsWith(base + "activation/start?token="), StartsWith(start)));
    const std::string key = portal.SessionKeys().back(), token = pages.back().substr(start.size());
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // These three characters have a meaning of their own in a query, so the token must arrive
    // escaped and is unescaped before it is decrypted.
    EXPECT_EQ(token.find_first_of("+/="), std::string::npos);
    // The token carries the key that the portal was told, which ties the page in the browser to
    // the waiting game.
    EXPECT_EQ(StringCipher::Decrypt(Portal::Unescape(token), "shared"), "token=" + key + "&userId=");

    portal.Finish(kAnnSignedOn);
    WaitForScene(*game, kLobbyScene);
    EXPECT_EQ(lms.Requests("ReadState").size(), 1u);
}

TEST_F(SignOn, WhateverGoesWrongEndsInTheInvalidLoginMessage)
{
    StartAtThePanel();
    const auto expectRefusal = [&] {
        Click("Login/loginExternal");
        EXPECT_TRUE(AwaitText("Login/message", kIncorrect));
        // The proxy has to be free again after each failure, or the next round would find it
        // occupied.
        EXPECT_FALSE(AuthProxyFactory::GetAuthProxy(World()).IsBusy());
    };
    expectRefusal(); // Nobody vouches for the certificate.
    Trust();
    // With the certificate accepted, only the address is left to be wrong: another scheme, a local
    // file, text that is no host, or nothing at all. None of them may open a page, neither for the
    // login nor for the lost password.
    for (const char* address : {"http://portal.example", "file:///bin/sh", "https://a; rm -rf", "https://", ""})
    {
        portal.SetAddress(address);
        Click("Login/lostPassword");
        expectRefusal();
    }
    EXPECT_THAT(pages, IsEmpty());

    portal.SetAddress("https://" + portal.Host());
    // Something that is not JSON, JSON that is not an object, and a result that has a name and
    // password but also an error. The error has to win.
    for (const char* reply : {"<html>", "[]", R"({"ErrorMessage":"No","OrvUsername":"ann","Password":"secret"})"})
    {
        portal.Finish(reply);
        expectRefusal();
    }
    // Every refusal came before the login server was asked anything.
    EXPECT_THAT(lms.Requests(), IsEmpty());
}

TEST_F(SignOn, AResultThatComesAfterThePanelIsGoneIsDropped)
{
    StartAtThePanel();
    Trust();
    Click("Login/loginExternal");
    AwaitPages(1);
    TypeLogin("bob", "secret");
    WaitForScene(*game, kTutorialScene);
    portal.Finish(kAnnSignedOn);
    // Makes sure that ann's result did arrive. Otherwise the test would also pass when it was
    // merely late.
    ASSERT_TRUE(Await([&] { return AuthProxyFactory::GetAuthProxy(World()).HasSucceeded(); }));
    World().StepFor(2);
    EXPECT_EQ(Globals().UserSession()->User(), "bob");
}

TEST_F(SignOn, TheTerminalCancelsItOrLogsInWithIt)
{
    Arrive();
    Trust();
    Click("Terminal/loginExternal");
    AwaitPages(1);
    Click("Terminal/cancel");
    // The result comes after the cancelling and must not log anybody in.
    portal.Finish(kAnnSignedOn);
    World().StepFor(2);
    EXPECT_FALSE(Globals().Navigator->IsValid());

    World().Find<LoginTerminal>()->FocusTerminal();
    Click("Terminal/lostPassword");
    ASSERT_TRUE(AwaitText("Terminal/message", "Welcome! Please log in"));
    EXPECT_THAT(pages.back(), testing::EndsWith("/portal/account/forgotpassword?external=true"));
    // No new result is set for this click. The one from above still stands at the portal, so
    // registering ends in a login.
    Click("Terminal/register");
    EXPECT_TRUE(AwaitText("Terminal/message", "come in!"));
}

// Uses a fixed token, because encrypting and decrypting here would still agree with each other if
// both changed their format.
TEST(TokenCipher, ReadsATokenThatAnotherImplementationMade)
{
    constexpr const char* kToken =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P7"
        "dXZ985RT5iPe9luxNfCoo2LxOAxnvnlmZFte4ze6JS/zkua3VZEKf27ebPxv8Azy3pBbU1N0I0qm1Yg8KWkF0=";
    EXPECT_EQ(StringCipher::Decrypt(kToken, ""), "token=0f8fad5b-d9cb-469f-a165-70867728950e&userId=");
    // A wrong pass phrase and a text that is no token give an empty result.
    EXPECT_FALSE(StringCipher::Decrypt(kToken, "other"));
    EXPECT_FALSE(StringCipher::Decrypt("AAAA", ""));
    // The same text is encrypted differently each time, so tokens cannot be compared without
    // decrypting them.
    EXPECT_NE(StringCipher::Encrypt("same", ""), StringCipher::Encrypt("same", ""));
}

TEST(Registration, TakesOnlyRealAddressesAndKnownGroups)
{
    RegisterData form;
    // The order matters: the last address accepted stays in the form, and the request below is
    // made from it, without its blanks.
    for (const char* email : {"a@b.nl", "A.b+c@x-y.example.com", R"("a b"@c.org)", "a@[10.0.0.1]", " ann@shop.nl "})
        EXPECT_TRUE(form.SetEmail(email)) << email;
    // None of these may replace the address accepted before, as the user name in the request
    // shows.
    for (const char* email : {"", "a@b", "a..b@c.nl", ".a@c.nl", "a+@c.nl", "a@-c.nl", "a@c.n", "a b@c.nl"})
        EXPECT_FALSE(form.SetEmail(email)) << email;
    // The blanks are cut before the comparison, so the first pair matches as "pw". The second
    // differs in case, is refused and leaves "pw" in place.
    EXPECT_TRUE(form.SetPassword(" pw", "pw ") && !form.SetPassword("a", "A"));

    // Two groups are called "Late". The request has to take the first of them, which is number 5.
    const Kiv::Framework::DataForRegistrationMessage data{.Groups = {{{4, "Early"}, {5, "Late"}, {6, "Late"}}}};
    form.Group = "Late";
    const auto request = form.GetStudentRequest(data);
    EXPECT_EQ(std::tuple(*request.Username, *request.Password, request.GroupId, request.RoleId),
              std::tuple("ann@shop.nl", "pw", 5, 1));
    // An unknown group ends in an error, not in a request without a group.
    form.Group = "Night";
    EXPECT_THAT([&] { static_cast<void>(form.GetStudentRequest(data)); },
                testing::ThrowsMessage<Base::Error>("No items found. RegisterData.GetStudentRequest"));
}

} // namespace
} // namespace App
