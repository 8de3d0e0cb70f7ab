// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in whatever font stands in for Tahoma: a family of its width where one is
// installed, and with a wider one no caption runs into its neighbour. Run once with the
// machine's fonts and once with those of fonts-dejavu-core alone (TORVI_EXPECTED_FONT names
// the family that run must get).

#include "UiFixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void tahomaFallsBackOnFamiliesOfItsWidth();
    void theWindowGetsTheExpectedFamily();
    void noControlOverlapsItsNeighbour();
    void labelsShowTheirWholeCaption();
};

void FontsTest::tahomaFallsBackOnFamiliesOfItsWidth()
{
    UiFixture ui;
    const QStringList substitutes = QFont::substitutes(QStringLiteral("Tahoma"));
    for (const char *family : {"Liberation Sans", "Arimo", "Nimbus Sans"}) {
        // Qt keeps the names in lower case.
        QVERIFY2(substitutes.contains(QString::fromLatin1(family), Qt::CaseInsensitive), family);
    }
}

void FontsTest::theWindowGetsTheExpectedFamily()
{
    UiFixture ui;
    const QString family = QFontInfo(ui.form().font()).family();
    const QString expected = qEnvironmentVariable("TORVI_EXPECTED_FONT");
    if (!expected.isEmpty()) {
        QCOMPARE(family, expected);
    } else {
        // The machine's fonts: Tahoma itself or one of the families of its width.
        QVERIFY2(family == "Tahoma" ||
                     QFont::substitutes("Tahoma").contains(family, Qt::CaseInsensitive),
                 qPrintable(family));
    }
}

void FontsTest::noControlOverlapsItsNeighbour()
{
    UiFixture ui;
    QList<QWidget *> parents = ui.form().findChildren<QWidget *>();
    parents << &ui.form();
    for (const QWidget *parent : parents) {
        const QList<QWidget *> children =
            parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QRect a = children.at(i)->geometry();
                const QRect b = children.at(j)->geometry();
                QVERIFY2(!a.intersects(b), qPrintable(children.at(i)->objectName() + " overlaps " +
                                                      children.at(j)->objectName()));
            }
        }
    }
    for (const QLabel *label : ui.form().findChildren<QLabel *>()) {
        QVERIFY2(label->parentWidget()->contentsRect().contains(label->geometry()),
                 qPrintable(label->objectName() + " leaves its panel"));
    }
}

void FontsTest::labelsShowTheirWholeCaption()
{
    UiFixture ui;
    for (const QLabel *label : ui.form().findChildren<QLabel *>()) {
        const QRect ink = QFontMetrics(label->font()).boundingRect(label->text());
        QVERIFY2(ink.right() < label->width(),
                 qPrintable(QString("%1 is %2 px wide, its caption reaches %3")
                                .arg(label->objectName())
                                .arg(label->width())
                                .arg(ink.right() + 1)));
        QVERIFY2(ink.height() <= label->height(), qPrintable(label->objectName()));
    }
}

int main(int argc, char **argv)
{
    prepareUiTestApplication();
    QApplication app(argc, argv);
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fonts.moc"
