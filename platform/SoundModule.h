// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sound module's entry (modules/tempik-sound.so, platform/SoundModule.cpp): it makes the
// GStreamer player, which SoundModulePlayer loads at the first melody.

#include "platform/MediaPlayer.h"

#include <QtPlugin>

#include <memory>

class SoundModule {
public:
    virtual ~SoundModule() = default;
    // A player on the sink description as GstMediaPlayer takes it (empty: the default
    // output).
    virtual std::unique_ptr<MediaPlayer> makePlayer(const QString& sinkDescription) = 0;
};

#define SoundModule_iid "example.tempik.SoundModule/1"
Q_DECLARE_INTERFACE(SoundModule, SoundModule_iid)
