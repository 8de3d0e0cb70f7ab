// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checking an answer in the real Windows window: the keypads, the result box, the verdict
// dialog, the counts, the error box after a failed division, and what input does while a box is
// open.

#include "WindowFixture.h"

#include "drill/Errors.h"
#include "form/MainFormTable.h"

namespace {

const std::u16string title(form::applicationTitle);
const std::u16string right = u" Tebrikler... \u0130\u015Flem Do\u011Fru!";
const std::u16string wrong = u" Maalesef... \u0130\u015Flem Yanl\u0131\u015F!";

class AnswerCheckTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createForm();
    }

    void enterExercise(HWND operation, std::u16string_view sayi1, std::u16string_view sayi2,
                       std::u16string_view answer)
    {
        SendMessageW(operation, BM_CLICK, 0, 0);
        setText(form->eSayi1, sayi1);
        setText(form->eSayi2, sayi2);
        setText(form->eCevap, answer);
    }

    SeenDialog checkOnce(CloseBy closeBy = CloseBy::enter, std::function<void(HWND)> whileOpen = {})
    {
        const std::vector<SeenDialog> seen =
            clickExpectingBox(form->bDogruMu, closeBy, std::move(whileOpen));
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? SeenDialog{} : seen.front();
    }
};

TEST_F(AnswerCheckTest, WorkedExampleWithTheKeypadsAndTheMouse)
{
    mouseClick(form->b1);
    mouseClick(form->b2);
    mouseClick(form->Button3);
    EXPECT_EQ(textOf(form->eSayi1), u"12");
    EXPECT_EQ(textOf(form->eSayi2), u"3");
    mouseClick(form->eCevap);
    type(u"15");
    const std::vector<SeenDialog> seen = mouseClickExpectingBox(form->bDogruMu);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().caption, title);
    EXPECT_EQ(seen.front().text, u"CEVABINIZ:15" + right);
    EXPECT_EQ(textOf(form->eSonuc), u"15");
    EXPECT_EQ(textOf(form->eDogru), u"1");
    EXPECT_EQ(textOf(form->eYanlis), u"0");
    EXPECT_EQ(textOf(form->eCevap), u"15");
    EXPECT_EQ(drillState.Islem, 0);
    EXPECT_EQ(drillState.Sayi1, 12);
    EXPECT_EQ(drillState.Sayi2, 3);
    EXPECT_EQ(drillState.Sonuc, 15);
    EXPECT_TRUE(pumpUntil([&] { return GetFocus() == form->bDogruMu; }, 3000));
}

struct VerdictRow {
    const char *name;
    const char *operation;
    std::u16string_view sayi1, sayi2, answer, result;
    bool isRight;
};
const VerdictRow verdictRows[] = {
    {"sum right", "rTopla", u"12", u"3", u"15", u"15", true},
    {"leading zero is wrong", "rTopla", u"12", u"3", u"015", u"15", false},
    {"longer is wrong", "rTopla", u"12", u"3", u"150", u"15", false},
    {"blank before is wrong", "rTopla", u"12", u"3", u" 15", u"15", false},
    {"blank after is wrong", "rTopla", u"12", u"3", u"15 ", u"15", false},
    {"plus sign is wrong", "rTopla", u"12", u"3", u"+15", u"15", false},
    {"empty answer is wrong", "rTopla", u"12", u"3", u"", u"15", false},
    {"negative difference", "rCikar", u"3", u"5", u"-2", u"-2", true},
    {"typographic minus is wrong", "rCikar", u"3", u"5", u"\u22122", u"-2", false},
    {"full-width digit is wrong", "rCikar", u"3", u"5", u"-\uFF12", u"-2", false},
    {"zero is one digit", "rCarp", u"0", u"7", u"00", u"0", false},
    {"minus zero is wrong", "rCarp", u"0", u"7", u"-0", u"0", false},
    {"exact product", "rCarp", u"99999", u"99999", u"9999800001", u"9999800001", true},
    {"wrapped product is wrong", "rCarp", u"99999", u"99999", u"1409865409", u"9999800001", false},
    {"sum past the 32-bit range", "rTopla", u"2147483647", u"1", u"2147483648", u"2147483648",
     true},
    {"smallest divided by minus one", "rBol", u"-2147483648", u"-1", u"2147483648", u"2147483648",
     true},
    {"quotient truncates toward zero", "rBol", u"-7", u"2", u"-3", u"-3", true},
    {"hexadecimal operands", "rTopla", u"$10", u"0x10", u"32", u"32", true},
    {"unconvertible operand counts as zero", "rTopla", u"12a", u"5", u"5", u"5", true},
    {"ampersand in the answer shows as typed", "rTopla", u"1", u"1", u"&2", u"2", false},
};

