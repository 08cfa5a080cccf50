// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SoundModulePlayer.h"

#include "platform/ModuleLoader.h"
#include "platform/SoundModule.h"
#include "platform/TempikError.h"

#include <QCoreApplication>
#include <QDir>

// Stands in for a player that does not exist until open() has loaded the module. Until then a file
// name is only remembered, and play, stop and close do nothing; afterwards each call goes straight
// to the module's player.
SoundModulePlayer::SoundModulePlayer(const QString& modulePath, const QString& sinkDescription)
    : modulePath_(modulePath), sinkDescription_(sinkDescription) {}

// The module stays loaded to the end: the player it made may still own its threads.
SoundModulePlayer::~SoundModulePlayer() = default;

void SoundModulePlayer::setFileName(const QString& path) {
    // Kept here because open() passes it to a player made later and names it in its error.
    fileName_ = path;
    if (player_)
        player_->setFileName(path);
}

void SoundModulePlayer::open() {
    if (!player_) {
        QString reason;
        SoundModule* module = loadModule<SoundModule>(modulePath_, &reason);
        // Throwing before player_ is set leaves the object as it was, so the next open() tries to
        // load the module again.
        if (!module)
            throw TempikError(QCoreApplication::translate(
                                  "MediaPlayer",
                                  "Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze "
                                  "načíst (%3)")
                                  .arg(fileName_, QDir::toNativeSeparators(modulePath_), reason));
        player_ = module->makePlayer(sinkDescription_);
        // The new player has missed every earlier setFileName, so it gets the name before it is
        // opened.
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
