// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContrastProbe.h"

#include "UiFixture.h"

#include "form/ColourScheme.h"
#include "form/MainFormTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

double contrast(QRgb a, QRgb b)
{
    return form::contrastRatio(a & 0xFFFFFFu, b & 0xFFFFFFu);
}

QWidget *controlNamed(QWidget *window, std::string_view name)
{
    return window->findChild<QWidget *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

QRect inWindow(const QWidget *widget, const QRect &local)
{
    return local.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

// What the window shows of that part of the widget: its parents may cut it.
QRect visiblePart(const QWidget *widget, const QRect &local)
{
    return inWindow(widget, local.intersected(widget->visibleRegion().boundingRect()));
}

QRgb mostFrequent(const QImage &pixels, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[pixels.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return best;
}

// A text's figure: its background is the area's commonest colour, its ink the pixel that stands
// out from it most.
ContrastFigure textIn(const QImage &pixels, const QRect &area, const QString &what)
{
    const QRect inside = area.intersected(pixels.rect());
    const QRgb background = mostFrequent(pixels, inside);
    QRgb ink = background;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (contrast(pixels.pixel(x, y), background) > contrast(ink, background)) {
                ink = pixels.pixel(x, y);
            }
        }
    }
    return {what, contrast(ink, background), QColor(ink), QColor(background)};
}

QRect captionArea(QWidget *widget)
{
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, group);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (qobject_cast<QAbstractButton *>(widget) != nullptr) {
        // Inside the bevel and the focus frame.
        return widget->rect().adjusted(4, 4, -4, -4);
    }
    if (qobject_cast<QLineEdit *>(widget) != nullptr) {
        return widget->rect().adjusted(3, 3, -3, -3);
    }
    return widget->rect();
}

QString describe(const form::Control &row, QWidget *widget)
{
    QString text = QString::fromUtf16(row.caption.data(), qsizetype(row.caption.size()));
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        text = edit->text();
    }
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(row.name.data(), row.name.size()), text);
}

// The edge's figure on one side: the better of the control's two outermost lines there, against
// the pixel just outside.
ContrastFigure sideOf(const QImage &pixels, QPoint edge, QPoint outward)
{
    const QRgb outside = pixels.pixel(edge + outward);
    QRgb line = pixels.pixel(edge);
    if (contrast(pixels.pixel(edge - outward), outside) > contrast(line, outside)) {
        line = pixels.pixel(edge - outward);
    }
    return {QString(), contrast(line, outside), QColor(line), QColor(outside)};
}

QRect frameOf(QWidget *widget)
{
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxFrame, group);
    }
    return widget->rect();
}

// A control's edge: each side in its middle, the top near its right end, where no group's title
// is; the weakest side is the figure.
ContrastFigure edgeOf(const QImage &pixels, QWidget *widget, const QString &what)
{
    const QRect frame = inWindow(widget, frameOf(widget));
    const QPoint middle = frame.center();
    const ContrastFigure sides[] = {
        sideOf(pixels, {frame.left(), middle.y()}, {-1, 0}),
        sideOf(pixels, {frame.right(), middle.y()}, {1, 0}),
        sideOf(pixels, {frame.right() - 4, frame.top()}, {0, -1}),
        sideOf(pixels, {middle.x(), frame.bottom()}, {0, 1}),
    };
    ContrastFigure weakest = *std::min_element(
        std::begin(sides), std::end(sides),
        [](const ContrastFigure &a, const ContrastFigure &b) { return a.ratio < b.ratio; });
    weakest.what = what;
    return weakest;
}

} // namespace

