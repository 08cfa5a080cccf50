// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock tick, once a second: digital time, calendar, the decoded time of day for the
// alarm and the shutdown timer, the run-time meter and the analog face. The skin chooser.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "clock/ClockFaceView.h"
#include "platform/Dialogs.h"
#include "platform/LocaleTexts.h"
#include "platform/PictureLoader.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/TimingRules.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QLabel>

void TfrmHlavni::TimerHodinyTimer() {
    minimiseBound_ = true;
    const QDateTime now = services_.clock->now();
    Now = timeOfDay(now.time());

    const QString today = shortDateText(now.date(), services_.locale);
    if (today != LastDateText) {
        if (MonthCalendar) // built at the first showing, with the date of then
            MonthCalendar->setSelectedDate(now.date());
        LastDateText = today;
    }

    runTimeStep(now);
    // What only the window shows is drawn while it is shown, and again when it appears:
    // a clock hidden in the tray costs no more than its count and its tip.
    if (isVisible())
        showClock();
}

void TfrmHlavni::showClock() {
    setLabelText(lblTime, longTimeText(toQTime(Now), services_.locale));
    setLabelText(lblSpustenehoPC, meter_.totalText());
    setLabelText(lblSpusteneWin, meter_.runText());
    drawFace();
}

void TfrmHlavni::keepRunBeforeSleep() {
    meter_.keepNow(services_.ticks->tickCount(), services_.clock->now());
}

void TfrmHlavni::runTimeStep(const QDateTime& now) {
    meter_.update(services_.ticks->tickCount(), now);
    if (!shutdownWarning_.shown()) // the tip counts down to the shutdown meanwhile
        TrayIkona1->setHint(QStringLiteral("Tempik 2.1; dnes program běží: ") + meter_.runText());
}

void TfrmHlavni::drawFace() {
    // The skin follows its file at every tick (read again only when the file changed); a
    // file that is not a picture gets the plain circle, as a missing one does.
    const QImage skin = skinPictures_.picture(SkinFile);
    if (skin.isNull())
        Image->drawFallbackCircle();
    else
        Image->setPicture(skin);
    Image->drawHands(handsAt(Now.hour, Now.minute, Now.second));
}

void TfrmHlavni::Image1Click() {
    OpenPictureDlgSkin.initialFolder = ShippedFolder + QStringLiteral("Skiny");
    const QString chosen = services_.dialogs->openFile(OpenPictureDlgSkin);
    if (!chosen.isEmpty())
        SkinFile = chosen;
}
