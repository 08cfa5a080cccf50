// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Stopky" tab: the stopwatch and the list of saved times behind Stopky.txt. Their state
// is the stopwatch's engine and savedTimes_ (stopwatch/SavedTimesList); the controls mirror it.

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
    if (stopwatch.running()) {
        stopwatch.stop();
        TimerStopky->stop();
    } else {
        stopwatch.start(services_.ticks->tickCount());
        TimerStopky->start();
    }
    showStopwatchButton();
}

void TfrmHlavni::btnStopkyResetClick() {
    stopwatch.reset();
    TimerStopky->stop();
    showStopwatchButton();
    showStopwatchReading();
}

void TfrmHlavni::showStopwatchButton() {
    btnStopky->setText(stopwatch.running() ? tr("Stop") : tr("Start"));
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
    } else if (stopwatch.running() && !TimerStopky->isActive()) {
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
    savedTimes_.beginNew();
    frmStopky->exec();
}

void TfrmHlavni::btnUpravitClick() {
    const int row = selectedRow(lbxStopky);
    if (!savedTimes_.beginEdit(row))
        return;
    const SavedTimeEntry entry = *savedTimes_.entryAt(row);
    frmStopky->setTexts(entry.time, entry.date, entry.note);
    frmStopky->exec();
}

void TfrmHlavni::storeStopkyEntry(const QString& line) {
    const SavedTimesList::Stored stored = savedTimes_.store(line);
    {
        const QSignalBlocker blocker(lbxStopky);
        if (stored.inserted)
            lbxStopky->insertItem(stored.row, line);
        else
            lbxStopky->item(stored.row)->setText(line);
    }
    dataFiles_->writeSavedTimes(savedTimes_.lines());
    clearSelection(lbxStopky);
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::lbxStopkyClick() {
    setSelectionButtonsEnabled(true);
}

void TfrmHlavni::btnSmazatClick() {
    const int row = selectedRow(lbxStopky);
    if (!savedTimes_.remove(row))
        return;
    {
        const QSignalBlocker blocker(lbxStopky);
        delete lbxStopky->takeItem(row);
    }
    // Nothing stays selected, even when the write below fails.
    clearSelection(lbxStopky);
    dataFiles_->writeSavedTimes(savedTimes_.lines());
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnSmazatVseClick() {
    if (!services_.dialogs->confirmYesNo(SavedTimesList::clearQuestion()))
        return;
    savedTimes_.clear();
    {
        const QSignalBlocker blocker(lbxStopky);
        lbxStopky->clear();
    }
    dataFiles_->writeSavedTimes(savedTimes_.lines());
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnNacistClick() {
    const std::optional<SavedTimeEntry> entry = savedTimes_.entryAt(selectedRow(lbxStopky));
    if (!entry)
        return;
    const StopwatchTimeParse parsed = parseStopwatchTime(entry->time);
    if (!parsed.time) {
        // The stopwatch stays exactly as it was.
        services_.dialogs->message(parsed.error);
        return;
    }
    stopwatch.load(*parsed.time);
    TimerStopky->stop();
    showStopwatchButton();
    showStopwatchReading();
}

void TfrmHlavni::setSelectionButtonsEnabled(bool enabled) {
    savedTimes_.setSelectionActs(enabled);
    for (QPushButton* button : {btnUpravit, btnNacist, btnSmazat})
        button->setEnabled(savedTimes_.selectionActs());
}
