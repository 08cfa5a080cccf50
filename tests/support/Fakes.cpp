// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Fakes.h"

#include "platform/TempikError.h"

// Logs each call before throwing the error set by the test, so a failed open or play still appears
// in `calls`.
void FakeMediaPlayer::open() {
    calls.append(QStringLiteral("open"));
    if (!openError.isEmpty())
        throw TempikError(openError);
}

void FakeMediaPlayer::play() {
    calls.append(QStringLiteral("play"));
    if (!playError.isEmpty())
        throw TempikError(playError);
    // Reached only without an error; a failed play leaves `sounding` as it was.
    sounding = true;
}
