// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Stopky" tab: the stopwatch and the list of saved times. Both are the session's; the
// display and the list show them.

#include "ui/Hlavni/TfrmHlavni.h"

#include "stopwatch/SavedTimes.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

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
    session_.toggleStopwatch();
}

void TfrmHlavni::btnStopkyResetClick() {
    session_.resetStopwatch();
}

void TfrmHlavni::showStopwatch() {
    if (!windowBuilt_)
        return;
    const StopwatchEngine& stopwatch = session_.stopwatch();
    btnStopky->setText(stopwatch.running() ? tr("Stop") : tr("Start"));
    const StopwatchTime time = stopwatch.reading();
    setLabelText(lblSMS, stopwatchSecondsText(time.seconds, time.tenths));
    setLabelText(lblM, stopwatchMinutesText(time.minutes));
    setLabelText(lblH, stopwatchHoursText(time.hours)); // "100:" takes a third digit
}

void TfrmHlavni::BitBtnSaveClick() {
    // The stopwatch goes on running behind the dialog; the dialog keeps the time of the click.
    frmStopky->setTexts(stopwatchTimeText(session_.stopwatch().reading()),
                        savedTimeDateText(session_.currentTime().date()), QString());
    session_.beginNewSavedTime();
    frmStopky->exec();
}

void TfrmHlavni::btnUpravitClick() {
    const int row = selectedRow(lbxStopky);
    if (!session_.beginEditSavedTime(row))
        return;
    const SavedTimeEntry entry = *session_.savedTimes().entryAt(row);
    frmStopky->setTexts(entry.time, entry.date, entry.note);
    frmStopky->exec();
}

void TfrmHlavni::storeStopkyEntry(const QString& line) {
    session_.storeSavedTime(line);
    clearSelection(lbxStopky);
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::showSavedTimeStored(int row, bool inserted) {
    if (!windowBuilt_)
        return;
    const QString& line = session_.savedTimes().lines().at(row);
    const QSignalBlocker blocker(lbxStopky);
    if (inserted)
        lbxStopky->insertItem(row, line);
    else
        lbxStopky->item(row)->setText(line);
}

void TfrmHlavni::showSavedTimeRemoved(int row) {
    if (!windowBuilt_)
        return;
    {
        const QSignalBlocker blocker(lbxStopky);
        delete lbxStopky->takeItem(row);
    }
    clearSelection(lbxStopky);
}

void TfrmHlavni::showSavedTimesCleared() {
    if (!windowBuilt_)
        return;
    const QSignalBlocker blocker(lbxStopky);
    lbxStopky->clear();
}

void TfrmHlavni::lbxStopkyClick() {
    setSelectionButtonsEnabled(true);
}

void TfrmHlavni::btnSmazatClick() {
    const int row = selectedRow(lbxStopky);
    if (row < 0)
        return;
    session_.removeSavedTime(row);
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnSmazatVseClick() {
    if (!services_.dialogs->confirmYesNo(SavedTimesList::clearQuestion()))
        return;
    session_.clearSavedTimes();
    setSelectionButtonsEnabled(false);
}

void TfrmHlavni::btnNacistClick() {
    session_.loadSavedTime(selectedRow(lbxStopky));
}

void TfrmHlavni::setSelectionButtonsEnabled(bool enabled) {
    session_.setSavedTimeSelected(enabled);
    for (QPushButton* button : {btnUpravit, btnNacist, btnSmazat})
        button->setEnabled(session_.savedTimes().selectionActs());
}
