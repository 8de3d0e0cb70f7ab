// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a KDE high-contrast colour scheme, on a real X server with Qt's own KDE
// platform theme, which passes the scheme of the home's kdeglobals to the application palette:
// every background of the window is one of the scheme's colours, every text reads at 4.5:1 and
// every control's edge at 3:1, the verdict's and the error box's too, measured from the screen's
// pixels. TORVI_SCHEME names the scheme, "black" or "white"; one program start for each, which
// leaves its picture of the window in the working folder.

#include "ContrastProbe.h"
#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QSet>
#include <QTest>

namespace {

struct Scheme {
    const char *name;
    QRgb background, text, selection, selectedText, toolTip, toolTipText;
};

constexpr Scheme schemes[] = {
    {"black", 0x000000, 0xFFFFFF, 0x1AEBFF, 0x000000, 0x000000, 0xFFFF00},
    {"white", 0xFFFFFF, 0x000000, 0x37006E, 0xFFFFFF, 0xFFFFFF, 0x000000},
};

QString kdeColour(QRgb rgb)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

// The scheme as KDE writes it: the window's, the views' and the buttons' colours, the
// selection's and the tooltips'.
QByteArray kdeglobals(const Scheme &scheme)
{
    QString text;
    const auto group = [&](const char *name, QRgb background, QRgb foreground) {
        text += QStringLiteral("[Colors:%1]\nBackgroundNormal=%2\nForegroundNormal=%3\n\n")
                    .arg(QString::fromLatin1(name), kdeColour(background), kdeColour(foreground));
    };
    for (const char *name : {"Window", "View", "Button"}) {
        group(name, scheme.background, scheme.text);
    }
    group("Selection", scheme.selection, scheme.selectedText);
    group("Tooltip", scheme.toolTip, scheme.toolTipText);
    return text.toUtf8();
}

const Scheme *chosenScheme()
{
    for (const Scheme &scheme : schemes) {
        if (qEnvironmentVariable("TORVI_SCHEME") == QLatin1String(scheme.name)) {
            return &scheme;
        }
    }
    return nullptr;
}

} // namespace

class HighContrastKdeTest : public QObject {
    Q_OBJECT

private slots:
    void textsAndEdgesRead();
};

void HighContrastKdeTest::textsAndEdgesRead()
{
    const Scheme &scheme = *chosenScheme();
    // The theme passed the scheme on: without it the test would measure the classic palette.
    QCOMPARE(QApplication::palette().color(QPalette::Highlight).rgb(),
             scheme.selection | 0xFF000000);

    UiFixture ui;
    for (const auto &[box, text] :
         {std::pair{"eSayi1", "12"}, std::pair{"eSayi2", "3"}, std::pair{"eCevap", "15"},
          std::pair{"eSonuc", "15"}, std::pair{"eDogru", "7"}, std::pair{"eYanlis", "2"}}) {
        ui.setText(box, QString::fromLatin1(text));
    }
    QWidget *window = &ui.form();
    window->repaint();
    const QImage pixels = windowPixels(window);
    // Left in the test's build folder, to be looked at.
    const QString picture = QStringLiteral("high-contrast-kde-%1.png").arg(scheme.name);
    pixels.save(picture);
    qInfo("KDE high-contrast %s scheme (the window in %s):", scheme.name, qPrintable(picture));
    checkFigures(textContrasts(pixels, window), 4.5);
    checkFigures(edgeContrasts(pixels, window), 3.0);
    checkDialogsRead(ui);
    const QSet<QRgb> schemeColours{scheme.background,   scheme.text,    scheme.selection,
                                   scheme.selectedText, scheme.toolTip, scheme.toolTipText};
    for (const QRgb colour : backgroundsOf(pixels, window)) {
        QVERIFY2(
            schemeColours.contains(colour & 0xFFFFFF),
            qPrintable(
                QStringLiteral("%1 is not a colour of the scheme").arg(QColor(colour).name())));
    }
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    const Scheme *scheme = chosenScheme();
    if (scheme == nullptr) {
        qCritical("TORVI_SCHEME names no scheme");
        return 2;
    }
    // Qt's KDE theme reads the session's kdeglobals, in a home of the test's own (run-on-xvfb.sh).
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QFile file(QDir(config).filePath(QStringLiteral("kdeglobals")));
    if (config.isEmpty() || !QDir().mkpath(config) || !file.open(QIODevice::WriteOnly) ||
        file.write(kdeglobals(*scheme)) < 0) {
        qCritical("cannot write kdeglobals into XDG_CONFIG_HOME");
        return 2;
    }
    file.close();
    qputenv("QT_QPA_PLATFORMTHEME", "kde");
    qputenv("KDE_SESSION_VERSION", "5");
    QApplication app(argc, argv);
    HighContrastKdeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_contrast_kde.moc"
