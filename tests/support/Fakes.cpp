#include "tests/support/Fakes.h"

#include "platform/TempikError.h"

void FakeMediaPlayer::open() {
    calls.append(QStringLiteral("open"));
    if (!openError.isEmpty())
        throw TempikError(openError);
}
