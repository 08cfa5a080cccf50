// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the merge of the shared folder gives the views and the report: every computer that
// shares it, with its runs.

#include "app/HistoryLineReader.h"

#include <QDateTime>
#include <QString>

#include <vector>

struct SharedComputer {
    QString id;
    QString name;
    bool thisComputer = false;
    qint64 totalSeconds = 0;
    QDateTime updated;            // its last write; invalid for this computer
    std::vector<HistoryRun> runs; // finished runs and the current one (ended Running), oldest first
};

struct SharedSnapshot {
    std::vector<SharedComputer> computers; // this computer first, then by name
    int skippedLines = 0;                  // lines and files of other computers that did not read
    QDateTime readAt;
};
