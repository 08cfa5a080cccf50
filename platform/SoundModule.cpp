// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the program loads it when it first opens a melody and makes its player
// here.

#include "platform/SoundModule.h"

#include "platform/GstMediaPlayer.h"

#include <QObject>

class GstSoundModule : public QObject, public SoundModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    std::unique_ptr<MediaPlayer> makePlayer(const QString& sinkDescription) override {
        return std::make_unique<GstMediaPlayer>(sinkDescription);
    }
};

#include "SoundModule.moc"
