// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The list of saved times behind Stopky.txt, newest first: which entry the entry dialog
// edits, where a stored line goes, and when the buttons that act on a selected entry are
// usable. The window's list only mirrors it; rows are the window's selection.

#include "stopwatch/SavedTimes.h"

#include <QCoreApplication>
#include <QStringList>

class SavedTimesList {
    Q_DECLARE_TR_FUNCTIONS(SavedTimesList)
public:
    void setLines(QStringList lines) { lines_ = std::move(lines); }
    const QStringList& lines() const { return lines_; }

    // The entry at a row, split into its fields; none outside the list.
    std::optional<SavedTimeEntry> entryAt(int row) const;

    // The entry dialog opens for a new entry, or for the one at `row`; false when there is
    // no such entry and the dialog stays shut.
    void beginNew() { editRow_ = -1; }
    bool beginEdit(int row);

    // Stores the dialog's line in place of the edited entry, or new at the top; returns its
    // row. A new entry counts as the edited one afterwards, so that a second store after a
    // failed write replaces it instead of adding a copy.
    struct Stored {
        int row = 0;
        bool inserted = false;
    };
    Stored store(const QString& line);
    // False when there is no entry at `row`.
    bool remove(int row);
    void clear() { lines_.clear(); }

    // The edit, load and delete buttons: usable once the user selects an entry, until the
    // list changes.
    bool selectionActs() const { return selectionActs_; }
    void setSelectionActs(bool acts) { selectionActs_ = acts; }

    static QString clearQuestion() { return tr("Opravdu si přejete vymazat celý seznam?"); }

private:
    QStringList lines_;
    int editRow_ = -1; // -1: the dialog makes a new entry
    bool selectionActs_ = false;
};
