// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The folder the user syncs between computers: this computer publishes its runs there, in
// files of its own, and reads everyone's.

#include "app/RunFacts.h"
#include "app/SharedRuns.h"

#include <QObject>
#include <QString>
#include <QStringList>

class WallClock;

class SharedFolder : public QObject {
    Q_OBJECT
public:
    // dataFolder: this computer's data folder (Sdileni.txt); machineIdFile: /etc/machine-id.
    SharedFolder(const QString& dataFolder, const QString& machineIdFile, WallClock* clock,
                 QObject* parent = nullptr);
    QString folder() const; // empty: not shared
    QString computerId() const;
    QString computerName() const;
    // Sets or stops sharing (an empty dir stops it). Returns the error for the user (names the
    // folder and what is wrong; translated) or an empty string; nothing changes on an error.
    QString setFolder(const QString& dir);
    QString setComputerName(const QString& name);
    // This computer's runs, for publishing: the history lines (newest first), their facts,
    // and the current run (null: none), its total.
    void publish(const QStringList& historyLines, const RunFactsFile& facts,
                 const HistoryRun* current, qint64 totalSeconds);
    // Everyone's runs as last read (read off the calling thread, watched for changes).
    const SharedSnapshot& snapshot() const;
signals:
    void snapshotChanged(); // a new read finished
    void sharingChanged();  // folder or name changed

private:
    WallClock* clock_ = nullptr;
    QString folder_;
    QString name_;
    SharedSnapshot snapshot_;
};
