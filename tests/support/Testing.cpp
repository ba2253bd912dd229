/*
 * Holds the test program's entry point and its check of the log. The sink gathers lines and faults
 * while a test runs, and the end of the test compares the faults with the number announced through
 * ExpectFaults.
 */
#include "support/Testing.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace liftora {

namespace {

std::mutex mutex;
std::vector<std::string> lines;
std::vector<std::string> faults;
int expectedFaults = 0;

/// Keeps each test's log, shows it only when the test fails, and fails a test on faults that it did not expect.
class LogWatcher final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        lines.clear();
        faults.clear();
        expectedFaults = 0;
        Log::SetSink([](LogLevel level, std::string_view line) {
            const std::lock_guard lock(mutex);
            lines.emplace_back(line);
            if (level == LogLevel::Fault)
                faults.emplace_back(line);
        });
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        constexpr std::size_t MostShown = 12;
        // Comes before the look at Failed() below, so that unexpected faults bring out the log
        // too. Too few faults fail a test just as too many do.
        if (const int count = int(faults.size()); count != expectedFaults) {
            faults.resize(std::min(faults.size(), MostShown));
            ADD_FAILURE() << count << " faults, not " << expectedFaults << ": " << testing::PrintToString(faults);
        }
        if (test.result()->Failed()) {
            for (std::size_t i = lines.size() - std::min(lines.size(), MostShown); i < lines.size(); ++i)
                std::printf("  log: %s\n", lines[i].c_str());
        }
    }
};

} // namespace

void ExpectFaults(int count)
{
    // Calls within a test add up: 1 and then 2 expect exactly 3.
    expectedFaults += count;
}

bool WasLogged(std::string_view text)
{
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

Object& AddCanvas()
{
    return Scenes::Create("Canvas").Add<Canvas>().Owner();
}

} // namespace liftora

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Google Test owns the listener from here on. End events reach listeners in reverse order, so
    // this one adds its failure before the default printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(new liftora::LogWatcher);
    return RUN_ALL_TESTS();
}
