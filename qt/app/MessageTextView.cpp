// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageTextView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringView>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace {

// As a plain text view keeps its text from its frame.
constexpr int textMargin = 4;

std::u16string_view unitsOf(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

QTextOption lineOption(bool rightToLeft)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    return option;
}

// Measures how much of a paragraph's rest fits a line, a stretch at a time, starting from a little
// more than the last line took, so that each code unit is laid out about once.
class LineMeasure {
public:
    LineMeasure(const QFont &font, bool rightToLeft) : font_(font), rightToLeft_(rightToLeft) {}

    void setRightToLeft(bool rightToLeft) { rightToLeft_ = rightToLeft; }

    std::size_t operator()(std::u16string_view piece, int width)
    {
        std::size_t stretch = std::max<std::size_t>(lastFit_ + lastFit_ / 4, 32);
        for (;;) {
            const std::size_t available = std::min(stretch, piece.size());
            QTextLayout layout(QString::fromUtf16(piece.data(), qsizetype(available)), font_);
            QTextOption option = lineOption(rightToLeft_);
            option.setWrapMode(QTextOption::WrapAnywhere);
            layout.setTextOption(option);
            layout.setCacheEnabled(false);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(width);
            const std::size_t fit = std::size_t(std::max(line.textLength(), 0));
            const int height = int(std::ceil(line.height()));
            layout.endLayout();
            if (fit < available || available == piece.size()) {
                lastFit_ = fit;
                heights.push_back(height);
                return fit;
            }
            stretch *= 2;
        }
    }

    // The height of each line measured, in order.
    std::vector<int> heights;

private:
    QFont font_;
    bool rightToLeft_;
    std::size_t lastFit_ = 0;
};

} // namespace

MessageTextView::MessageTextView(const QString &text, QWidget *parent)
    : QAbstractScrollArea(parent), text_(text)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text on the box's own background, as a message box shows its text.
    viewport()->setBackgroundRole(QPalette::Window);
}

int MessageTextView::margin() const
{
    return textMargin;
}

int MessageTextView::breakLines(int width)
{
    if (width == width_) {
        return textHeight_;
    }
    width_ = width;
    const std::u16string_view units = unitsOf(text_);
    const auto beginsParagraph = [units](std::size_t at) {
        return at == 0 || units[at - 1] == u'\n' || units[at - 1] == u'\r';
    };
    // A paragraph's direction from its first strong character, as a plain text view has it.
    const auto rightToLeftFrom = [&](std::size_t start) {
        const std::size_t end = std::min(units.find_first_of(u"\r\n", start), units.size());
        return QStringView(text_).mid(qsizetype(start), qsizetype(end - start)).isRightToLeft();
    };
    LineMeasure measure(font(), false);
    lines_ = drill::breakIntoLines(units, std::max(width, 1),
                                   [&](std::u16string_view piece, int lineWidth) {
                                       const auto start = std::size_t(piece.data() - units.data());
                                       if (beginsParagraph(start)) {
                                           measure.setRightToLeft(rightToLeftFrom(start));
                                       }
                                       return measure(piece, lineWidth);
                                   });
    looks_.clear();
    looks_.reserve(lines_.size());
    const int emptyLineHeight = fontMetrics().height();
    std::size_t measured = 0;
    int top = 0;
    bool rightToLeft = false;
    for (const drill::TextLine &line : lines_) {
        if (beginsParagraph(line.start)) {
            rightToLeft = rightToLeftFrom(line.start);
        }
        // Only the lines of an empty paragraph were not measured.
        const int height = line.length > 0 && measured < measure.heights.size()
                               ? std::max(measure.heights[measured++], 1)
                               : emptyLineHeight;
        looks_.push_back({top, height, rightToLeft});
        top += height;
    }
    textHeight_ = top;
    updateScrollBar();
    viewport()->update();
    return textHeight_;
}

void MessageTextView::updateScrollBar()
{
    const int shown = viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, std::max(0, textHeight_ + 2 * textMargin - shown));
    bar->setPageStep(std::max(shown, 1));
    bar->setSingleStep(std::max(fontMetrics().lineSpacing(), 1));
}

