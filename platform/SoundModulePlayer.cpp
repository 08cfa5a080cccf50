// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SoundModulePlayer.h"

#include <QCoreApplication>

#include "platform/TempikError.h"

#include <QDir>
#include <QLibrary>

SoundModulePlayer::SoundModulePlayer(const QString& modulePath, const QString& sinkDescription)
    : modulePath_(modulePath), sinkDescription_(sinkDescription) {}

// The module stays loaded to the end: the player it made may still own its threads.
SoundModulePlayer::~SoundModulePlayer() = default;

void SoundModulePlayer::setFileName(const QString& path) {
    fileName_ = path;
    if (player_)
        player_->setFileName(path);
}

void SoundModulePlayer::open() {
    if (!player_) {
        QLibrary module(modulePath_);
        auto make = reinterpret_cast<TempikMakeSoundPlayer>(module.resolve(TEMPIK_SOUND_FACTORY));
        MediaPlayer* made = make ? make(sinkDescription_.toUtf8().constData()) : nullptr;
        if (!made)
            throw TempikError(
                QCoreApplication::translate(
                    "MediaPlayer", "Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze "
                                   "načíst (%3)")
                    .arg(fileName_, QDir::toNativeSeparators(modulePath_),
                         make ? QCoreApplication::translate("MediaPlayer", "nevytvořil přehrávač")
                              : module.errorString()));
        player_.reset(made);
        player_->setFileName(fileName_);
    }
    player_->open();
}

void SoundModulePlayer::play() {
    if (player_)
        player_->play();
}

void SoundModulePlayer::stop() {
    if (player_)
        player_->stop();
}

void SoundModulePlayer::close() {
    if (player_)
        player_->close();
}
