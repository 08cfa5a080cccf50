// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Nastavení" tab's autostart buttons and the "Nápověda" menu.

#include "ui/Hlavni/TfrmHlavni.h"

#include "desktop/Autostart.h"
#include "desktop/HelpPage.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"

#include <QDir>
#include <QUrl>

void TfrmHlavni::btnPridejDoRegClick() {
    Autostart::add(services_.executable);
    services_.dialogs->message(tr("Údaj byl přidán do registru"));
}

void TfrmHlavni::btnOdebratZRegClick() {
    Autostart::remove();
    services_.dialogs->message(tr("Údaj byl odebrán z registru"));
}

void TfrmHlavni::Npovdakprogramu1Click() {
    // The page ships with the program, one for each language it speaks.
    const QString shipped = dataFiles_->shippedFolder();
    QDir::setCurrent(shipped);
    services_.opener->openUrl(
        QUrl::fromLocalFile(helpPagePath(shipped, Translations::sessionLanguage())));
}

void TfrmHlavni::Oaplikaci1Click() {
    if (frmOAplikaci)
        frmOAplikaci->exec();
}
