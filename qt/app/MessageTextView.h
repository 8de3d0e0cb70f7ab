// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/LineBreaking.h"

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>

#include <vector>

// A read-only view of a message too long for a message box. It is broken into lines once, by the
// program's own rule (drill/LineBreaking.h), each line measured on its own, and only the lines in
// view are laid out and painted: Qt's text layout, given a page at once, lays all of it out and
// costs far more than its length for text whose direction changes at every character. Each line
// keeps its paragraph's direction. It scrolls with its scroll bar, the wheel and the keys; screen
// readers get the whole text once its accessibility is installed (MessageTextAccessible.h).
class MessageTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    MessageTextView(const QString &text, QWidget *parent);

    const QString &text() const { return text_; }

    // Breaks the text into lines as wide as `width` pixels of text, the margins not counted, and
    // returns how tall they are together.
    int breakLines(int width);
    // The margin on either side of the text and above and below it.
    int margin() const;

    const std::vector<drill::TextLine> &lines() const { return lines_; }
    // Where the code unit `offset` is drawn, in the viewport's coordinates; empty outside it.
    QRect characterRect(int offset) const;
    // The code unit drawn at a point of the viewport, or -1.
    int offsetAt(QPoint point) const;
    // Scrolls so that the line holding the code unit `offset` is in view.
    void scrollToOffset(int offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct LineLook {
        int top;          // from the text's top
        int height;       // of the fonts the line uses
        bool rightToLeft; // its paragraph's direction
    };

    int widthInView() const;
    int lineAt(int offset) const;
    int lineAtY(int y) const;
    void updateScrollBar();
    QTextLine layLine(QTextLayout &layout, int line) const;

    QString text_;
    std::vector<drill::TextLine> lines_;
    std::vector<LineLook> looks_;
    int width_ = -1;
    int textHeight_ = 0;
};
