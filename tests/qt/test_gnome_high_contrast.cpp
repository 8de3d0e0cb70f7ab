// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's high-contrast setting, as its desktop portal tells it on the session bus: read at the
// start and followed as it changes, the window in black on white with every text at 4.5:1 and
// every edge at 3:1, measured from its pixels; off again, the classic look and the typed texts
// are back. The portal is the test's own, on a bus of its own (dbus-run-session).

#include "ContrastProbe.h"
#include "UiFixture.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

const QString group = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString key = QStringLiteral("high-contrast");

// The portal's settings, as xdg-desktop-portal answers them: Read wraps the value twice.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    bool highContrast = false;

    void change(bool on)
    {
        highContrast = on;
        emit SettingChanged(group, key, QDBusVariant(on));
    }

public slots:
    QDBusVariant Read(const QString &readGroup, const QString &readKey)
    {
        const bool known = readGroup == group && readKey == key;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(known && highContrast)));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

void fillBoxes(UiFixture &ui)
{
    for (const auto &[box, text] :
         {std::pair{"eSayi1", "12"}, std::pair{"eSayi2", "3"}, std::pair{"eCevap", "15"},
          std::pair{"eSonuc", "15"}, std::pair{"eDogru", "7"}, std::pair{"eYanlis", "2"}}) {
        ui.setText(box, QString::fromLatin1(text));
    }
}

bool showsFace(QWidget *window, QRgb face)
{
    return QTest::qWaitFor([&] { return windowPixels(window).pixel(1, 1) == face; }, 3000);
}

} // namespace

class GnomeHighContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readAtStartAndFollowed();

private:
    FakePortalSettings portal_;
};

void GnomeHighContrastTest::initTestCase()
{
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    if (!bus.isConnected()) {
        QSKIP("no session bus");
    }
    QVERIFY(
        bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal_,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    portal_.highContrast = true;
}

void GnomeHighContrastTest::readAtStartAndFollowed()
{
    UiFixture ui;
    fillBoxes(ui);
    QWidget *window = &ui.form();
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb classicFace = QColor(0xF0, 0xF0, 0xF0).rgb();

    for (const char *how : {"read at the start", "turned on while the program runs"}) {
        qInfo("GNOME's high contrast, %s:", how);
        QVERIFY2(showsFace(window, white), "the window is not in the high-contrast colours");
        const QImage pixels = windowPixels(window);
        checkFigures(textContrasts(pixels, window), 4.5);
        checkFigures(edgeContrasts(pixels, window), 3.0);

        portal_.change(false);
        QVERIFY2(showsFace(window, classicFace), "the classic look did not come back");
        QCOMPARE(ui.control<QLineEdit>("eCevap")->text(), QStringLiteral("15"));
        portal_.change(true);
    }
}

int main(int argc, char **argv)
{
    // The bus that dbus-run-session started, which the window tests' set-up takes away.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    prepareUiTestApplication();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    QApplication app(argc, argv);
    GnomeHighContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gnome_high_contrast.moc"
