// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long answers in the real Windows window: the table of answers in tests/long-answers.txt, each
// of 10,000 and of 100,000 code units, pasted into the answer box and into SAYI1, checked and
// the verdict closed, each step timed until the window has painted its outcome. Pasting is
// mostly the system's edit control, which under Wine costs the square of the length for some
// characters by itself: the answer box, with its fitting font, is timed against SAYI1, the same
// edit control without it. The verdict and its closing are timed against "a" repeated, in the
// same run. No absolute time is asserted. The longest verdicts stay inside the work area, their
// caption and OK button in view.

#include "LongAnswerTable.h"
#include "WindowFixture.h"

#include "drill/Errors.h" // drill::fromUtf8
#include "drill/Verdict.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct AnswerKind {
    std::string name;
    std::u16string unit;
};

std::vector<AnswerKind> answerTable()
{
    std::vector<AnswerKind> kinds;
    std::string_view rest = longAnswerTable;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0) {
            continue;
        }
        kinds.push_back({std::string(line.substr(0, tab)), drill::fromUtf8(line.substr(tab + 1))});
    }
    return kinds;
}

std::u16string repeatedTo(const std::u16string &unit, std::size_t length)
{
    std::u16string text;
    while (text.size() < length) {
        text += unit;
    }
    text.resize(length);
    return text;
}

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void putOnClipboard(HWND owner, const std::u16string &text)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    auto *copy = static_cast<char16_t *>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = u'\0';
    GlobalUnlock(memory);
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    CloseClipboard();
}

void paintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Whether a window and its children have painted all they were asked to.
bool painted(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE)) {
        return false;
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetUpdateRect(child, nullptr, FALSE)) {
            return false;
        }
    }
    return true;
}

bool contains(const RECT &outer, const RECT &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

struct Steps {
    double answerBox = 0;
    double sayi1 = 0;
    double verdict = 0;
    double close = 0;
};

constexpr std::size_t shorter = 10000;
constexpr std::size_t longer = 100000;
// Ten times the text costs at most about ten times the time, where a cost growing with the square
// of the length takes a hundred times; no kind costs more than some times the baseline, where a
// square at 100,000 is a hundred times the baseline or more. The answer box against SAYI1, the
// system's edit control alone: at 100,000 at most some times its time, and its ratio to it not
// growing as a square of ours would make it, ten times from 10,000 (where the system's box takes
// a few milliseconds and any fixed cost of ours stands out). Where ours is the cheaper of the two
// at 10,000 (the system's box, in SAYI1's larger font, takes over a tenth of a second there for
// Devanagari and letters with marks, and about as long as ours at 100,000), the two count as even
// there, so that what is measured is the growth of ours and not a fall of the system's.
constexpr double mostGrowth = 20;
constexpr double mostTimesTheBaseline = 40;
constexpr double mostTimesTheSystemsBox = 10;
constexpr double mostGrowthAgainstTheSystemsBox = 5;
// A step of a few milliseconds is the message loop's, not the text's.
constexpr double floorMs = 5;
// The verdict's tries on one pasted answer, of which the best counts.
constexpr int verdictTries = 3;

class LongAnswersTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createForm();
        SendMessageW(form->b1, BM_CLICK, 0, 0);
        SendMessageW(form->b2, BM_CLICK, 0, 0);
        SendMessageW(form->Button3, BM_CLICK, 0, 0);
    }

    // Pastes the text into the emptied box; the time until the window has painted it.
    double paste(HWND box, const std::u16string &text)
    {
        setText(box, u"");
        paintNow(form->Handle());
        putOnClipboard(form->Handle(), text);
        SetFocus(box);
        const Clock::time_point started = Clock::now();
        SendMessageW(box, WM_PASTE, 0, 0);
        paintNow(form->Handle());
        const double spent = millisecondsBetween(started, Clock::now());
        EXPECT_EQ(textOf(box).size(), text.size());
        return spent;
    }

    Steps measure(const std::string &name, const std::u16string &answer)
    {
        Steps steps;
        steps.sayi1 = paste(form->eSayi1, answer);
        setText(form->eSayi1, u"12");
        steps.answerBox = paste(form->eCevap, answer);
        // The best of a few verdicts on the one pasted answer: a single one, on a busy machine,
        // may take what other programs were given.
        steps.verdict = steps.close = 1e12;
        for (int i = 0; i < verdictTries; ++i) {
            const Steps verdict = openAndCloseVerdict(name, answer);
            steps.verdict = std::min(steps.verdict, verdict.verdict);
            steps.close = std::min(steps.close, verdict.close);
        }
        return steps;
    }

    // The verdict for the answer in the box, opened and closed by Enter; its time until painted
    // and its closing's until the form has painted again.
    Steps openAndCloseVerdict(const std::string &name, const std::u16string &answer)
    {
        Steps steps;
        Clock::time_point shown{};
        Clock::time_point entered{};
        RECT button{};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        const Clock::time_point clicked = Clock::now();
        const std::vector<SeenDialog> seen =
            clickExpectingBox(form->bDogruMu, CloseBy::enter, [&](HWND box) {
                for (int waited = 0; waited < 60000 && !painted(box); ++waited) {
                    Sleep(1);
                }
                shown = Clock::now();
                if (HWND ok = GetDlgItem(box, IDOK)) {
                    GetWindowRect(ok, &button);
                }
                GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
                entered = Clock::now();
            });
        paintNow(form->Handle());
        const Clock::time_point closed = Clock::now();
        EXPECT_EQ(seen.size(), 1u) << name;
        if (seen.size() == 1) {
            EXPECT_TRUE(seen.front().text == drill::verdictMessage(answer, drill::Verdict::wrong))
                << name << ": the verdict does not quote the answer whole";
            if (answer.size() == longer) {
                const RECT &frame = seen.front().frame;
                EXPECT_TRUE(contains(monitor.rcWork, frame))
                    << name << ": the verdict at " << frame.left << "," << frame.top << " "
                    << frame.right - frame.left << "x" << frame.bottom - frame.top
                    << ", outside the work area";
                EXPECT_TRUE(button.right > button.left && contains(frame, button))
                    << name << ": its OK button is not inside it";
            }
        }
        steps.verdict = millisecondsBetween(clicked, shown);
        steps.close = millisecondsBetween(entered, closed);
        return steps;
    }
};

