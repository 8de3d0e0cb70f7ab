// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableForm.h"

#include "FittingLineEditFont.h"
#include "SystemColors.h"

#include "form/ClearButtonDescription.h"
#include "form/MainFormTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>

#include <algorithm> // std::max, std::min
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility> // std::pair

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

// A control's colours of its own, made afresh each time, so that a theme's leave nothing behind
// when the normal look returns; what it does not set it takes from its parent.
void setOwnColours(QWidget *widget,
                   std::initializer_list<std::pair<QPalette::ColorRole, std::uint32_t>> roles)
{
    QPalette palette;
    for (const auto &[role, rgb] : roles) {
        palette.setColor(role, toQColor(rgb));
    }
    widget->setPalette(palette);
}

// A container's colours: its background, and in a theme the text and the bevels of what it holds
// in the colour the theme makes for that background.
void setContainerColours(QWidget *widget, const form::FormColours &colours,
                         const form::ColourPair &pair, std::uint32_t edge)
{
    if (!colours.themed()) {
        setOwnColours(widget, {{QPalette::Window, pair.background}});
    } else {
        setOwnColours(widget, {{QPalette::Window, pair.background},
                               {QPalette::WindowText, pair.text},
                               {QPalette::Text, pair.text},
                               {QPalette::Light, edge},
                               {QPalette::Midlight, edge},
                               {QPalette::Dark, edge},
                               {QPalette::Mid, edge},
                               {QPalette::Shadow, edge}});
    }
    widget->setAutoFillBackground(true);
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

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

void TTableForm::applyLook()
{
    // A tool window's frame: title and close button only, and a size that never changes.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(form::clientWidth, form::clientHeight);
    preferFontsOfTahomasWidth();
    setFont(tahoma(form::windowFont.pixelHeight));

    // The containers paint their own colour and the edit boxes have theirs (applyColours), again
    // whenever the desktop's change; an edit box has, where it is not the window's, a font of its
    // own; no edit box limits its length; the large boxes shrink their font until a wider result
    // shows whole.
    applyColours();
    connect(&DesktopColours::instance(), &DesktopColours::changed, this,
            [this] { applyColours(); });
    for (const form::Control &row : form::controls) {
        QWidget *widget = control(row.name);
        if (row.kind == form::Kind::edit) {
            auto *edit = static_cast<QLineEdit *>(widget);
            if (form::hasOwnFont(row)) {
                edit->setFont(tahoma(row.font.pixelHeight));
            }
            edit->setMaxLength(std::numeric_limits<int>::max());
            if (form::isLargeBox(row)) {
                keepLineEditFontFitted(edit);
            }
        } else if (row.kind == form::Kind::label) {
            sizeLabelToCaption(static_cast<QLabel *>(widget));
        }
    }
}

void TTableForm::applyColours()
{
    const form::FormColours &colours = DesktopColours::instance().colours();
    const form::ColourPair face = colours.pair(form::formColour, form::Colour::windowText);
    setOwnColours(this, {{QPalette::Window, face.background}});
    setAutoFillBackground(true);
    for (const form::Control &row : form::controls) {
        QWidget *widget = control(row.name);
        const form::ColourPair pair = colours.of(row);
        if (form::isContainer(row.kind)) {
            setContainerColours(widget, colours, pair, colours.edge(form::backgroundOf(row.name)));
        } else if (row.kind == form::Kind::edit) {
            setOwnColours(widget, {{QPalette::Base, pair.background}, {QPalette::Text, pair.text}});
        }
    }
}

void TTableForm::describeControls()
{
    for (const form::Control &row : form::controls) {
        QWidget *widget = control(row.name);
        switch (row.kind) {
        case form::Kind::groupBox:
            // Qt would name a group box inside another by the outer one's title: each says its
            // own.
            widget->setAccessibleName(toQString(row.caption));
            break;
        case form::Kind::panel:
            widget->setAccessibleName(toQString(form::panelSpokenName));
            break;
        default:
            break;
        }
        // A screen reader names each key by its digit: say which number it builds; and what a
        // "C" button empties.
        switch (row.onClick) {
        case form::Handler::PreSayilar1:
        case form::Handler::PreSayilar2:
            widget->setAccessibleDescription(toQString(form::find(row.parent)->caption));
            break;
        case form::Handler::ts1Click:
        case form::Handler::ts2Click:
            widget->setAccessibleDescription(toQString(form::clearButtonDescription(row.onClick)));
            break;
        default:
            break;
        }
    }
}
