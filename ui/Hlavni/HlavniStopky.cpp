// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Stopky" tab: the stopwatch and the list of saved times behind Stopky.txt.

#include "ui/Hlavni/TfrmHlavni.h"

#include "platform/Dialogs.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "stopwatch/SavedTimes.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString kStart = QStringLiteral("Start");
const QString kStop = QStringLiteral("Stop");

// The selected entry, or -1. Edit, delete and load act only on a selected entry.
int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Without the list's signals: only the user's own selection counts as a click.
void clearSelection(QListWidget* list) {
    const QSignalBlocker blocker(list);
    list->setCurrentRow(-1);
    list->clearSelection();
}

} // namespace

void TfrmHlavni::btnStopkyClick() {
    if (btnStopky->text() != kStart) {
        TimerStopky->stop();
        btnStopky->setText(kStart);
        return;
    }
    stopwatch.start(services_.ticks->tickCount());
    TimerStopky->start();
    btnStopky->setText(kStop);
}

void TfrmHlavni::btnStopkyResetClick() {
    stopwatch.reset();
    TimerStopky->stop();
    btnStopky->setText(kStart);
    showStopwatchReading();
}

void TfrmHlavni::TimerStopkyTimer() {
    stopwatch.onTimer(services_.ticks->tickCount());
    showStopwatchReading();
}

// The display timer only draws: the time comes from the tick count. While nobody sees the
// window (hidden in the tray or minimised) it sleeps, and showing the window brings the
// display up to date at once.
void TfrmHlavni::stopwatchDisplayFollows(bool windowShown) {
    if (!windowShown) {
        TimerStopky->stop();
    } else if (btnStopky->text() == kStop && !TimerStopky->isActive()) {
        guarded(&TfrmHlavni::TimerStopkyTimer);
        TimerStopky->start();
    }
}

void TfrmHlavni::showStopwatchReading() {
    const StopwatchTime time = stopwatch.reading();
    setLabelText(lblSMS, stopwatchSecondsText(time.seconds, time.tenths));
    setLabelText(lblM, stopwatchMinutesText(time.minutes));
    setLabelText(lblH, stopwatchHoursText(time.hours)); // "100:" takes a third digit
}

void TfrmHlavni::BitBtnSaveClick() {
    // The stopwatch goes on running behind the dialog; the dialog keeps the time of the click.
    frmStopky->setTexts(stopwatchTimeText(stopwatch.reading()),
                        savedTimeDateText(services_.clock->today()), QString());
    StopkyNewEntry = true;
    frmStopky->exec();
}

void TfrmHlavni::btnUpravitClick() {
    const int row = selectedRow(lbxStopky);
    if (row < 0)
        return;
    StopkyEditIndex = row;
    const SavedTimeEntry entry = splitSavedTimeLine(lbxStopky->item(row)->text());
    frmStopky->setTexts(entry.time, entry.date, entry.note);
    StopkyNewEntry = false;
    frmStopky->exec();
}

void TfrmHlavni::storeStopkyEntry(const QString& line) {
    {
        const QSignalBlocker blocker(lbxStopky);
        QListWidgetItem* edited = StopkyNewEntry ? nullptr : lbxStopky->item(StopkyEditIndex);
        if (edited) {
            edited->setText(line); // in place: the entry keeps its position
        } else {
            lbxStopky->insertItem(0, line);
            // Should the write fail, "Ulož" again replaces this entry instead of adding a
            // second copy.
            StopkyNewEntry = false;
            StopkyEditIndex = 0;
        }
    }
    dataFiles_->writeSavedTimes(itemTexts(lbxStopky));
    clearSelection(lbxStopky);
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::lbxStopkyClick() {
    setSelectionButtonsEnabled(true);
}

void TfrmHlavni::btnSmazatClick() {
    const int row = selectedRow(lbxStopky);
    if (row < 0)
        return;
    {
        const QSignalBlocker blocker(lbxStopky);
        delete lbxStopky->takeItem(row);
    }
    // Nothing stays selected, even when the write below fails.
    clearSelection(lbxStopky);
    dataFiles_->writeSavedTimes(itemTexts(lbxStopky));
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnSmazatVseClick() {
    if (!services_.dialogs->confirmYesNo(QStringLiteral("Opravdu si přejete vymazat celý seznam?")))
        return;
    {
        const QSignalBlocker blocker(lbxStopky);
        lbxStopky->clear();
    }
    dataFiles_->writeSavedTimes(itemTexts(lbxStopky));
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnNacistClick() {
    const int row = selectedRow(lbxStopky);
    if (row < 0)
        return;
    const SavedTimeEntry entry = splitSavedTimeLine(lbxStopky->item(row)->text());
    const StopwatchTimeParse parsed = parseStopwatchTime(entry.time);
    if (!parsed.time) {
        // The stopwatch stays exactly as it was.
        services_.dialogs->message(parsed.error);
        return;
    }
    stopwatch.load(*parsed.time);
    TimerStopky->stop();
    btnStopky->setText(kStart);
    showStopwatchReading();
}

void TfrmHlavni::setSelectionButtonsEnabled(bool enabled) {
    btnUpravit->setEnabled(enabled);
    btnNacist->setEnabled(enabled);
    btnSmazat->setEnabled(enabled);
}
