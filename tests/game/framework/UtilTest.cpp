/*
 * Checks number and time formatting, the queue to the main thread, quality selection, singletons
 * and localisation. The formatting tests compare tables of inputs with exact texts. The others
 * build a stage, set the device or the stored preferences first and only then add the manager
 * under test, because it picks its starting state from them.
 */
#include "game/framework/util/Util.h"
#include "engine/device/Device.h"
#include "game/framework/util/LocalizedManager.h"
#include "game/framework/util/QualityControl.h"
#include "game/framework/util/QualityManager.h"
#include "game/framework/util/RuntimeHelper.h"
#include "game/framework/util/Singleton.h"
#include "support/Testing.h"

#include <limits>
#include <thread>

namespace liftora {
namespace {

// Makes a new object on each call, so calling it twice for one type yields two rivals, as the
// singleton test needs.
template <class T>
T& AddManager()
{
    return Scenes::Create("Manager").Add<T>();
}

TEST(Util, ShortensAmounts)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The unit is chosen before rounding, so 999.96 gives "1000" and not "1K". Exact ties go to
    // the even digit: 0.25 gives 0.2 and 0.75 gives 0.8. Letter pairs start at 1e15 and step by a
    // thousand, which makes 1e90 the 26th pair, "az". Beyond that the number is still divided by
    // 1e90 but loses its suffix: 5e93 gives "5000". Large negative amounts are not shortened.
    const std::pair<double, const char*> cases[]{{0, "0"}, {-0.01, "0"}, {0.25, "0.2"}, {0.75, "0.8"}, {999.96, "1000"},
        {1000, "1K"}, {1500, "1.5K"}, {123456789, "123.5M"}, {2e12, "2T"}, {1e15, "1aa"}, {2e90, "2az"}, {5e93, "5000"},
        {-2500000, "-2500000"}, {1e300, "1E+210"}, {Infinity, "Infinity"}, {-Infinity, "-Infinity"}, {NAN, "NaN"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Util::Convert(amount, 1), text) << amount;
    EXPECT_EQ(Util::Convert(1234, 2), "1.23K");
    // Convert1 keeps three digits: one decimal below a hundred thousand, none at 123 thousand.
    EXPECT_EQ(Util::Convert1(99'940), "99.9K");
    EXPECT_EQ(Util::Convert1(123'456), "123K");
}

TEST(Util, WritesDurations)
{
    // 18429 seconds are 5 h, 7 min and 9 s: the short form drops the seconds, and the last form
    // counts 5 * 60 + 7 = 307 minutes. A unit of zero is left out but its space stays, as in "1h
    // ". The smallest int is 24855 days, 3 h, 14 min and 8 s below zero; the short form shows only
    // the minutes, and both clocks stop at zero.
    const std::tuple<int, const char*, const char*, const char*> cases[]{{0, "0s", "00:00:00", "00:00"},
        {60, "1m ", "00:01:00", "01:00"}, {3600, "1h ", "01:00:00", "60:00"}, {18429, "5h 7m", "05:07:09", "307:09"},
        {90000, "1d 1h", "01:01:00:00", "1500:00"}, {1123199, "12d 23h", "12:23:59:59", "18719:59"},
        {std::numeric_limits<int>::min(), "-14m ", "00:00:00", "00:00"}};
    for (const auto& [seconds, units, clock, minutes] : cases) {
        EXPECT_EQ(Util::ConvertTime(seconds), units);
        EXPECT_EQ(Util::ConvertTime1(seconds), clock);
        EXPECT_EQ(Util::ConvertTime2(seconds), minutes);
    }
    // Almost ten thousand years of seconds don't fit an int, so the result stops at the largest
    // one.
    EXPECT_EQ(Util::CalculateTime(DateTime(9999, 1, 1), DateTime()), std::numeric_limits<int>::max());
}

TEST(Util, ReadsStoredTimesAndCountsDown)
{
    const Driver stage = EmptyStage({.zoneOffset = TimeSpan::FromHours(2)});
    const auto in = [](double seconds) { return Clock::Now() + TimeSpan::FromSeconds(seconds); };
    // Whole days are dropped: 7507 seconds beyond the day are 2 h, 5 min and 7 s. The hour
    // disappears when it is zero, and a moment already reached gives an empty text.
    EXPECT_EQ(DateTimeConverter::ToCountDown(in(86400 + 7507)), "02:05:07");
    EXPECT_EQ(DateTimeConverter::ToCountDown(in(86400 + 600)), "10:00");
    EXPECT_EQ(DateTimeConverter::ToCountDown(in(0)), "");
    EXPECT_EQ(Util::Offline(in(-90).ToString()), 90);

    // Unreadable text, including invalid UTF-8 and a year too large for any integer, must end in
    // the fallback of each function and not in an exception.
    for (const char* text : {"", "soon", "99/99/9999", "\xff\xfe", "99999999999999999999/1/1"}) {
        EXPECT_EQ(DateTimeConverter::ToDateTime(text), DateTime(1999, 1, 1));
        EXPECT_EQ(ToDateTime(text, {}), DateTime());
        EXPECT_EQ(Util::Offline(text), 0);
    }
    // Read with the month first and as local time, so the two-hour zone turns 9:00 into 7:00. The
    // form ending in Z is already universal time and stays at 9:00.
    EXPECT_EQ(ToDateTime("03/02/2026 09:00:00", {}), DateTime(2026, 3, 2, 7));
    EXPECT_EQ(ToDateTime("2026-03-02T09:00:00Z", {}), DateTime(2026, 3, 2, 9));
}

TEST(RuntimeHelper, RunsABatchInOrderPastAFailure)
{
    Driver stage = EmptyStage();
    std::string ran;
    // Before Init the call is logged and dropped; "early" never turns up in ran.
    RuntimeHelper::RunOnMainThread([&] { ran += "early"; });
    EXPECT_TRUE(WasLogged("without initializing Helper"));

    RuntimeHelper::Init();
    std::thread([&] {
        RuntimeHelper::RunOnMainThread([&] {
            ran += "a";
            // Queued while a batch is running, so it waits for the next frame. The first frame
            // gives "ab", the second adds "c".
            RuntimeHelper::RunOnMainThread([&] { ran += "c"; });
        });
        // The failure counts as one fault and must not keep the later entry, "b", from running.
        RuntimeHelper::RunOnMainThread([] { throw std::runtime_error("broken"); });
        // Joining before the first frame means that the queue is complete and that ran is touched
        // by one thread at a time.
        RuntimeHelper::RunOnMainThread([&] { ran += "b"; });
    }).join();
    ExpectFaults(1);
    stage.Frames(1);
    EXPECT_EQ(ran, "ab");
    stage.Frames(1);
    EXPECT_EQ(ran, "abc");
}

TEST(RuntimeHelper, RelaysPausesAndQueuesAWrappedCallWithCopiesOfItsArguments)
{
    Driver stage = EmptyStage();
    RuntimeHelper::Init();
    // Static because the callback captures nothing, and cleared because a static would keep its
    // text if the test ran again.
    static std::string heard;
    heard.clear();
    const RuntimeHelper::FlagCallback hear = [](bool paused) { heard += paused ? 'p' : 'r'; };
    RuntimeHelper::AddPauseCallback(hear);
    // Adding the same callback twice still gives one "pr" for a trip away, and a single removal
    // silences it.
    RuntimeHelper::AddPauseCallback(hear);
    stage.Away(1);
    EXPECT_TRUE(RuntimeHelper::RemovePauseCallback(hear));
    stage.Away(1);

    std::string word = "kept";
    RuntimeHelper::ToMainThread(std::function([](const std::string& text) { heard += text; }))(word);
    // The wrapped call took its own copy, so the change does not reach it, and nothing is heard
    // until the next frame.
    word = "changed";
    EXPECT_EQ(heard, "pr");
    stage.Frames(1);
    EXPECT_EQ(heard, "prkept");
}

TEST(Quality, FollowsTheDeviceUnlessChosen)
{
    struct Case {
        int systemMb, graphicsMb, stored;
        bool low, superLow;
        int engineLevel;
        Quality quality;
    };
    // A stored -1 leaves the choice to memory: 512 MB is super low, 1536 MB only low, 4096 MB
    // neither. Zero memory does not count as low, and the stored 7 gives Ultra while the engine
    // stays at level 2, as for High.
    for (const Case& c :
        {Case{512, 512, -1, true, true, 0, Quality::Low}, Case{1536, 512, -1, true, false, 1, Quality::Normal},
            Case{4096, 768, -1, false, false, 2, Quality::High}, Case{0, 0, 7, false, false, 2, Quality::Ultra}}) {
        Driver stage = EmptyStage({.prefs = {{"GraphicManager", c.stored}}});
        ThisDevice().platform = Platform::Android;
        ThisDevice().systemMemoryMb = c.systemMb;
        ThisDevice().graphicsMemoryMb = c.graphicsMb;
        AddManager<QualityControl>();
        AddManager<QualityManager>();
        stage.Frames(1);
        EXPECT_EQ(*QualityControl::isLowMem, c.low);
        EXPECT_EQ(*QualityControl::isSuperLowMem, c.superLow);
        EXPECT_EQ(ThisDevice().qualityLevel, c.engineLevel);
        EXPECT_EQ(QualityManager::CurrentQuality(), c.quality);
    }
}

struct Lazy final : LazySingleton<Lazy> { };
struct Lasting final : Singleton<Lasting> { };

TEST(Singleton, EachKindKeepsItsRuleAcrossASceneLoad)
{
    Driver stage = EmptyStage();
    const Ref<DontDestroy> first = AddManager<DontDestroy>();
    // The first DontDestroy wins and outlives the load; this second one is gone afterwards.
    const Ref<DontDestroy> second = AddManager<DontDestroy>();
    EXPECT_EQ(Lasting::Instance().Owner().Name(), "(singleton) Lasting");
    const Ref<Lasting> lasting = Lasting::Instance();
    EXPECT_NE(Lazy::Instance(), nullptr);

    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    stage.Frames(2);
    EXPECT_TRUE(first && lasting);
    EXPECT_FALSE(second);
    // A Lazy goes with its scene, and asking again afterwards gives null, not a new one. Lasting,
    // made on first use, survives.
    EXPECT_EQ(Lazy::Instance(), nullptr);
}

TEST(Localized, TheCodeFollowsTheLanguageThatWasLoaded)
{
    // A stored code beats the device: vi with de-DE loads de-DE. A stored code that names no
    // language, such as "xx" or a path, falls back to en-UK and not to the device's vi. Whatever
    // was loaded is then written back to the preferences.
    const std::tuple<const char*, const char*, const char*> cases[]{{"vi", "", "vi-VN"}, {"zh_TW", "", "zh-Hant"},
        {"sv", "", "en-UK"}, {"vi", "de-DE", "de-DE"}, {"vi", "xx", "en-UK"}, {"vi", "../settings", "en-UK"}};
    for (const auto& [device, stored, loaded] : cases) {
        Driver stage = EmptyStage({.prefs = {{"localize", stored}}});
        ThisDevice().language = device;
        AddManager<LocalizedManager>();
        stage.Frames(1);
        EXPECT_EQ(LocalizedManager::StringCode(), loaded);
        EXPECT_EQ(LocalizedManager::Current()->code, loaded);
        EXPECT_EQ(Prefs().GetString("localize"), loaded);
    }
}

TEST(Localized, LabelsFollowEveryLanguage)
{
    Driver stage = EmptyStage();
    EXPECT_EQ(LocalizedManager::Key("On"), "...");
    auto& label = AddCanvas().AddChild("label").Add<Label>();
    auto& localized = label.Owner().Add<UILocalizedText>();
    localized.textStyle = TextStyle::ToUpper;
    // The key is set before any manager exists, so the label has to catch up once one has loaded a
    // language.
    localized.SetKey("base_Quality_0");
    AddManager<LocalizedManager>();
    stage.Frames(1);

    // One step per language goes full circle, so the label ends in the language it began with. On
    // the way, the Russian text shows that capitals work beyond ASCII.
    for (std::size_t i = 0; i < LocalizedManager::Languages().size(); ++i) {
        LocalizedManager::NextLanguage(1);
        if (LocalizedManager::StringCode() == "ru-RU") {
            EXPECT_EQ(label.Text(), "НИЗКОЕ");
        }
    }
    EXPECT_EQ(label.Text(), "LOW");
    EXPECT_FALSE(WasLogged("not found") || WasLogged("Cannot find"));
    // A key without an entry comes back without its "base_" prefix.
    EXPECT_EQ(LocalizedManager::Key("base_Missing"), "Missing");
}

} // namespace
} // namespace liftora
