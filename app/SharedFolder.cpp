// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in that keeps the folder and the name in memory and knows only this computer.

#include "app/SharedFolder.h"

#include "platform/WallClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

SharedFolder::SharedFolder(const QString& dataFolder, const QString& machineIdFile,
                           WallClock* clock, QObject* parent)
    : QObject(parent), clock_(clock), name_(QSysInfo::machineHostName()) {
    Q_UNUSED(dataFolder);
    Q_UNUSED(machineIdFile);
    SharedComputer self;
    self.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    self.name = name_;
    self.thisComputer = true;
    snapshot_.computers.push_back(self);
}

QString SharedFolder::folder() const {
    return folder_;
}

QString SharedFolder::computerId() const {
    return snapshot_.computers.front().id;
}

QString SharedFolder::computerName() const {
    return name_;
}

QString SharedFolder::setFolder(const QString& dir) {
    if (!dir.isEmpty() && !QFileInfo(dir).isDir())
        return QCoreApplication::translate("SharedFolder", "Sdílená složka %1 neexistuje")
            .arg(QDir::toNativeSeparators(dir));
    const QString chosen = dir.isEmpty() ? QString() : QFileInfo(dir).absoluteFilePath();
    if (chosen != folder_) {
        folder_ = chosen;
        emit sharingChanged();
    }
    return {};
}

QString SharedFolder::setComputerName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("SharedFolder", "Název počítače nesmí být prázdný");
    if (trimmed != name_) {
        name_ = trimmed;
        snapshot_.computers.front().name = trimmed;
        emit sharingChanged();
    }
    return {};
}

void SharedFolder::publish(const QStringList& historyLines, const RunFactsFile& facts,
                           const HistoryRun* current, qint64 totalSeconds) {
    Q_UNUSED(historyLines);
    Q_UNUSED(facts);
    Q_UNUSED(current);
    snapshot_.computers.front().totalSeconds = totalSeconds;
    snapshot_.readAt = clock_ ? clock_->now() : QDateTime();
}

const SharedSnapshot& SharedFolder::snapshot() const {
    return snapshot_;
}
