// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <functional>

class Dialogs;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The stopwatch-entry dialog: date, time and note of one saved time. The main window fills
// the three boxes and says whether a new entry is made or one is edited; "Ulož" hands the
// line back to it.
class TfrmStopky : public QDialog {
    Q_OBJECT
public:
    // Stores the entry's line; throws TempikError when it cannot be written, and the dialog
    // then stays open with what the user typed.
    using StoreEntry = std::function<void(const QString& line)>;

    // Centred over `owner`; errors of its buttons are shown by `dialogs`.
    TfrmStopky(QWidget* owner, Dialogs& dialogs, StoreEntry storeEntry);

    // Puts the texts in whole: the length limits of the boxes hold only for typing.
    void setTexts(const QString& cas, const QString& datum, const QString& poznamky);

private:
    // Controls, found by these object names in tests.
    QFrame* PanelStopkyUloz = nullptr;
    QFrame* HeaderControl1 = nullptr;
    QLabel* lblCas = nullptr;
    QLabel* lblDatum = nullptr;
    QLabel* lblPoznamky = nullptr;
    QLineEdit* edtCas = nullptr;
    QLineEdit* edtDatum = nullptr;
    QLineEdit* edtPoznamky = nullptr;
    QPushButton* btnUloz = nullptr;
    QPushButton* btnStorno2 = nullptr;

public slots:
    void FormShow();
    void btnUlozClick();
    void btnStorno2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize outerSize() const;

    QWidget* owner_;
    Dialogs& dialogs_;
    StoreEntry storeEntry_;
    bool sized_ = false;
};
