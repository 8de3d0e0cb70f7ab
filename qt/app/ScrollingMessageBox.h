// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class MessageTextView;
class QPushButton;

// A message too long for a message box: the same caption and "OK" button, the text in a
// read-only view that breaks it into lines between words, or anywhere in a word wider than the
// view, and scrolls (MessageTextView.h), the whole box at most the screen's work area and centred
// in it, so that its caption and its button stay in view.
class ScrollingMessageBox : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    ScrollingMessageBox(const QString &caption, const QString &text, QWidget *parent);

    QString text() const { return text_; }
    QPushButton *okButton() const { return ok_; }
    MessageTextView *view() const { return view_; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitToWorkArea();

    QString text_;
    MessageTextView *view_ = nullptr;
    QPushButton *ok_ = nullptr;
};
