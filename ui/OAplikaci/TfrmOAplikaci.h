// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TfrmOAplikaci, the about box: the program's name, version and author, and a link to the
// author's web site. Created once at start and only shown and hidden afterwards, so edits in
// its memo last until the program ends.

#include <QDialog>

class ClickableImage;
class DesktopOpener;
class QLabel;
class QTextEdit;

class TfrmOAplikaci : public QDialog {
    Q_OBJECT
public:
    // Centred over `owner`; the web site opens through `opener`.
    TfrmOAplikaci(QWidget* owner, DesktopOpener& opener);

private:
    // Controls, found by these object names in tests.
    QTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ClickableImage* Label3 = nullptr;

public slots:
    void FormShow();
    void Label3Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
    DesktopOpener& opener_;
};
