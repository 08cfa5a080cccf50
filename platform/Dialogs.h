// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MessageTexts.h" // errorBoxText

#include <QString>

class QWidget;

// What a file-open dialog is asked to show. The filter is written as description|pattern
// pairs joined by "|", e.g. "Bitmaps (*.bmp)|*.bmp".
struct OpenFileRequest {
    QString initialFolder;
    QString filter;
    bool picturePreview = false;
};

// What a file-save dialog is asked to show: its title, the file it proposes (a full path)
// and the filter, written as for OpenFileRequest.
struct SaveFileRequest {
    QString title;
    QString proposedPath;
    QString filter;
};

// What a folder chooser is asked to show: its title and the folder it opens in.
struct FolderRequest {
    QString title;
    QString initialFolder;
};

// The boxes in which the program speaks to the user, and its file-open dialogs. Tests answer
// them in advance through a fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Caption "Tempik 2.1", one OK button.
    virtual void message(const QString& text) = 0;
    // Caption "Varování", buttons "&Ano" (default) and "&Ne" (Escape); true for Yes.
    virtual bool warningYesNo(const QString& text) = 0;
    // Caption "Potvrzení", question icon, same buttons; true for Yes.
    virtual bool confirmYesNo(const QString& text) = 0;
    // The standard error box; the text as given, the full stop is added here.
    virtual void error(const QString& text) = 0;
    // The chosen file's full path, or an empty text when the dialog was cancelled.
    virtual QString openFile(const OpenFileRequest& request) = 0;
    // The full path to save to, or an empty text when the dialog was cancelled. Asks before
    // an existing file is replaced.
    virtual QString saveFile(const SaveFileRequest& request) = 0;
    // The chosen folder's full path, or an empty text when the chooser was cancelled.
    virtual QString chooseFolder(const FolderRequest& request) = 0;
};

// "Bitmaps (*.bmp)|*.bmp|MP3|*.mp3" as name filters of a Qt file dialog: "Bitmaps (*.bmp)",
// "MP3 (*.mp3)". Qt reads the patterns from the last brackets, so a description that already
// ends with them is taken as it stands.
QStringList qtNameFilters(const QString& filter);

// Closes every modal window that is open (boxes, dialogs, file choosers), innermost first,
// as if each was cancelled: the system is closing the program and nobody will answer.
void closeModalWindows();

// The real boxes over QMessageBox and QFileDialog.
class QtDialogs : public Dialogs {
public:
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    // The system is closing the program: from now on no box waits for an answer. Messages
    // go to stderr, questions are answered No, file choosers Cancel.
    void beginSystemClose() { closing_ = true; }
    void message(const QString& text) override;
    bool warningYesNo(const QString& text) override;
    bool confirmYesNo(const QString& text) override;
    void error(const QString& text) override;
    QString openFile(const OpenFileRequest& request) override;
    QString saveFile(const SaveFileRequest& request) override;
    QString chooseFolder(const FolderRequest& request) override;

private:
    QWidget* parent_ = nullptr;
    bool closing_ = false;
};