int MessageTextView::widthInView() const
{
    return viewport()->width() - 2 * textMargin;
}

void MessageTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Broken again only once broken for a width: the box sizes itself from its first breaking,
    // and the sizes a widget passes through before it is shown would each cost a breaking.
    if (width_ >= 0) {
        breakLines(widthInView());
    }
    updateScrollBar();
}

int MessageTextView::lineAtY(int y) const
{
    const auto after =
        std::upper_bound(looks_.begin(), looks_.end(), y,
                         [](int value, const LineLook &look) { return value < look.top; });
    return std::max(int(after - looks_.begin()) - 1, 0);
}

int MessageTextView::lineAt(int offset) const
{
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), std::size_t(offset),
        [](std::size_t value, const drill::TextLine &line) { return value < line.start; });
    return std::max(int(after - lines_.begin()) - 1, 0);
}

QTextLine MessageTextView::layLine(QTextLayout &layout, int line) const
{
    const drill::TextLine &shown = lines_[std::size_t(line)];
    layout.setText(text_.mid(qsizetype(shown.start), qsizetype(shown.length)));
    layout.setFont(font());
    layout.setTextOption(lineOption(looks_[std::size_t(line)].rightToLeft));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    laid.setLineWidth(std::max(width_, 1));
    laid.setPosition(QPointF(textMargin, textMargin + looks_[std::size_t(line)].top -
                                             verticalScrollBar()->value()));
    layout.endLayout();
    return laid;
}

void MessageTextView::paintEvent(QPaintEvent *event)
{
    if (width_ < 0) {
        breakLines(widthInView());
    }
    if (lines_.empty()) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    const int scrolled = verticalScrollBar()->value() - textMargin;
    const QRect area = event->rect();
    const int first = lineAtY(area.top() + scrolled);
    for (int line = first; line < int(lines_.size()); ++line) {
        if (looks_[std::size_t(line)].top - scrolled > area.bottom()) {
            break;
        }
        QTextLayout layout;
        layLine(layout, line);
        layout.draw(&painter, QPointF(0, 0));
    }
}

QRect MessageTextView::characterRect(int offset) const
{
    if (lines_.empty() || offset < 0 || offset >= text_.size()) {
        return {};
    }
    const int line = lineAt(offset);
    const drill::TextLine &shown = lines_[std::size_t(line)];
    QTextLayout layout;
    const QTextLine laid = layLine(layout, line);
    const int inLine = std::clamp(offset - int(shown.start), 0, int(shown.length));
    const qreal from = laid.cursorToX(inLine);
    const qreal to = laid.cursorToX(inLine + 1);
    const QRect rect(QPoint(int(std::floor(std::min(from, to))), int(laid.y())),
                     QPoint(int(std::ceil(std::max(from, to))) - 1,
                            int(std::ceil(laid.y() + laid.height())) - 1));
    return rect.intersects(viewport()->rect()) ? rect : QRect();
}

int MessageTextView::offsetAt(QPoint point) const
{
    if (lines_.empty() || !viewport()->rect().contains(point)) {
        return -1;
    }
    const int line = lineAtY(point.y() + verticalScrollBar()->value() - textMargin);
    QTextLayout layout;
    const QTextLine laid = layLine(layout, line);
    return int(lines_[std::size_t(line)].start) + laid.xToCursor(point.x());
}

void MessageTextView::scrollToOffset(int offset)
{
    if (lines_.empty()) {
        return;
    }
    const LineLook &look = looks_[std::size_t(lineAt(offset))];
    QScrollBar *bar = verticalScrollBar();
    if (look.top < bar->value()) {
        bar->setValue(look.top);
    } else if (look.top + look.height + 2 * textMargin > bar->value() + viewport()->height()) {
        bar->setValue(look.top + look.height + 2 * textMargin - viewport()->height());
    }
}

void MessageTextView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event->matches(QKeySequence::MoveToStartOfDocument) || event->key() == Qt::Key_Home) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->key() == Qt::Key_End) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}
