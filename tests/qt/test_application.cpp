// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object as the forms see it (form/ApplicationServices.h): the error box for
// whatever a handler throws, the message whose afterClose runs once it has closed, and the event
// loop that the main form's closing or the session's end stops, the forms destroyed with it.

#include "UiFixture.h"

#include "drill/Errors.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace {

const QString title = QStringLiteral("Torvi 4 İşlem Alıştırması");

using Thrower = std::function<void()>;
// What ends the event loop of the application's Run.
using Ender = std::function<void(TApplication &)>;

// A fresh run's module state and an application object with the main form, not yet shown.
void createMainForm(TApplication &application)
{
    drillState = {};
    initializeUnitMain();
    application.Title = title;
    application.CreateForm(MForm);
}

// Runs the application's loop with `during` called once it runs; a loop still running after
// five seconds is ended with code 99, so that a loop nothing stops fails instead of hanging.
int runWith(TApplication &application, const std::function<void()> &during)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, during);
    return application.Run();
}

} // namespace

Q_DECLARE_METATYPE(Thrower)
Q_DECLARE_METATYPE(Ender)

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void errorBoxShowsTheMessageOfWhatWasThrown_data();
    void errorBoxShowsTheMessageOfWhatWasThrown();
    void afterCloseRunsOnceTheMessageHasClosed();
    void messageWithoutAfterClose();
    void servicesReportTheTaskBarWish();
    void runEndsAndDestroysTheForms_data();
    void runEndsAndDestroysTheForms();
    void closingAnotherFormLeavesTheLoopRunning();
};

void ApplicationTest::errorBoxShowsTheMessageOfWhatWasThrown_data()
{
    QTest::addColumn<Thrower>("thrower");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drill error, its own message")
        << Thrower([] { throw drill::EDivByZero(); }) << QString("Division by zero.");
    QTest::newRow("C++ error, UTF-8 decoded")
        << Thrower([] { throw std::runtime_error("Sıfır bölen"); })
        << QStringLiteral("Sıfır bölen.");
    QTest::newRow("C++ error, ill-formed UTF-8 a replacement character")
        << Thrower([] { throw std::runtime_error("a\xFF"); }) << QStringLiteral("a\uFFFD.");
    QTest::newRow("C++ error ending in a full stop gets no second")
        << Thrower([] { throw std::logic_error("done."); }) << QString("done.");
    QTest::newRow("anything else thrown") << Thrower([] { throw 42; }) << QString("Unknown error.");
}

void ApplicationTest::errorBoxShowsTheMessageOfWhatWasThrown()
{
    QFETCH(Thrower, thrower);
    QFETCH(QString, expected);
    UiFixture ui;
    const QList<SeenDialog> seen =
        ui.expectDialog([&] { ui.form().runGuarded(thrower); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, expected);
    QCOMPARE(seen.front().caption, title);
    QCOMPARE(seen.front().icon, QMessageBox::Critical);
    QCOMPARE(seen.front().buttons, QStringList{"OK"});
}

void ApplicationTest::afterCloseRunsOnceTheMessageHasClosed()
{
    UiFixture ui;
    int runs = 0;
    bool closedWhenRun = false;
    bool closed = false;
    QString shown;
    // The test closes the message itself, to know when it was closed.
    std::function<void()> closeWhenOpen = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->done(0);
            closed = true;
        } else {
            QTimer::singleShot(5, closeWhenOpen);
        }
    };
    ui.withDialogHandledByTheTest([&] {
        QTimer::singleShot(0, closeWhenOpen);
        ui.application().ShowMessage(u"Bir ileti", [&] {
            ++runs;
            closedWhenRun = closed;
        });
        // Before ShowMessage returns.
        QCOMPARE(runs, 1);
    });
    QCOMPARE(shown, QStringLiteral("Bir ileti"));
    QCOMPARE(runs, 1);
    QVERIFY(closedWhenRun);
}

void ApplicationTest::messageWithoutAfterClose()
{
    UiFixture ui;
    const QList<SeenDialog> seen =
        ui.expectDialog([&] { ui.application().ShowMessage(u"Yaln\u0131z", {}); }, CloseBy::enter);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text, QStringLiteral("Yalnız"));
}

void ApplicationTest::servicesReportTheTaskBarWish()
{
    TApplication application;
    const ApplicationServices &services = application;
    QVERIFY(!services.mainFormOnTaskBar());
    application.MainFormOnTaskBar = true;
    QVERIFY(services.mainFormOnTaskBar());
}

void ApplicationTest::runEndsAndDestroysTheForms_data()
{
    QTest::addColumn<Ender>("ender");
    QTest::newRow("main form closed")
        << Ender([](TApplication &application) { application.MainForm()->close(); });
    // What Qt's session management sends the application when the session ends.
    QTest::newRow("session's end through Qt") << Ender([](TApplication &) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QTest::newRow("session's end told by a form") << Ender([](TApplication &application) {
        static_cast<ApplicationServices &>(application).sessionEnded();
    });
}

void ApplicationTest::runEndsAndDestroysTheForms()
{
    QFETCH(Ender, ender);
    TApplication application;
    createMainForm(application);
    QCOMPARE(application.MainForm(), MForm);
    const QPointer<TMForm> form = MForm;
    bool shownWhenRun = false;
    const int exitCode = runWith(application, [&] {
        shownWhenRun = form->isVisible();
        ender(application);
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(shownWhenRun);
    QVERIFY(form.isNull());
    QCOMPARE(MForm, nullptr);
    QCOMPARE(application.MainForm(), nullptr);
}

void ApplicationTest::closingAnotherFormLeavesTheLoopRunning()
{
    TApplication application;
    createMainForm(application);
    const QPointer<TMForm> mainForm = MForm;
    TMForm *other = nullptr;
    application.CreateForm(other);
    QCOMPARE(application.MainForm(), mainForm.data());
    const QPointer<TMForm> otherForm = other;
    bool loopRanOn = false;
    const int exitCode = runWith(application, [&] {
        otherForm->show();
        otherForm->close();
        QTimer::singleShot(10, [&] {
            loopRanOn = true;
            mainForm->close();
        });
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(loopRanOn);
    QVERIFY(mainForm.isNull());
    QVERIFY(otherForm.isNull());
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