QImage windowPixels(QWidget *window)
{
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QList<ContrastFigure> textContrasts(const QImage &pixels, QWidget *window)
{
    QList<ContrastFigure> figures;
    for (const form::Control &row : form::controls) {
        QWidget *widget = controlNamed(window, row.name);
        if (row.kind == form::Kind::panel ||
            (row.kind == form::Kind::edit && static_cast<QLineEdit *>(widget)->text().isEmpty())) {
            continue;
        }
        figures << textIn(pixels, visiblePart(widget, captionArea(widget)), describe(row, widget));
    }
    return figures;
}

QList<ContrastFigure> edgeContrasts(const QImage &pixels, QWidget *window)
{
    QList<ContrastFigure> figures;
    for (const form::Control &row : form::controls) {
        if (row.kind == form::Kind::label || row.kind == form::Kind::radioButton) {
            continue;
        }
        QWidget *widget = controlNamed(window, row.name);
        figures << edgeOf(pixels, widget, describe(row, widget) + " edge");
    }
    return figures;
}

void checkFigures(const QList<ContrastFigure> &figures, double least)
{
    int under = 0;
    for (const ContrastFigure &figure : figures) {
        const bool enough = figure.ratio >= least;
        under += enough ? 0 : 1;
        qInfo("%s %-32s %5.1f:1 (%s on %s)", enough ? "  " : "!!", qPrintable(figure.what),
              figure.ratio, qPrintable(figure.foreground.name()),
              qPrintable(figure.background.name()));
    }
    QVERIFY2(under == 0,
             qPrintable(
                 QStringLiteral("%1 of %2 under %3:1").arg(under).arg(figures.size()).arg(least)));
}

QSet<QRgb> backgroundsOf(const QImage &pixels, QWidget *window)
{
    QSet<QRgb> colours{mostFrequent(pixels, pixels.rect())};
    for (const form::Control &row : form::controls) {
        QWidget *widget = controlNamed(window, row.name);
        const QRect inside = visiblePart(widget, widget->rect().adjusted(3, 3, -3, -3));
        colours << mostFrequent(pixels, inside);
    }
    return colours;
}

namespace {

// The texts and the buttons' edges of the dialog that the action opens, measured once the display
// shows it; then the dialog is closed.
void checkDialogReads(UiFixture &ui, const QString &what, const std::function<void()> &action)
{
    QList<ContrastFigure> texts;
    QList<ContrastFigure> edges;
    bool seen = false;
    std::function<void()> measureWhenOpen = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->windowHandle() == nullptr ||
            !dialog->windowHandle()->isExposed()) {
            QTimer::singleShot(5, measureWhenOpen);
            return;
        }
        dialog->repaint();
        const QImage pixels = windowPixels(dialog);
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->isVisible()) {
                texts << textIn(pixels, visiblePart(label, label->contentsRect()),
                                QStringLiteral("%1 \"%2\"").arg(what, label->text()));
            }
        }
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            texts << textIn(pixels, visiblePart(button, captionArea(button)),
                            QStringLiteral("%1's \"%2\"").arg(what, button->text()));
            edges << edgeOf(pixels, button,
                            QStringLiteral("%1's \"%2\" edge").arg(what, button->text()));
        }
        seen = true;
        dialog->done(0);
    };
    ui.withDialogHandledByTheTest([&] {
        QTimer::singleShot(0, measureWhenOpen);
        action();
    });
    QVERIFY2(seen, qPrintable(QStringLiteral("no %1 opened").arg(what)));
    QVERIFY(!texts.isEmpty());
    checkFigures(texts, 4.5);
    checkFigures(edges, 3.0);
}

} // namespace

void checkDialogsRead(UiFixture &ui)
{
    ui.click("rTopla");
    ui.setText("eSayi1", QStringLiteral("12"));
    ui.setText("eSayi2", QStringLiteral("3"));
    ui.setText("eCevap", QStringLiteral("15"));
    checkDialogReads(ui, QStringLiteral("verdict"), [&] { ui.click("bDogruMu"); });
    ui.click("rBol");
    ui.setText("eSayi2", QStringLiteral("0"));
    checkDialogReads(ui, QStringLiteral("error box"), [&] { ui.click("bDogruMu"); });
    ui.click("rTopla");
}