TEST_F(AnswerCheckTest, Verdicts)
{
    std::uint32_t rights = 0;
    std::uint32_t wrongs = 0;
    for (const VerdictRow &row : verdictRows) {
        SCOPED_TRACE(row.name);
        enterExercise(control(row.operation), row.sayi1, row.sayi2, row.answer);
        const SeenDialog dialog = checkOnce();
        (row.isRight ? rights : wrongs) += 1;
        EXPECT_EQ(textOf(form->eSonuc), row.result);
        EXPECT_EQ(dialog.text,
                  u"CEVABINIZ:" + std::u16string(row.answer) + (row.isRight ? right : wrong));
        const std::string rightCount = std::to_string(rights);
        EXPECT_EQ(textOf(form->eDogru), std::u16string(rightCount.begin(), rightCount.end()));
        const std::string wrongCount = std::to_string(wrongs);
        EXPECT_EQ(textOf(form->eYanlis), std::u16string(wrongCount.begin(), wrongCount.end()));
    }
}

TEST_F(AnswerCheckTest, VerdictDialogLooks)
{
    const SeenDialog dialog = checkOnce();
    EXPECT_EQ(dialog.className, u"TMessageForm");
    EXPECT_EQ(dialog.caption, title);
    EXPECT_FALSE(dialog.hasIcon);
    ASSERT_EQ(dialog.buttons.size(), 1u);
    EXPECT_EQ(dialog.buttons.front(), u"OK");
    EXPECT_TRUE(dialog.onlyButtonIsDefault);
    EXPECT_TRUE(dialog.onlyButtonHasFocus);
    EXPECT_FALSE(dialog.ownerEnabled);
    EXPECT_EQ(dialog.owner, form->Handle());
    // With both boxes empty: 0 + 0 against an empty answer.
    EXPECT_EQ(dialog.text, u"CEVABINIZ:" + wrong);
    EXPECT_EQ(textOf(form->eSonuc), u"0");
    // Centred on the work area of the monitor.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((dialog.frame.left + dialog.frame.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((dialog.frame.top + dialog.frame.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(AnswerCheckTest, LongMessageWrapsAtHalfTheScreen)
{
    enterExercise(form->rTopla, u"1", u"1", std::u16string(400, u'7'));
    setText(form->eCevap,
            u"bir iki " + std::u16string(60, u'x') + u" " + std::u16string(300, u'y') + u" son");
    const SeenDialog dialog = checkOnce();
    EXPECT_LE(dialog.textRect.right - dialog.textRect.left, GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_GT(dialog.textRect.bottom - dialog.textRect.top, 20); // more than one line
}

struct CloseRow {
    const char *name;
    CloseBy closeBy;
};
constexpr CloseRow closeRows[] = {
    {"Enter", CloseBy::enter},        {"Esc", CloseBy::escape},
    {"Space on OK", CloseBy::space},  {"OK clicked", CloseBy::clickOk},
    {"close box", CloseBy::closeBox}, {"Alt+F4", CloseBy::altF4},
};

TEST_F(AnswerCheckTest, DialogClosedAnyWayCountsAfterwards)
{
    int count = 0;
    for (const CloseRow &row : closeRows) {
        SCOPED_TRACE(row.name);
        enterExercise(form->rTopla, u"2", u"2", u"4");
        std::u16string countWhileOpen = u"not seen";
        checkOnce(row.closeBy, [&](HWND) { countWhileOpen = textOf(form->eDogru); });
        const std::string before = count == 0 ? "" : std::to_string(count);
        EXPECT_EQ(countWhileOpen, std::u16string(before.begin(), before.end()));
        ++count;
        const std::string after = std::to_string(count);
        EXPECT_EQ(textOf(form->eDogru), std::u16string(after.begin(), after.end()));
        EXPECT_TRUE(IsWindow(form->Handle()));
        EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    }
}

TEST_F(AnswerCheckTest, CountsRewriteBothBoxesAndGoPast255)
{
    drillState.DogruSayisi = 255;
    drillState.YanlisSayisi = 7;
    enterExercise(form->rCarp, u"6", u"7", u"42");
    checkOnce();
    EXPECT_EQ(textOf(form->eDogru), u"256");
    EXPECT_EQ(textOf(form->eYanlis), u"7");
    setText(form->eCevap, u"41");
    checkOnce();
    EXPECT_EQ(textOf(form->eDogru), u"256");
    EXPECT_EQ(textOf(form->eYanlis), u"8");
}

TEST_F(AnswerCheckTest, TypedResultAndCountsAreReplaced)
{
    enterExercise(form->rTopla, u"1", u"2", u"3");
    setText(form->eSonuc, u"4");
    setText(form->eDogru, u"abc");
    setText(form->eYanlis, u"99");
    const SeenDialog dialog = checkOnce();
    EXPECT_EQ(dialog.text, u"CEVABINIZ:3" + right);
    EXPECT_EQ(textOf(form->eSonuc), u"3");
    EXPECT_EQ(textOf(form->eDogru), u"1");
    EXPECT_EQ(textOf(form->eYanlis), u"0");
}

constexpr std::u16string_view zeroDivisors[] = {u"0", u"", u"s\u0131f\u0131r", u"-0"};

TEST_F(AnswerCheckTest, DivisionByZeroShowsTheErrorBoxAndChangesNothing)
{
    for (const std::u16string_view divisor : zeroDivisors) {
        SCOPED_TRACE(drill::toUtf8(divisor));
        drillState = {};
        setText(form->eDogru, u"");
        enterExercise(form->rBol, u"8", u"2", u"4");
        checkOnce();
        ASSERT_EQ(textOf(form->eSonuc), u"4");

        setText(form->eSayi1, u"5");
        setText(form->eSayi2, divisor);
        const SeenDialog box = checkOnce();
        EXPECT_EQ(box.text, u"Division by zero.");
        EXPECT_EQ(box.caption, title);
        EXPECT_TRUE(box.hasIcon);
        EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
        EXPECT_EQ(box.buttons.size(), 1u);
        EXPECT_EQ(box.owner, form->Handle());
        EXPECT_FALSE(box.ownerEnabled);
        EXPECT_EQ(textOf(form->eSonuc), u"4");
        EXPECT_EQ(textOf(form->eDogru), u"1");
        EXPECT_EQ(textOf(form->eYanlis), u"0");
        EXPECT_EQ(drillState.DogruSayisi, 1u);
        EXPECT_EQ(drillState.YanlisSayisi, 0u);
        EXPECT_EQ(drillState.Islem, 3);
        EXPECT_EQ(drillState.Sayi1, 5);
        EXPECT_EQ(drillState.Sayi2, 0);
        EXPECT_EQ(drillState.Sonuc, 4);
        EXPECT_TRUE(pumpUntil([&] { return GetFocus() == form->bDogruMu; }, 3000));

        // The program goes on, and the counts from where they stood.
        setText(form->eSayi2, u"5");
        setText(form->eCevap, u"1");
        const SeenDialog next = checkOnce();
        EXPECT_EQ(next.text, u"CEVABINIZ:1" + right);
        EXPECT_EQ(textOf(form->eDogru), u"2");
    }
}

TEST_F(AnswerCheckTest, ClicksOnTheMainWindowDoNothingWhileABoxIsOpen)
{
    for (const bool errorBox : {false, true}) {
        SCOPED_TRACE(errorBox ? "error box" : "verdict dialog");
        enterExercise(errorBox ? form->rBol : form->rTopla, u"", u"", u"");
        const std::u16string resultBefore = textOf(form->eSonuc);
        const std::vector<SeenDialog> seen =
            mouseClickExpectingBox(form->bDogruMu, CloseBy::enter, [&](HWND) {
                // A keypad key, the check button and the close box, all with the mouse; the
                // Enter that follows them closes the box only once they have been handled.
                // Not a click on OK: Wine may still place a click at the cursor's previous
                // position, and a late OK click would land on the enabled check button.
                clickAtScreen(centreOnScreen(form->b1));
                clickAtScreen(centreOnScreen(form->bDogruMu));
                POINT closeBox{};
                if (findHitPoint(form->Handle(), HTCLOSE, closeBox)) {
                    clickAtScreen(closeBox);
                }
            });
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(textOf(form->eSayi1), u"");
        EXPECT_TRUE(IsWindow(form->Handle()));
        EXPECT_TRUE(IsWindowVisible(form->Handle()));
        if (errorBox) {
            EXPECT_EQ(textOf(form->eSonuc), resultBefore);
        }
    }
}

TEST_F(AnswerCheckTest, KeypadsAppendTheirDigitToTheirOwnBox)
{
    for (const form::Control &key : form::controls) {
        if (key.onClick != form::Handler::PreSayilar1 &&
            key.onClick != form::Handler::PreSayilar2) {
            continue;
        }
        SCOPED_TRACE(std::string(key.name));
        const bool first = key.onClick == form::Handler::PreSayilar1;
        const HWND own = first ? form->eSayi1 : form->eSayi2;
        const HWND other = first ? form->eSayi2 : form->eSayi1;
        setText(own, u"-5");
        setText(other, u"abc");
        // The caret at the start and the first character selected: the digit still goes last.
        SendMessageW(own, EM_SETSEL, 0, 1);
        mouseClick(control(key.name));
        EXPECT_EQ(textOf(own), u"-5" + std::u16string(key.caption));
        EXPECT_EQ(textOf(other), u"abc");
    }
}

TEST_F(AnswerCheckTest, ClearButtonsEmptyTheirOwnBoxOnly)
{
    setText(form->eSayi1, u"12");
    setText(form->eSayi2, u"34");
    setText(form->eCevap, u"46");
    mouseClick(form->ts1);
    EXPECT_EQ(textOf(form->eSayi1), u"");
    EXPECT_EQ(textOf(form->eSayi2), u"34");
    EXPECT_EQ(textOf(form->eCevap), u"46");
    mouseClick(form->ts1);
    EXPECT_EQ(textOf(form->eSayi1), u"");
    mouseClick(form->ts2);
    EXPECT_EQ(textOf(form->eSayi2), u"");
    EXPECT_EQ(textOf(form->eCevap), u"46");
}

TEST_F(AnswerCheckTest, TwentyClicksGiveTwentyDigits)
{
    for (int i = 0; i < 20; ++i) {
        SendMessageW(form->Button10, BM_CLICK, 0, 0);
    }
    EXPECT_EQ(textOf(form->eSayi1), std::u16string(20, u'0'));
}

TEST_F(AnswerCheckTest, SenderThatIsNoPushButtonIsAnInvalidCast)
{
    setText(form->eSayi1, u"1");
    try {
        form->PreSayilar1(form->rTopla);
        ADD_FAILURE() << "no error";
    } catch (const drill::EInvalidCast &error) {
        EXPECT_EQ(error.message(), u"Invalid class typecast");
    }
    EXPECT_EQ(textOf(form->eSayi1), u"1");
    // Through the window procedure's guard: the error box, and the program goes on.
    watcher->expect(CloseBy::enter);
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(form->b1), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form->eSayi2));
    ASSERT_TRUE(pumpUntil([&] { return watcher->idle(); }));
    const std::vector<SeenDialog> seen = watcher->takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().text, u"Invalid class typecast.");
    EXPECT_EQ(seen.front().caption, title);
    EXPECT_EQ(textOf(form->eSayi1), u"1");
    SendMessageW(form->b2, BM_CLICK, 0, 0);
    EXPECT_EQ(textOf(form->eSayi1), u"12");
}

class StartUpTest : public WindowTest {};

TEST_F(StartUpTest, AnErrorBeforeTheEventLoopIsAnApplicationErrorWithExitCode1)
{
    watcher->expect(CloseBy::enter);
    const int exitCode = runMainBlock([]() -> int { throw drill::EDivByZero(); });
    EXPECT_EQ(exitCode, 1);
    // The box has closed; the watcher records it a moment later, on its own thread.
    ASSERT_TRUE(pumpUntil([&] { return watcher->idle(); }));
    const std::vector<SeenDialog> seen = watcher->takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().caption, u"Application Error");
    EXPECT_EQ(seen.front().text, u"Division by zero.");
    EXPECT_TRUE(seen.front().hasIcon);
    EXPECT_EQ(runMainBlock([] { return 0; }), 0);
    // The event loop's exit code is the program's.
    EXPECT_EQ(runMainBlock([] { return 3; }), 3);
}

} // namespace
