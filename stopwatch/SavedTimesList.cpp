// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopwatch/SavedTimesList.h"

// Keeps the saved lines and the row being edited; beginEdit or beginNew sets that row, and store
// then replaces or prepends by it. Rows outside the list are refused.
std::optional<SavedTimeEntry> SavedTimesList::entryAt(int row) const {
    if (row < 0 || row >= lines_.size())
        return std::nullopt;
    return splitSavedTimeLine(lines_.at(row));
}

bool SavedTimesList::beginEdit(int row) {
    if (row < 0 || row >= lines_.size())
        return false;
    editRow_ = row;
    return true;
}

SavedTimesList::Stored SavedTimesList::store(const QString& line) {
    // An edit row past the end, as after clear(), falls through to the insertion.
    if (editRow_ >= 0 && editRow_ < lines_.size()) {
        lines_[editRow_] = line; // in place: the entry keeps its position
        return {editRow_, false};
    }
    lines_.prepend(line);
    editRow_ = 0;
    return {0, true};
}

bool SavedTimesList::remove(int row) {
    if (row < 0 || row >= lines_.size())
        return false;
    lines_.removeAt(row);
    return true;
}
