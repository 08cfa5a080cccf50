// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Stopky/TfrmStopky.h"

#include "desktop/Centring.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/HandlerGuard.h"
#include "stopwatch/SavedTimes.h"
#include "ui/FormBuilder.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QSize kOuterSize(383, 186);

// How many characters the user may type into each box.
constexpr int kCasLength = 10;
constexpr int kDatumLength = 10;
constexpr int kPoznamkyLength = 30;

using form::place;

QLabel* caption(QWidget* parent, const char* name, const QString& text, int top, int width) {
    QLabel* l = form::label(parent, name, text, 8, top, width, 16);
    QFont font = arialFont(13);
    font.setBold(true);
    font.setItalic(true);
    l->setFont(font);
    form::setTextColour(l, Qt::black);
    l->adjustSize(); // from its place to the size of its text, so the colon shows whole
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int top, int width, int maxLength) {
    auto* e = place(new QLineEdit(parent), name, 88, top, width, 24);
    e->setMaxLength(maxLength);
    e->setFont(verdanaFont(13));
    form::setTextColour(e, Qt::black);
    return e;
}

// Wide enough for the longest translation ("Abbrechen"); the right edges line up with the
// note box below.
QPushButton* button(QWidget* parent, const char* name, const QString& text, int top) {
    QPushButton* b = form::button(parent, name, text, 256, top, 81, 22);
    b->setFont(arialFont(13));
    return b;
}

// QLineEdit cuts whatever it is given to its maximum length. A time of 100 hours or more, or
// a field of a hand-edited file, must reach the dialog whole, so the limit is raised to the
// text's own length; typing can still never go past the longer of the two.
void putText(QLineEdit* edit, const QString& text, int maxLength) {
    edit->setMaxLength(std::max<int>(maxLength, static_cast<int>(text.size())));
    edit->setText(text);
}

} // namespace

TfrmStopky::TfrmStopky(QWidget* owner, Dialogs& dialogs, StoreEntry storeEntry)
    : QDialog(owner), owner_(owner), dialogs_(dialogs), storeEntry_(std::move(storeEntry)) {
    setObjectName(QStringLiteral("frmStopky"));
    setWindowTitle(tr("Stopky"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A fixed size: the window manager then offers neither resizing nor maximising.
    setFixedSize(kOuterSize);

    PanelStopkyUloz = place(new QFrame(this), "PanelStopkyUloz", -4, 2, 369, 129);
    PanelStopkyUloz->setFrameStyle(QFrame::NoFrame);

    HeaderControl1 = place(new QFrame(PanelStopkyUloz), "HeaderControl1", 0, 0, 369, 1);
    HeaderControl1->setFrameStyle(QFrame::NoFrame);
    HeaderControl1->setBackgroundRole(QPalette::Light);
    HeaderControl1->setAutoFillBackground(true);

    lblCas = caption(PanelStopkyUloz, "lblCas", tr("Čas:"), 17, 26);
    lblDatum = caption(PanelStopkyUloz, "lblDatum", tr("Datum:"), 49, 44);
    lblPoznamky = caption(PanelStopkyUloz, "lblPoznamky", tr("Poznámky:"), 81, 69);

    edtCas = edit(PanelStopkyUloz, "edtCas", 9, 97, kCasLength);
    edtDatum = edit(PanelStopkyUloz, "edtDatum", 41, 97, kDatumLength);
    edtPoznamky = edit(PanelStopkyUloz, "edtPoznamky", 73, 250, kPoznamkyLength);
    edtPoznamky->setToolTip(tr("Sem si můžete vložit libovolnou poznámku (např. co jste měřili)"));

    // A screen reader names each box by its caption.
    lblCas->setBuddy(edtCas);
    lblDatum->setBuddy(edtDatum);
    lblPoznamky->setBuddy(edtPoznamky);

    btnUloz = button(PanelStopkyUloz, "btnUloz", tr("Ulož"), 9);
    btnUloz->setDefault(true);
    btnStorno2 = button(PanelStopkyUloz, "btnStorno2", tr("Storno"), 41);

    setTabOrder(btnUloz, btnStorno2);
    setTabOrder(btnStorno2, edtCas);
    setTabOrder(edtCas, edtDatum);
    setTabOrder(edtDatum, edtPoznamky);

    connect(btnUloz, &QPushButton::clicked, this,
            [this] { runGuarded(dialogs_, [this] { btnUlozClick(); }); });
    connect(btnStorno2, &QPushButton::clicked, this,
            [this] { runGuarded(dialogs_, [this] { btnStorno2Click(); }); });
}

void TfrmStopky::setTexts(const QString& cas, const QString& datum, const QString& poznamky) {
    putText(edtCas, cas, kCasLength);
    putText(edtDatum, datum, kDatumLength);
    putText(edtPoznamky, poznamky, kPoznamkyLength);
}

void TfrmStopky::btnUlozClick() {
    // A failed write throws out of here: the dialog stays open with what the user typed.
    storeEntry_(savedTimeLine(edtDatum->text(), edtCas->text(), edtPoznamky->text()));
    accept();
}

void TfrmStopky::btnStorno2Click() {
    reject();
}

QSize TfrmStopky::outerSize() const {
    // Until the window manager has framed the dialog, its frame is taken to be the main
    // window's.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        frame = owner_->frameGeometry().size() - owner_->size();
    return size() + frame;
}

void TfrmStopky::FormShow() {
    if (!sized_) {
        // The outer size is fixed, so the client area is what the frame leaves of it.
        setFixedSize(kOuterSize - (owner_->frameGeometry().size() - owner_->size()));
        sized_ = true;
    }
    move(centredOver(owner_->frameGeometry(), outerSize()));
    // Every showing starts at the first control of the tab order.
    btnUloz->setFocus();
}

void TfrmStopky::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmStopky::keyPressEvent(QKeyEvent* event) {
    // No button answers Escape: the dialog closes only by its buttons or its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
