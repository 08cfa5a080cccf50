// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Hodiny": the second the session's tick read, shown while the window is: the digital time,
// the run and the total, the analog face. The skin chooser.

#include "ui/Hlavni/TfrmHlavni.h"

#include "clock/ClockFaceView.h"
#include "platform/LocaleTexts.h"
#include "ui/Hlavni/Controls.h"

#include <QLabel>

void TfrmHlavni::showClock() {
    if (!windowBuilt_)
        return;
    const TimeOfDay now = session_.now();
    setLabelText(lblTime, longTimeText(toQTime(now), services_.locale));
    setLabelText(lblSpustenehoPC, session_.runMeter().totalText());
    setLabelText(lblSpusteneWin, session_.runMeter().runText());
    showAsleep();
    drawFace();
}

// The run's time asleep, once it slept: part of the run's time when it counts as running,
// else beside it.
void TfrmHlavni::showAsleep() {
    const RunMeter& meter = session_.runMeter();
    const bool slept = meter.asleepMs() > 0;
    if (slept) {
        setLabelText(lblDobaSpanku,
                     meter.countsAsleep() ? tr("Z toho počítač spal:") : tr("Navíc počítač spal:"));
        setLabelText(lblSpanku, durationText(meter.asleep()));
    }
    lblDobaSpanku->setVisible(slept);
    lblSpanku->setVisible(slept);
}

void TfrmHlavni::drawFace() {
    // The skin follows its file at every tick (read again only when the file changed); a
    // file that is not a picture gets the plain circle, as a missing one does.
    const QImage skin = skinPictures_.picture(session_.settings().skinFile());
    const TimeOfDay now = session_.now();
    const Hands hands = handsAt(now.hour, now.minute, now.second);
    if (skin.isNull()) {
        Image->drawFallbackCircle();
        Image->drawHands(hands);
    } else {
        Image->showSkinWithHands(skin, hands);
    }
}

void TfrmHlavni::Image1Click() {
    OpenPictureDlgSkin.initialFolder = session_.skinsFolder();
    const QString chosen = services_.dialogs->openFile(OpenPictureDlgSkin);
    if (!chosen.isEmpty())
        session_.settings().set(AppSettings::Key::SkinFile, chosen);
}
