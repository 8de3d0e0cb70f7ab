// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FittingLineEditFont.h"

#include "drill/FittingFont.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <string_view>

namespace {

// QLineEdit's own margin between its contents rectangle and the text line, on each side.
constexpr int textLineMargin = 2;

} // namespace

int lineEditTextWidth(const QLineEdit *edit)
{
    // The option QLineEdit paints its frame with.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * textLineMargin;
}

int lineEditWidthUsed(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text) + 1;
}

void fitLineEditFont(QLineEdit *edit)
{
    const QString text = edit->text();
    const std::u16string_view view(reinterpret_cast<const char16_t *>(text.utf16()),
                                   std::size_t(text.size()));
    QFont font = edit->font();
    const int pixels = drill::fittingFontPixels(
        view, lineEditTextWidth(edit), [&font](std::u16string_view measured, int size) {
            font.setPixelSize(size);
            return lineEditWidthUsed(
                QString::fromRawData(reinterpret_cast<const QChar *>(measured.data()),
                                     qsizetype(measured.size())),
                font);
        });
    if (edit->font().pixelSize() != pixels) {
        font.setPixelSize(pixels);
        edit->setFont(font);
    }
}

void keepLineEditFontFitted(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { fitLineEditFont(edit); });
    fitLineEditFont(edit);
}
