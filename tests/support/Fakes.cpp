#include "tests/support/Fakes.h"

#include "platform/TempikError.h"

void FakeMediaPlayer::open() {
    calls.append(QStringLiteral("open"));
    if (!openError.isEmpty())
        throw TempikError(openError);
}

void FakeMediaPlayer::play() {
    calls.append(QStringLiteral("play"));
    if (!playError.isEmpty())
        throw TempikError(playError);
    sounding = true;
}
