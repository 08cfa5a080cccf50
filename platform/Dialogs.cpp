// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Dialogs.h"

#include "platform/PictureLoader.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// Puts the program's messages, questions and file choices to the user in modal windows, each
// holding its caller until it is closed. Once closing_ is set, the QtDialogs methods open no
// window: messages and errors go to stderr, questions answer no, and choosers return an empty
// path, just as when the user cancels. Callers therefore need no separate case for closing.
// closeModalWindows ends windows that are already open, which their callers also see as a cancel.
const QString kAppTitle = QStringLiteral("Tempik 2.1");

bool askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
              const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("Dialogs", "&Ano"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("Dialogs", "&Ne"), QMessageBox::NoRole);
    // Enter answers yes, while Escape or closing the window answers no.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Only the yes button gives true; a box ended by closeModalWindows counts as no.
    return box.clickedButton() == yes;
}

void showOk(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kAppTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// Turns pairs of description and patterns into Qt's form: "Text|*.txt;*.log|Vše|*" gives "Text
// (*.txt *.log)" and "Vše (*)".
QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps by pairs, so a last description without patterns is dropped and an empty filter gives
    // an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt parts patterns by spaces; this also shrinks the double space that "*.txt; *.log"
        // would leave.
        patterns = patterns.simplified();
        // A description that already ends with its patterns shows them once.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        if (description.simplified().endsWith(shown))
            filters.append(description.simplified());
        else
            filters.append(QStringLiteral("%1 %2").arg(description, shown));
    }
    return filters;
}

void closeModalWindows() {
    // Each close takes one window off the stack of modal ones; the guard stops a window
    // that refuses to close from holding the loop.
    for (int guard = 0; guard < 32; ++guard) {
        // With a question open over a dialog, the first pass ends the question and the next finds
        // the dialog. Their exec calls return only later, once control is back in their event
        // loops.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void QtDialogs::message(const QString& text) {
    if (closing_)
        std::fprintf(stderr, "tempik: %s\n", qPrintable(text));
    else
        showOk(parent_, QMessageBox::NoIcon, text);
}

bool QtDialogs::warningYesNo(const QString& text) {
    return !closing_ && askYesNo(parent_, QMessageBox::Warning,
                                 QCoreApplication::translate("Dialogs", "Varování"), text);
}

bool QtDialogs::confirmYesNo(const QString& text) {
    return !closing_ && askYesNo(parent_, QMessageBox::Question,
                                 QCoreApplication::translate("Dialogs", "Potvrzení"), text);
}

void QtDialogs::error(const QString& text) {
    // The text goes through errorBoxText on both ways, so stderr gets the same wording as the box.
    if (closing_)
        std::fprintf(stderr, "tempik: %s\n", qPrintable(errorBoxText(text)));
    else
        showOk(parent_, QMessageBox::Critical, errorBoxText(text));
}

QString QtDialogs::openFile(const OpenFileRequest& request) {
    if (closing_)
        return QString();
    QFileDialog dialog(parent_, QString(), request.initialFolder);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(qtNameFilters(request.filter));
    if (request.picturePreview) {
        // Qt's own dialog, so that a preview pane can sit beside the file list.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The dialog is the label's parent and deletes it.
        auto* preview = new QLabel(&dialog);
        preview->setFixedSize(170, 170);
        preview->setAlignment(Qt::AlignCenter);
        preview->setFrameShape(QFrame::StyledPanel);
        // columnCount is one past the last column, so the pane gets a new column at the right
        // edge.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
        QObject::connect(
            &dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
                const QImage image = tryLoadPicture(path);
                // A null image clears the pane, so the picture of the file chosen before does not
                // linger.
                preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
            });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFile(const SaveFileRequest& request) {
    if (closing_)
        return QString();
    QFileDialog dialog(parent_, request.title);
    // In this mode Qt itself asks before an existing file is chosen, so the path returned may be
    // one to overwrite.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(qtNameFilters(request.filter));
    // A name typed without its ending gets the one of the first pattern ("*.csv").
    const QString pattern =
        request.filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0).trimmed();
    // From "CSV|*.csv;*.txt" the pattern is "*.csv" and the suffix "csv"; a pattern such as "*"
    // sets none, and the name stays as typed.
    if (pattern.startsWith(QLatin1String("*.")))
        dialog.setDefaultSuffix(pattern.mid(2));
    // A proposed path with a folder also opens the dialog in that folder.
    dialog.selectFile(request.proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::chooseFolder(const FolderRequest& request) {
    if (closing_)
        return QString();
    QFileDialog dialog(parent_, request.title, request.initialFolder);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only together with the Directory mode set above; files are then left out of the
    // list.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
