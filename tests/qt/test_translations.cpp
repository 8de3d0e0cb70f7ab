// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the user's language: under a Turkish locale the edit boxes' context menu and
// the error box's button come from Qt's Turkish translations, while the verdict dialog keeps its
// "OK"; under any other locale Qt's English texts stay. The program's own texts never change.

#include "UiFixture.h"

#include "PlatformTranslations.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// The entries of a context menu, without their mnemonics' shortcuts after a tab.
QStringList entryTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(u'\t', 0, 0);
        }
    }
    return texts;
}

// Opens the edit box's context menu as a right click does, and returns its entries.
QStringList contextMenuOf(QLineEdit *edit)
{
    const QPoint where = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, edit->mapToGlobal(where));
    QApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {};
    }
    const QStringList texts = entryTexts(*menu);
    menu->close();
    return texts;
}

const QStringList englishMenu = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                 "&Paste", "Delete", "Select All"};
const QStringList turkishMenu = {"&Geri al",
                                 "&Yinele",
                                 "Ke&s",
                                 "&Kopyala",
                                 "Ya&p\u0131\u015Ft\u0131r",
                                 "Sil",
                                 "T\u00FCm\u00FCn\u00FC Se\u00E7"};

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramSeesATurkishLocale();
    void platformTexts_data();
    void platformTexts();
};

// The test runs with LANG=tr_TR.UTF-8 (set in main), and the program asks the system locale.
void TranslationsTest::theProgramSeesATurkishLocale()
{
    QCOMPARE(QLocale::system().language(), QLocale::Turkish);
}

void TranslationsTest::platformTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("errorButton");
    QTest::newRow("the system's Turkish locale")
        << QLocale::system() << true << turkishMenu << QStringLiteral("Tamam");
    QTest::newRow("Turkish of Cyprus") << QLocale(QLocale::Turkish, QLocale::Cyprus) << true
                                       << turkishMenu << QStringLiteral("Tamam");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false
                             << englishMenu << QStringLiteral("OK");
    // Qt has German texts too, but only a Turkish locale takes Qt's translations.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false << englishMenu
                            << QStringLiteral("OK");
    QTest::newRow("Azerbaijani, close to Turkish")
        << QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan) << false << englishMenu
        << QStringLiteral("OK");
}

void TranslationsTest::platformTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, translated);
    QFETCH(QStringList, menu);
    QFETCH(QString, errorButton);

    // Installed before the window is made, as the program does, and removed when it ends.
    const std::unique_ptr<QTranslator> translator = loadPlatformTranslations(locale);
    if (translated) {
        QVERIFY2(translator != nullptr, "Qt's Turkish translations (qtbase_tr.qm, Debian "
                                        "qt6-translations-l10n) did not load");
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
    } else {
        QVERIFY(translator == nullptr);
    }

    UiFixture ui;
    for (const char *edit : {"eSayi1", "eCevap", "eSonuc"}) {
        QCOMPARE(contextMenuOf(ui.control<QLineEdit>(edit)).mid(0, menu.size()), menu);
    }

    // The error box is the system's: its button in the user's language.
    ui.click("rBol");
    ui.setText("eSayi1", "5");
    ui.setText("eSayi2", "0");
    ui.setText("eCevap", "1");
    QList<SeenDialog> seen = ui.expectDialog([&] { ui.click("bDogruMu"); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().icon, QMessageBox::Critical);
    QCOMPARE(seen.front().text, QStringLiteral("Division by zero."));
    QCOMPARE(seen.front().buttons, QStringList{errorButton});
    QVERIFY(seen.front().defaultIsOnlyButton);
    QVERIFY(seen.front().escapeIsOnlyButton);

    // The verdict dialog says "OK" in every language, and its text stays as it is.
    ui.setText("eSayi2", "5");
    seen = ui.expectDialog([&] { ui.click("bDogruMu"); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.front().text,
             QStringLiteral("CEVABINIZ:1 Tebrikler... \u0130\u015Flem Do\u011Fru!"));
}

int main(int argc, char **argv)
{
    // The user's locale as a Turkish desktop sets it; nothing more specific overrides it.
    qputenv("LANG", "tr_TR.UTF-8");
    for (const char *overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        qunsetenv(overriding);
    }
    prepareUiTestApplication();
    QApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
