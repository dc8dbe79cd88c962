/*
 * Tests decimals, JSON, encodings, camel case, dates and file writing, many of them through tables
 * of input and expected text. Decimal results are often compared as text, because values that are
 * equal can still differ in their trailing zeros. The file tests work in a temporary folder, and
 * one of them lowers the file size limit of the whole process for a moment to make a write fail.
 */
#include "base/DateTime.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace Base
{
namespace
{

constexpr const char* kLargest = "79228162514264337593543950335";

// Any operation other than the three named divides.
Decimal Apply(Decimal a, char operation, Decimal b)
{
    switch (operation)
    {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}

TEST(Decimal, IsExactAndRoundsWhatDoesNotFitToEven)
{
    // The expected texts fix the number of places as well as the value. A sum keeps the longer
    // scale and a product adds the two. A quotient starts from their difference, so 1.6000 / 2.00
    // has two places, and grows only when it must, as in 0.625. Ties go to the even digit: with 28
    // places, half of a final 5 is 2.5 and gives 2, while half of a final 7 is 3.5 and gives 4.
    const struct
    {
        const char* a;
        char operation;
        const char *b, *expected;
    } cases[] = {{"0.1", '+', "0.20", "0.30"},
                 {"0.5", '-', "0.75", "-0.25"},
                 {"-1.0", '+', "1", "0.0"},
                 {"0.50", '*', "-2.00", "-1.0000"},
                 {"2.5000", '/', "4.00", "0.625"},
                 {"1.6000", '/', "2.00", "0.80"},
                 {"100", '/', "0.01", "10000"},
                 {"2", '/', "3", "0.6666666666666666666666666667"},
                 {"100", '/', "3", "33.333333333333333333333333333"},
                 {"250", '/', "3", "83.33333333333333333333333333"},
                 {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
                 {"0.0000000000000000000000000007", '*', "0.5", "0.0000000000000000000000000004"},
                 {"0.0000000000000000000000000001", '/', "2", "0.0000000000000000000000000000"},
                 {"0.0000000000000000000000000001", '/', "1.999", "0.0000000000000000000000000001"},
                 {"10", '+', "0.6666666666666666666666666667", "10.666666666666666666666666667"},
                 {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
                 {kLargest, '+', "0.4", kLargest}};
    // The case that adds 0.05 drops two places at once. One place would round 33.55 to 33.6, whose
    // digits without the point are one above the largest value, so the sum becomes a whole number
    // ending in 34.
    for (const auto& c : cases)
        EXPECT_EQ(Apply(Decimal::Parse(c.a), c.operation, Decimal::Parse(c.b)).ToString(), c.expected)
            << c.a << c.operation << c.b;

    // The largest value is odd, so adding exactly one half rounds up to a number that does not
    // fit. Adding 0.4, as above, rounds down and does.
    EXPECT_THROW(Decimal::Parse(kLargest) + Decimal(5, 1), OverflowError);
    EXPECT_THROW(Decimal(1) / Decimal(0, 2), DivisionByZeroError);
}

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ(Decimal(50, 2), Decimal(5, 1));
    EXPECT_EQ(Decimal::Parse("-0.0"), 0);
    // This is -2 against -1.5. Comparing the digits -2 and -15 without their scales would give the
    // wrong order.
    EXPECT_LT(Decimal(-2), Decimal(-15, 1));
    EXPECT_LT(Decimal(-1), 0);
    // The scales are as far apart as they can be. Bringing the largest value to 28 places would
    // overflow it, so a comparison cannot simply rescale.
    EXPECT_GT(Decimal::Parse(kLargest), Decimal(1, 28));
}

TEST(Decimal, ParsesWithoutLosingDigits)
{
    // The last two cases differ only in what follows the 28th place. An exact half leaves the even
    // 8 alone, but a single 1 much further on makes it more than half and gives 9. No dropped
    // digit may be ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"0.50", "0.50"},
        {"-1.5E+3", "-1500"},
        {"25e-3", "0.025"},
        {"0e999999999999999999999", "0"},
        {"1e-400", "0.0000000000000000000000000000"},
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.1234567890123456789012345678500000000000000000001", "0.1234567890123456789012345679"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Decimal::Parse(text).ToString(), expected);
    // The last two are well formed but too large, the final one by just one.
    for (const char* text : {"", "-", ".", "1.2.3", "1e", "1,5", "1e29", "79228162514264337593543950336"})
        EXPECT_EQ(Decimal::TryParse(text), std::nullopt) << text;
}

TEST(Decimal, ConvertsToAndFromOtherNumbers)
{
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(2.0 / 3).ToString(), "0.666666666666667");
    EXPECT_EQ(Decimal(65, 2).ToFloat(), 0.65f);
    // `Round` takes ties to the even neighbour: 12.5 becomes 12 and -13.5 becomes -14. `ToInt`
    // alone cuts towards zero, so -1.9 gives -1.
    EXPECT_EQ(Decimal(125, 1).Round().ToInt(), 12);
    EXPECT_EQ(Decimal(-135, 1).Round().ToInt(), -14);
    EXPECT_EQ(Decimal(-19, 1).ToInt(), -1);
    EXPECT_THROW(static_cast<void>(Decimal(2147483648).ToInt()), OverflowError);
}

TEST(Json, KeepsOrderNullsAndDigits)
{
    const std::string text = R"({"z":0.50,"a":[null,true,-1e3,"é\n\u0000"],"m":{}})";
    // The byte order mark and the outer white space go. The rest must come back character for
    // character, including the spelling of 0.50 and -1e3.
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF " + text + "\n").Write(), text);
    EXPECT_EQ(Json::Array({Decimal(1), Decimal(50, 2), 1, 0.1f}).Write(), "[1.0,0.50,1,0.1]");

    const Json json = Json::Parse(R"({"Key":1,"KEY":2})");
    // An exact match wins over one that differs in case. `key` matches neither name exactly and
    // gets the later one.
    EXPECT_EQ(json.FindIgnoreCase("Key")->AsInt(), 1);
    EXPECT_EQ(json.FindIgnoreCase("key")->AsInt(), 2);
    EXPECT_TRUE(json["key"].IsNull());
}

TEST(Json, RejectsMalformedTextWithoutQuotingIt)
{
    // The explicit length keeps the zero byte and what follows it in the string. The last case is
    // balanced and wrong only in its depth, so nesting must end in a `JsonError` and not in a
    // stack overflow.
    const std::string cases[] = {"",
                                 R"({"a":"hunter2)",
                                 "hunter2",
                                 "{} hunter2",
                                 std::string("{}\0hunter2", 10),
                                 std::string(1'000'000, '['),
                                 std::string(5000, '[') + std::string(5000, ']')};
    for (const std::string& text : cases)
    {
        try
        {
            ADD_FAILURE() << "Accepted: " << Json::Parse(text).Write();
        }
        catch (const JsonError& error)
        {
            // The message may end up in a log, so it must not carry any of the input.
            EXPECT_EQ(std::string(error.what()).find("hunter"), std::string::npos);
        }
    }
    for (const char* text : {"1.5", "2147483648", "\"1\"", "null"})
        EXPECT_THROW(static_cast<void>(Json::Parse(text).AsInt()), JsonError) << text;
}

TEST(Encoding, MatchesTheStandards)
{
    // Covers two, one and no padding characters, both symbols of the alphabet, and zero bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFB\xFF\0\0", 4), "+/8AAA=="}};
    for (const auto& [bytes, text] : cases)
    {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In order: padding too short, padding too long, data after padding, a foreign character, and
    // the dash of the URL alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9!", "Zm9v----"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    EXPECT_EQ(ToUtf16("aé…😀"), u"aé…😀");
    EXPECT_EQ(ToUtf8(u"aé…😀"), "aé…😀");
    // The overlong C0 80 gives one replacement character, not two, and so does the sequence cut
    // off at the end.
    EXPECT_EQ(ToUtf16("\xC0\x80z\xE2\x80"), u"\uFFFDz\uFFFD");
}

TEST(Text, CamelCaseLowersTheLeadingCapitalsUpToTheNextWord)
{
    const std::pair<std::string_view, std::string_view> cases[] = {{"Ok", "ok"},
                                                                   {"AccessDenied", "accessDenied"},
                                                                   {"OKButton", "okButton"},
                                                                   {"OK", "ok"},
                                                                   {"A", "a"},
                                                                   {"ABc", "aBc"},
                                                                   {"ok", "ok"},
                                                                   {"", ""},
                                                                   {"Top2", "top2"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ToCamelCase(name), expected) << name;
}

TEST(DateTime, IsWrittenInItsOwnZone)
{
    // The first number is in microseconds since 1970 in UTC, the second is the offset in minutes.
    // 13:05 UTC is 14:05 at +60 and 09:35 at -210. The fraction loses its trailing zeros and
    // vanishes when it is zero.
    EXPECT_EQ((DateTime{1'709'989'500'250'000, 60}.ToIso8601()), "2024-03-09T14:05:00.25+01:00");
    EXPECT_EQ((DateTime{1'709'989'500'000'000, -210}.ToIso8601()), "2024-03-09T09:35:00-03:30");
}

TEST(Files, AWriteThatIsCutShortLeavesTheOldContent)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder / "file", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 10 bytes. The hard limit stays, because an ordinary process
    // could not raise it again.
    const rlimit fullDisk{10, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. When it is
    // ignored, the write returns an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = WriteFile(folder / "file", std::string(100, 'x'));
    // Restored before the expectations, so that nothing else the process writes meets the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(folder / "file"), "old");
    // Only the file itself may be left, with no draft beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, TheDraftsOfKilledWritesCanBeRemoved)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder / "file", "new"));
    // Only the two names made of this file's name, `.draft-` and six characters should go.
    for (const char* name :
         {"file.draft-a1B2c3", "file.draft-XyZ789", "file.backup", "file.draft-1", "other.draft-a1B2c3"})
        ASSERT_TRUE(WriteFile(folder / name, "old"));

    RemoveDrafts(folder / "file");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename());
    // Directories are listed in no particular order.
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"file", "file.backup", "file.draft-1", "other.draft-a1B2c3"}));
}

} // namespace
} // namespace Base
