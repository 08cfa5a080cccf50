// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageTexts.h"

#include <QCoreApplication>

#include <cerrno>

// Turns error numbers and raw values into Czech message text. fileErrorText builds a full sentence
// from a translated head with the path filled in, then adds the reason that czechErrnoReason picks
// for the error number. The other two functions work on plain strings: quotedForMessage cuts a
// value and makes its control characters visible, and errorBoxText adjusts how a text ends. No
// state is kept, and each text is looked up under the MessageTexts context at call time, so the
// translation installed at that moment applies.
QString czechErrnoReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return QCoreApplication::translate("MessageTexts", "Na disku není dost místa.");
    case EDQUOT:
        return QCoreApplication::translate("MessageTexts", "Byla překročena kvóta místa na disku.");
    case EROFS:
        return QCoreApplication::translate("MessageTexts",
                                           "Souborový systém je určen jen pro čtení.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("MessageTexts", "Přístup odepřen.");
    case EISDIR:
        return QCoreApplication::translate("MessageTexts", "Na místě souboru je složka.");
    case ENOENT:
        return QCoreApplication::translate("MessageTexts", "Soubor nebo složka neexistuje.");
    case ENOTDIR:
        return QCoreApplication::translate("MessageTexts", "Část cesty není složka.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("MessageTexts", "Cesta k souboru je příliš dlouhá.");
    case ELOOP:
        return QCoreApplication::translate("MessageTexts",
                                           "Cesta obsahuje příliš mnoho symbolických odkazů.");
    case EIO:
        return QCoreApplication::translate("MessageTexts",
                                           "Chyba vstupu/výstupu (disk může být poškozený).");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("MessageTexts", "Je otevřeno příliš mnoho souborů.");
    case ENOMEM:
        return QCoreApplication::translate("MessageTexts", "Nedostatek paměti.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("MessageTexts", "Soubor je používán.");
    case EFBIG:
        return QCoreApplication::translate("MessageTexts", "Soubor je příliš velký.");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("MessageTexts", "Zařízení se souborem není dostupné.");
    case EXDEV:
        return QCoreApplication::translate("MessageTexts", "Soubor nelze přesunout na jiný disk.");
    case ESTALE:
        return QCoreApplication::translate("MessageTexts", "Síťový soubor už není dostupný.");
    default:
        return QCoreApplication::translate("MessageTexts", "Systémová chyba č. %1.").arg(errnum);
    }
}

// Lengths are in UTF-16 units, so a character outside the basic plane counts as two, both for
// maxChars and in the stated total. With the default limit, a value of 250 units shows its first
// 200, followed by "… (celkem 250 znaků)".
QString quotedForMessage(const QString& value, qsizetype maxChars) {
    qsizetype shownChars = qMin(value.size(), maxChars);
    if (shownChars > 0 && shownChars < value.size() && value.at(shownChars - 1).isHighSurrogate())
        --shownChars; // never half a character
    QString shown;
    // The spare 16 units leave room for some control characters growing into the four-character
    // form below, where U+0085 becomes "<85>".
    shown.reserve(shownChars + 16);
    for (qsizetype i = 0; i < shownChars; ++i) {
        const char16_t c = value.at(i).unicode();
        if (c < 0x20)
            shown.append(QChar(char16_t(0x2400 + c))); // ␀ … ␟, ␍ for CR, ␊ for LF
        else if (c == 0x7F)
            shown.append(QChar(char16_t(0x2421))); // ␡
        else if (c >= 0x80 && c < 0xA0)
            shown.append(QStringLiteral("<%1>").arg(int(c), 2, 16, QLatin1Char('0')));
        else
            shown.append(QChar(c));
    }
    // This also holds when the cut only dropped half a surrogate pair, so a shortened value is
    // marked as such.
    if (shownChars < value.size())
        shown +=
            QCoreApplication::translate("MessageTexts", "… (celkem %1 znaků)").arg(value.size());
    return shown;
}

// The head must be marked for translation where it is defined, since only a variable is passed
// here. The reason is appended after arg() has run, so a "%1" inside the path stays as it is.
QString fileErrorText(const char* head, const QString& path, int errnum) {
    return QCoreApplication::translate("MessageTexts", head).arg(path) + QLatin1Char(' ') +
           czechErrnoReason(errnum);
}

QString errorBoxText(const QString& text) {
    // The emptiness test comes first because back() needs at least one character.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}
