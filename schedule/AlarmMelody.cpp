// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/AlarmMelody.h"

#include "platform/MediaPlayer.h"
#include "platform/TempikError.h"

#include <QFileInfo>

// Keeps one melody open on the player between arming and firing. The name in prepared_ is set only
// after opening has returned without an error, so prepare and play can skip the opening when it
// matches. An error in prepare is dropped and leaves the name empty, which makes play open the
// file again and return the error's text.
bool AlarmMelody::isMissing(const QString& file) {
    return !QFileInfo(file).isFile();
}

QString AlarmMelody::missingText(const QString& file) {
    return tr("Nelze najít soubor ") + file + tr(". Změňte tedy melodii pro alarm.");
}

void AlarmMelody::prepare(const QString& file) {
    if (prepared_ == file)
        return;
    // Cleared first, so a failed opening cannot leave the former melody's name behind.
    prepared_.clear();
    try {
        player_->setFileName(file);
        player_->open();
        prepared_ = file;
    } catch (const TempikError&) {
    }
}

void AlarmMelody::release() {
    if (playing_ || prepared_.isEmpty())
        return;
    player_->close();
    prepared_.clear();
}

QString AlarmMelody::play(const QString& file) {
    try {
        if (prepared_ != file) {
            prepared_.clear();
            player_->setFileName(file);
            player_->open();
            prepared_ = file;
        }
        player_->play();
        playing_ = true;
    } catch (const TempikError& e) {
        prepared_.clear(); // the next arming opens it afresh
        return e.text();
    }
    return QString();
}

void AlarmMelody::stop() {
    if (playing_)
        player_->stop();
    playing_ = false;
}
