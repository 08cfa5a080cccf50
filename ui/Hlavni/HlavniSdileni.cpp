// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Nastavení": the folder shared with the user's other computers and this computer's name
// there. The state is the session's SharedFolder; the controls show it and forward requests.

#include "ui/Hlavni/TfrmHlavni.h"

#include "ui/FormBuilder.h"
#include "ui/Hlavni/HlavniFonts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TfrmHlavni::buildSdileni() {
    using form::place;
    GBSdileni =
        place(new QGroupBox(tr("Sdílení mezi počítači"), Nastaveni), "GBSdileni", 0, 200, 440, 86);
    hlavni::setFontOf(GBSdileni, hlavni::Font::G);
    btnSdilenaSlozka = form::button(GBSdileni, "btnSdilenaSlozka",
                                    tr("Sdílená složka pro více počítačů…"), 7, 16, 230, 25);
    btnSdilenaSlozka->setToolTip(tr("Zvolí složku, kterou synchronizujete mezi svými počítači "
                                    "(Syncthing, Nextcloud, síťový disk)"));
    btnNesdilet = form::button(GBSdileni, "btnNesdilet", tr("Nesdílet"), 243, 16, 97, 25);
    btnNesdilet->setToolTip(tr("Přestane zapisovat do sdílené složky a číst z ní"));
    lblSdilenaSlozka = form::label(GBSdileni, "lblSdilenaSlozka", QString(), 7, 44, 426, 14);
    // Fixed: the labels of the window take the size of their texts at its first showing,
    // and this one shows folders of any length.
    lblSdilenaSlozka->setFixedWidth(426);
    hlavni::setFontOf(lblSdilenaSlozka, hlavni::Font::G);
    auto* nameCaption =
        form::label(GBSdileni, "lblNazevPocitace", tr("&Název počítače:"), 7, 64, 110, 14);
    hlavni::setFontOf(nameCaption, hlavni::Font::G);
    EditNazevPocitace = place(new QLineEdit(GBSdileni), "EditNazevPocitace", 120, 61, 220, 21);
    EditNazevPocitace->setMaxLength(64);
    nameCaption->setBuddy(EditNazevPocitace);
    EditNazevPocitace->setAccessibleName(tr("Název počítače"));
}

void TfrmHlavni::bindSdileni() {
    SharedFolder& shared = session_.sharedFolder();
    connect(btnSdilenaSlozka, &QPushButton::clicked, this,
            [this] { guarded(&TfrmHlavni::btnSdilenaSlozkaClick); });
    connect(btnNesdilet, &QPushButton::clicked, this,
            [this] { guarded(&TfrmHlavni::btnNesdiletClick); });
    connect(EditNazevPocitace, &QLineEdit::editingFinished, this,
            [this] { guarded(&TfrmHlavni::EditNazevPocitaceExit); });
    connect(&shared, &SharedFolder::sharingChanged, this, &TfrmHlavni::showSharing);
    showSharing();
}

void TfrmHlavni::btnSdilenaSlozkaClick() {
    const QString current = session_.sharedFolder().folder();
    const QString dir = services_.dialogs->chooseFolder(
        {tr("Sdílená složka pro více počítačů"), current.isEmpty() ? QDir::homePath() : current});
    if (dir.isEmpty())
        return;
    const QString error = session_.sharedFolder().setFolder(dir);
    if (!error.isEmpty())
        services_.dialogs->error(error);
}

void TfrmHlavni::btnNesdiletClick() {
    const QString error = session_.sharedFolder().setFolder(QString());
    if (!error.isEmpty())
        services_.dialogs->error(error);
}

void TfrmHlavni::EditNazevPocitaceExit() {
    SharedFolder& shared = session_.sharedFolder();
    if (EditNazevPocitace->text() == shared.computerName())
        return;
    const QString error = shared.setComputerName(EditNazevPocitace->text());
    if (!error.isEmpty()) {
        EditNazevPocitace->setText(shared.computerName()); // the name stays as it was
        services_.dialogs->error(error);
    }
}

void TfrmHlavni::showSharing() {
    const SharedFolder& shared = session_.sharedFolder();
    const QString folder = QDir::toNativeSeparators(shared.folder());
    const QString text = folder.isEmpty() ? tr("Nesdílí se") : folder;
    // A long path shows its start and its end; the tooltip holds all of it.
    lblSdilenaSlozka->setText(lblSdilenaSlozka->fontMetrics().elidedText(
        text, Qt::ElideMiddle, lblSdilenaSlozka->width()));
    lblSdilenaSlozka->setToolTip(folder);
    btnSdilenaSlozka->setAccessibleDescription(text);
    btnNesdilet->setEnabled(!folder.isEmpty());
    if (EditNazevPocitace->text() != shared.computerName())
        EditNazevPocitace->setText(shared.computerName());
}