TEST_F(LongAnswersTest, EveryKindCostsInProportionToItsLength)
{
    const std::vector<AnswerKind> kinds = answerTable();
    ASSERT_GE(kinds.size(), 9u);
    std::map<std::pair<std::string, std::size_t>, Steps> figures;
    for (const AnswerKind &kind : kinds) {
        for (const std::size_t length : {shorter, longer}) {
            const std::u16string answer = repeatedTo(kind.unit, length);
            // Best of three where a try is short; the system's own box takes seconds at 100,000.
            const int tries = length == shorter ? 3 : 1;
            Steps best{1e12, 1e12, 1e12, 1e12};
            for (int i = 0; i < tries; ++i) {
                const Steps steps = measure(kind.name, answer);
                best.answerBox = std::min(best.answerBox, steps.answerBox);
                best.sayi1 = std::min(best.sayi1, steps.sayi1);
                best.verdict = std::min(best.verdict, steps.verdict);
                best.close = std::min(best.close, steps.close);
            }
            std::printf("%-16s %6u: answer box %8.1f ms  SAYI1 %8.1f ms  verdict %8.1f ms  "
                        "close %7.1f ms\n",
                        kind.name.c_str(), unsigned(length), best.answerBox, best.sayi1,
                        best.verdict, best.close);
            std::fflush(stdout);
            figures[{kind.name, length}] = best;
        }
    }
    const std::string &baseline = kinds.front().name;
    for (const AnswerKind &kind : kinds) {
        const auto ratio = [&](std::size_t length) {
            const Steps &steps = figures[{kind.name, length}];
            return std::max(steps.answerBox, floorMs) / std::max(steps.sayi1, floorMs);
        };
        const auto ratioFrom = [&](std::size_t length) { return std::max(ratio(length), 1.0); };
        EXPECT_LE(ratio(longer), mostTimesTheSystemsBox)
            << kind.name << ": the answer box against SAYI1 at " << longer;
        EXPECT_LE(ratio(longer) / ratioFrom(shorter), mostGrowthAgainstTheSystemsBox)
            << kind.name << ": the answer box against SAYI1, " << ratio(shorter) << " times at "
            << shorter << ", " << ratio(longer) << " at " << longer;
    }
    for (double Steps::*step : {&Steps::verdict, &Steps::close}) {
        const auto at = [&](const std::string &kind, std::size_t length) {
            return std::max(figures[{kind, length}].*step, floorMs);
        };
        const char *what = step == &Steps::verdict ? "the verdict" : "closing";
        for (const AnswerKind &kind : kinds) {
            EXPECT_LE(at(kind.name, longer) / at(kind.name, shorter), mostGrowth)
                << what << " of " << kind.name << ": the time for ten times the text";
            for (const std::size_t length : {shorter, longer}) {
                EXPECT_LE(at(kind.name, length) / at(baseline, length), mostTimesTheBaseline)
                    << what << " of " << kind.name << " at " << length << ": times the baseline";
            }
        }
    }
}

} // namespace
