// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/OAplikaci/TfrmOAplikaci.h"

#include "desktop/Centring.h"
#include "platform/DesktopOpener.h"
#include "platform/Fonts.h"
#include "ui/FormBuilder.h"
#include "ui/Hlavni/Controls.h"

#include <QEvent>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace {

const QString kHost = QStringLiteral("www.tempik.example");

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    QLabel* l = form::label(parent, name, text, left, top, width, height);
    l->adjustSize(); // labels size themselves to their text from their place
    return l;
}

using form::setTextColour;

} // namespace

TfrmOAplikaci::TfrmOAplikaci(QWidget* owner, DesktopOpener& opener)
    : QDialog(owner), owner_(owner), opener_(opener) {
    setObjectName(QStringLiteral("frmOAplikaci"));
    setWindowTitle(tr("O aplikaci  Tempik 2.1"));
    setWindowIcon(QIcon(QStringLiteral(":/about.png")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(230, 165);
    move(506, 364);
    setFont(msSansSerifFont(11));

    setAutoFillBackground(true);
    form::followDesktopRole(this, QPalette::Window, QPalette::Button);

    Memo1 = new QTextEdit(this);
    Memo1->setAcceptRichText(false);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(tr("O programu"));
    Memo1->setGeometry(8, 8, 217, 89);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->document()->setDocumentMargin(1);
    Memo1->setFont(verdanaFont(13));
    form::followDesktopRole(Memo1, QPalette::Base, QPalette::Button);
    setTextColour(Memo1, QColor()); // the desktop's window text
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true); // Tab leads on to the link, as in any dialog
    Memo1->setPlainText(tr("Tempik 2.1  -  Kvarton 2.1\n"
                           "Autor: tým Tempik\n"
                           "Verze 2.1 pro Linux\n"
                           "E-mail:  tym@tempik.example\n"
                           "WWW:  ") +
                        kHost + tr("\nDatum: 18.9.2005"));
    // Lines 14 pixels apart, so that all six fit the memo's 89 pixels whatever the font's
    // own line spacing.
    QTextBlockFormat lines;
    lines.setLineHeight(14, QTextBlockFormat::FixedHeight);
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);

    Label1 = label(this, "Label1", tr("Více informací se dozvíte v nápovědě,"), 24, 112, 183, 13);
    setTextColour(Label1, Qt::black);

    Label2 = label(this, "Label2", tr("nebo na WWW stránkách autora:"), 40, 128, 161, 13);

    // The link is a button to the keyboard and to a screen reader as well: Tab reaches it,
    // Enter or Space opens the site, as a click does.
    Label3 = form::place(new ClickableImage(this), "Label3", 72, 144, 86, 13);
    Label3->setText(kHost);
    QFont linkFont = msSansSerifFont(11);
    linkFont.setUnderline(true);
    Label3->setFont(linkFont);
    Label3->adjustSize();
    setTextColour(Label3, QColor(0, 0, 255));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setAccessibleName(kHost);
    Label3->setAccessibleDescription(tr("Otevře WWW stránky autora v prohlížeči"));
    Label3->installEventFilter(this);
    connect(Label3, &ClickableImage::clicked, this, &TfrmOAplikaci::Label3Click);

    Memo1->setFocus();
}

void TfrmOAplikaci::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

bool TfrmOAplikaci::eventFilter(QObject* watched, QEvent* event) {
    // The focused link shows selected too, as a browser shows the link it would open.
    if (watched == Label3 &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        Label3->setAutoFillBackground(focused);
        Label3->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
        Label3->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOAplikaci::FormShow() {
    // Centred over wherever the main window stands now, at every showing.
    move(centredOver(owner_->frameGeometry(), frameGeometry().size()));
}

void TfrmOAplikaci::Label3Click() {
    opener_.openUrl(QUrl(QStringLiteral("http://") + kHost + QLatin1Char('/')));
}
