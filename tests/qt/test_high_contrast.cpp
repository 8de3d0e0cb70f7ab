// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a desktop's high-contrast palette, set while the program runs as a desktop's
// integration sets it: every colour of the window is the theme's, every text reads at 4.5:1 and
// every control's edge at 3:1, the verdict's and the error box's too, measured from the window's
// pixels; a theme's change or a desktop's normal palette brings the window back exactly as it
// was, and nothing typed is lost on the way.

#include "ContrastProbe.h"
#include "SystemColors.h"
#include "UiFixture.h"

#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QTest>

namespace {

struct Theme {
    QColor window, text, highlight, highlightedText, toolTip, toolTipText;
};

// As Qt's KDE platform theme makes it from a colour scheme: the bevels in the window's colour.
QPalette desktopPalette(const Theme &theme)
{
    QPalette palette(theme.text, theme.window, theme.window, theme.window, theme.window, theme.text,
                     theme.text, theme.window, theme.window);
    palette.setColor(QPalette::Base, theme.window);
    palette.setColor(QPalette::Highlight, theme.highlight);
    palette.setColor(QPalette::HighlightedText, theme.highlightedText);
    palette.setColor(QPalette::ToolTipBase, theme.toolTip);
    palette.setColor(QPalette::ToolTipText, theme.toolTipText);
    return palette;
}

void fillBoxes(UiFixture &ui)
{
    for (const auto &[box, text] :
         {std::pair{"eSayi1", "12"}, std::pair{"eSayi2", "3"}, std::pair{"eCevap", "15"},
          std::pair{"eSonuc", "15"}, std::pair{"eDogru", "7"}, std::pair{"eYanlis", "2"}}) {
        ui.setText(box, QString::fromLatin1(text));
    }
}

} // namespace

class HighContrastTest : public QObject {
    Q_OBJECT

private slots:
    void knowsAHighContrastPalette_data();
    void knowsAHighContrastPalette();
    void followsTheDesktopAndBack();
};

void HighContrastTest::knowsAHighContrastPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("highContrast");
    const auto rgb = [](QRgb value) { return QColor::fromRgb(value); };
    QTest::newRow("black, white text, cyan selection")
        << desktopPalette({Qt::black, Qt::white, rgb(0x1AEBFF), Qt::black, Qt::black, Qt::yellow})
        << true;
    QTest::newRow("white, black text, purple selection")
        << desktopPalette({Qt::white, Qt::black, rgb(0x37006E), Qt::white, Qt::white, Qt::black})
        << true;
    QTest::newRow("yellow on black")
        << desktopPalette({Qt::black, Qt::yellow, Qt::yellow, Qt::black, Qt::black, Qt::yellow})
        << true;
    QTest::newRow("Breeze") << desktopPalette({rgb(0xEFF0F1), rgb(0x232629), rgb(0x3DAEE9),
                                               rgb(0xFCFCFC), rgb(0x31363B), rgb(0xEFF0F1)})
                            << false;
    QTest::newRow("Breeze Dark") << desktopPalette({rgb(0x31363B), rgb(0xEFF0F1), rgb(0x3DAEE9),
                                                    rgb(0xFCFCFC), rgb(0x31363B), rgb(0xEFF0F1)})
                                 << false;
    QTest::newRow("Qt's default (Fusion)")
        << desktopPalette(
               {rgb(0xEFEFEF), Qt::black, rgb(0x308CC6), Qt::white, rgb(0xFFFFDC), Qt::black})
        << false;
    QTest::newRow("the classic colours") << [&] {
        QPalette palette = desktopPalette(
            {rgb(0xF0F0F0), Qt::black, rgb(0x0078D7), Qt::white, rgb(0xFFFFE1), Qt::black});
        palette.setColor(QPalette::Base, Qt::white);
        return palette;
    }() << false;
    QTest::newRow("text one step short of 7:1")
        << desktopPalette({Qt::white, rgb(0x5A5A5A), Qt::black, Qt::white, Qt::white, Qt::black})
        << false;
}

void HighContrastTest::knowsAHighContrastPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, highContrast);
    QCOMPARE(isHighContrastPalette(palette), highContrast);
}

void HighContrastTest::followsTheDesktopAndBack()
{
    UiFixture ui;
    fillBoxes(ui);
    QWidget *window = &ui.form();
    window->repaint();
    const QImage normal = windowPixels(window);

    // Each theme, and how the desktop leaves it again: a change of the platform theme, whose own
    // palette here is a normal one (Qt's default), or a normal palette set by an integration
    // (Breeze's colours, whose selection is under 7:1).
    enum class WayBack { themeChange, normalPalette };
    const struct {
        const char *name;
        Theme theme;
        WayBack wayBack;
    } themes[] = {
        {"black",
         {Qt::black, Qt::white, QColor(0x1A, 0xEB, 0xFF), Qt::black, Qt::black, Qt::yellow},
         WayBack::themeChange},
        {"white",
         {Qt::white, Qt::black, QColor(0x37, 0x00, 0x6E), Qt::white, Qt::white, Qt::black},
         WayBack::normalPalette},
    };
    const Theme breeze{QColor(0xEF, 0xF0, 0xF1), QColor(0x23, 0x26, 0x29),
                       QColor(0x3D, 0xAE, 0xE9), QColor(0xFC, 0xFC, 0xFC),
                       QColor(0x31, 0x36, 0x3B), QColor(0xEF, 0xF0, 0xF1)};
    for (const auto &[name, theme, wayBack] : themes) {
        qInfo("High-contrast %s theme:", name);
        QApplication::setPalette(desktopPalette(theme));
        // At once: the screen shows the window in the theme's face once the event loop has run;
        // the window's controls are painted in the same pass.
        const bool followed = QTest::qWaitFor(
            [&] { return windowPixels(window).pixel(1, 1) == theme.window.rgb(); }, 2000);
        qInfo("The window %s the theme's face.", followed ? "took" : "did not take");
        const QImage pixels = windowPixels(window);
        checkFigures(textContrasts(pixels, window), 4.5);
        checkFigures(edgeContrasts(pixels, window), 3.0);
        const QSet<QRgb> themeColours{theme.window.rgb(),    theme.text.rgb(),
                                      theme.highlight.rgb(), theme.highlightedText.rgb(),
                                      theme.toolTip.rgb(),   theme.toolTipText.rgb()};
        for (const QRgb colour : backgroundsOf(pixels, window)) {
            QVERIFY2(
                themeColours.contains(colour),
                qPrintable(
                    QStringLiteral("%1 is not a colour of the theme").arg(QColor(colour).name())));
        }
        checkDialogsRead(ui);
        // The answer counted, the operation and the focus moved: back to where the window started.
        fillBoxes(ui);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ui.button("b1")->setFocus();

        // Back to the normal look: the window as it started, pixel for pixel, texts kept.
        if (wayBack == WayBack::themeChange) {
            QEvent themeChange(QEvent::ThemeChange);
            QApplication::sendEvent(window, &themeChange);
        } else {
            QApplication::setPalette(desktopPalette(breeze));
        }
        (void)QTest::qWaitFor([&] { return windowPixels(window) == normal; }, 2000);
        QVERIFY2(windowPixels(window) == normal, "the window did not return to its normal look");
        QCOMPARE(ui.text("eCevap"), QStringLiteral("15"));
        QCOMPARE(ui.text("eYanlis"), QStringLiteral("2"));
    }
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    HighContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_contrast.moc"
