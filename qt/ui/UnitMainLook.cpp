// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FittingLineEditFont.h"
#include "SystemColors.h"
#include "UnitMain.h"
#include "form/MainFormTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm> // std::max, std::min
#include <limits>

namespace {

// Where Tahoma is missing, a sans serif of close width keeps the captions within the layout:
// families Debian has (fonts-liberation2, fonts-croscore, fonts-urw-base35, fonts-freefont-ttf),
// then Arial where Microsoft's fonts are installed.
void preferFontsOfTahomasWidth()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("FreeSans"),
                                QStringLiteral("Arial")});
}

QFont tahoma(int pixelHeight)
{
    // Pixel heights cannot be written in a form definition, so the fonts are set here.
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void paintOwnBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setEditColours(QLineEdit *edit, const QColor &base, const QColor &text)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}

// A label sizes itself to its caption, ink included where a glyph reaches past its advance; but a
// wider font than Tahoma must not make it run into the control to its right: it keeps its place
// and ends where that control (or its parent's inside) begins. Any font close to Tahoma's width
// still shows the whole caption.
void sizeLabelToCaption(QLabel *label)
{
    const int ink = QFontMetrics(label->font()).boundingRect(label->text()).right() + 1;
    const QSize wanted(std::max(label->sizeHint().width(), ink), label->sizeHint().height());
    const QRect row(label->pos(), wanted);
    const QWidget *parent = label->parentWidget();
    int room = parent->contentsRect().right() + 1 - row.left();
    for (const QObject *child : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (sibling == nullptr || sibling == label) {
            continue;
        }
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= row.bottom() && other.bottom() >= row.top();
        if (sameRow && other.left() >= row.left()) {
            room = std::min(room, other.left() - row.left());
        }
    }
    label->resize(std::min(wanted.width(), room), wanted.height());
}

} // namespace

void TMForm::applyLook()
{
    // A tool window's frame: title and close button only, and a size that never changes.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(form::clientWidth, form::clientHeight);
    preferFontsOfTahomasWidth();
    setFont(tahoma(form::windowFont.pixelHeight));

    // The containers paint their own colour; the edit boxes have their colours and, where it is
    // not the window's, a font of their own.
    paintOwnBackground(this, colourOf(form::formColour));
    for (const form::Control &control : form::controls) {
        auto *widget = findChild<QWidget *>(
            QString::fromLatin1(control.name.data(), qsizetype(control.name.size())));
        if (form::isContainer(control.kind)) {
            paintOwnBackground(widget, colourOf(control.colour));
        } else if (control.kind == form::Kind::edit) {
            auto *edit = static_cast<QLineEdit *>(widget);
            setEditColours(edit, colourOf(control.colour), colourOf(control.font.colour));
            if (control.font.pixelHeight != form::windowFont.pixelHeight ||
                control.font.colour != form::windowFont.colour) {
                edit->setFont(tahoma(control.font.pixelHeight));
            }
        }
    }
    // A result wider than the large boxes shrinks its font until it shows whole.
    keepLineEditFontFitted(eSonuc);
    keepLineEditFontFitted(eCevap);

    // No edit box limits its length.
    for (QLineEdit *edit : {eSayi1, eSayi2, eSonuc, eDogru, eYanlis, eCevap}) {
        edit->setMaxLength(std::numeric_limits<int>::max());
    }

    // Qt would name a group box inside another by the outer one's title: each says its own. The
    // panel has no caption to say.
    for (QGroupBox *group : {grpSayilar, GroupBox2, GroupBox3, GroupBox1}) {
        group->setAccessibleName(group->title());
    }
    PP->setAccessibleName(QString::fromStdU16String(std::u16string(form::panelSpokenName)));

    // A screen reader names each key by its digit; say which number it builds.
    for (const QGroupBox *keypad : {GroupBox2, GroupBox3}) {
        for (QPushButton *key : keypad->findChildren<QPushButton *>()) {
            key->setAccessibleDescription(keypad->title());
        }
    }
    const QString clears = QStringLiteral("%1 kutusunu boşaltır");
    ts1->setAccessibleDescription(clears.arg(Label1->text()));
    ts2->setAccessibleDescription(clears.arg(Label2->text()));

    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6}) {
        sizeLabelToCaption(label);
    }
}
