// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MediaPlayer.h"

#include <memory>

// The melody player of the running program. GStreamer and its libraries are needed only
// when an alarm rings, so they live in a module of their own beside the executable
// (modules/tempik-sound.so, the GStreamer player behind platform/SoundModule.h), loaded at
// the first open(): a clock that never rings never maps them. A module that cannot be
// loaded is reported by open() as a melody that cannot be played, naming the module and why.
class SoundModulePlayer : public MediaPlayer {
public:
    // modulePath: the module's file; sinkDescription as GstMediaPlayer takes it.
    explicit SoundModulePlayer(const QString& modulePath,
                               const QString& sinkDescription = QString());
    ~SoundModulePlayer() override;

    // The module's path from the executable's folder.
    static QString moduleFileName() { return QStringLiteral("modules/tempik-sound.so"); }

    void setFileName(const QString& path) override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;

private:
    QString modulePath_;
    QString sinkDescription_;
    QString fileName_;
    std::unique_ptr<MediaPlayer> player_; // made by the module once it is loaded
};
