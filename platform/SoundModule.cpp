// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module's entry point: the program loads this module when it first opens a
// melody and makes its player here.

#include "platform/GstMediaPlayer.h"
#include "platform/SoundModulePlayer.h"

extern "C" Q_DECL_EXPORT MediaPlayer* tempik_make_sound_player(const char* sinkDescription) {
    return new GstMediaPlayer(QString::fromUtf8(sinkDescription));
}
