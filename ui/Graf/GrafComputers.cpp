// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Graf doby běhu" over the computers that share a folder with this one: the
// choice of what it shows, the bars stacked by computer with a legend, and the CSV's column
// of the computer. Without other computers none of it shows.

#include "ui/Graf/TfrmGraf.h"

#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"

#include <QBarSet>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedBarSeries>

namespace {

// The choices before the other computers and after them.
constexpr int kThisComputer = 0;
constexpr int kAllComputers = 1;
// Entries from here on match others_ by subtracting kFirstOther, and the by-computer entry follows
// the last of them. With two other computers they sit at 2 and 3, and the by-computer entry at 4.
constexpr int kFirstOther = 2;

// A colour for each computer's bars: hues told apart also by people with a colour vision
// deficiency, each at least 3:1 against the chart's white.
const QColor kComputerColours[] = {QColor(0x00, 0x72, 0xb2), QColor(0xd5, 0x5e, 0x00),
                                   QColor(0x00, 0x7a, 0x5e), QColor(0xa0, 0x3d, 0x7f),
                                   QColor(0x6b, 0x4e, 0x16), QColor(0x5d, 0x5d, 0x5d),
                                   QColor(0x7b, 0x3f, 0xb0), QColor(0x8a, 0x6d, 0x00)};

} // namespace

// ComboBoxObdobi must exist before this runs, as the tab order continues from it. Both controls
// start hidden, and readComputers() shows them once there is another computer to choose.
void TfrmGraf::buildComputers(QLayout* top) {
    lblPocitace = new QLabel(tr("&Počítače:"));
    lblPocitace->setObjectName(QStringLiteral("lblPocitace"));
    ComboBoxPocitace = new QComboBox;
    ComboBoxPocitace->setObjectName(QStringLiteral("ComboBoxPocitace"));
    ComboBoxPocitace->setSizeAdjustPolicy(QComboBox::AdjustToContents); // names come and go
    lblPocitace->setBuddy(ComboBoxPocitace);
    top->addWidget(lblPocitace);
    top->addWidget(ComboBoxPocitace);
    lblPocitace->hide();
    ComboBoxPocitace->hide();
    setTabOrder(ComboBoxObdobi, ComboBoxPocitace);
    connect(ComboBoxPocitace, &QComboBox::currentIndexChanged, this, [this] {
        runGuarded(*in_.dialogs, [this] {
            readCurrentRun();
            showPeriod();
        });
    });
}

void TfrmGraf::readComputers() {
    runGuarded(*in_.dialogs, [this] {
        const SharedSnapshot snapshot = in_.computers ? in_.computers() : SharedSnapshot();
        // A snapshot already taken in is skipped, so the list and the chart are not rebuilt for
        // nothing. While others_ is empty the reading always goes on.
        if (snapshot.readAt.isValid() && snapshot.readAt == computersReadAt_ && !others_.empty())
            return;
        computersReadAt_ = snapshot.readAt;
        // The choice stays on the same computer where it is still there.
        const int chosen = ComboBoxPocitace->currentIndex();
        // Both the by-computer test and the lookup of the id depend on the size and order of
        // others_, so they must come before it is cleared. The id is kept, not the index, because
        // computers may come, go or change places between snapshots.
        const bool wasBy = byComputer();
        QString chosenId;
        if (chosen >= kFirstOther && chosen - kFirstOther < int(others_.size()))
            chosenId = others_[size_t(chosen - kFirstOther)].id;

        others_.clear();
        allDays_.reset();
        thisName_.clear();
        for (const SharedComputer& computer : snapshot.computers) {
            if (computer.thisComputer) {
                thisName_ = computer.name;
                continue;
            }
            OtherComputer other{computer.id, computer.name,
                                RunHistoryDays({}, in_.locale, in_.zone)};
            other.days.addRuns(computer.runs);
            // The sum starts as a copy of this computer's days and is made only when the first
            // other computer turns up. So allDays_ holds a value exactly when others_ is not
            // empty, which shown() and computerBarTip() rely on when they dereference it.
            if (!allDays_)
                allDays_ = days_;
            allDays_->addRuns(computer.runs);
            others_.push_back(std::move(other));
        }

        // Clearing and filling the box changes its current index, which would run the handler from
        // buildComputers() on a half-filled list. With signals blocked, the run and the period are
        // refreshed by hand at the end.
        const QSignalBlocker quiet(ComboBoxPocitace);
        ComboBoxPocitace->clear();
        if (!others_.empty()) {
            ComboBoxPocitace->addItem(tr("Tento počítač"));
            ComboBoxPocitace->addItem(tr("Všechny počítače"));
            int index = kThisComputer;
            if (chosen == kAllComputers || !chosenId.isEmpty())
                index = kAllComputers; // also where the chosen computer is gone
            for (const OtherComputer& other : others_) {
                if (!chosenId.isEmpty() && other.id == chosenId)
                    index = ComboBoxPocitace->count();
                ComboBoxPocitace->addItem(other.name);
            }
            ComboBoxPocitace->addItem(tr("Podle počítačů"));
            // The by-computer entry moves with the number of computers: at 4 with two others, at 5
            // with three. It is therefore found again as the last entry, not by its old index.
            if (wasBy)
                index = ComboBoxPocitace->count() - 1;
            ComboBoxPocitace->setCurrentIndex(index);
        }
        lblPocitace->setVisible(!others_.empty());
        ComboBoxPocitace->setVisible(!others_.empty());
        readCurrentRun();
        showPeriod();
    });
}

// The by-computer choice lies past the last of others_, so it falls through to the sum of all
// computers, as "all computers" does.
const RunHistoryDays& TfrmGraf::shown() const {
    const int index = ComboBoxPocitace->currentIndex();
    if (others_.empty() || index <= kThisComputer)
        return days_;
    if (index >= kFirstOther && index - kFirstOther < int(others_.size()))
        return others_[size_t(index - kFirstOther)].days;
    return *allDays_;
}

bool TfrmGraf::byComputer() const {
    return !others_.empty() &&
           ComboBoxPocitace->currentIndex() == kFirstOther + int(others_.size());
}

// The running time belongs to this computer, so it goes into its own days and into the sum, but
// not into the days of the others.
void TfrmGraf::setCurrentRun(const HistoryRun& current) {
    days_.setCurrentRun(current);
    if (allDays_)
        allDays_->setCurrentRun(current);
}

// With `whole` the bar sets are built anew; without it only the first set is updated in place. A
// whole drawing must have come first, since the update takes the front of computerSets_.
void TfrmGraf::showComputerBars(bool whole) {
    std::vector<const RunHistoryDays*> computers{&days_};
    QStringList names{thisName_};
    for (const OtherComputer& other : others_) {
        computers.push_back(&other.days);
        names.append(other.name);
    }
    const auto hours = [](const ChartBar& bar) {
        return bar.seconds / 3600.0;
    };
    if (whole) {
        if (computerSets_.empty()) {
            // take() removes a set from the series without deleting it, so the three sets stay
            // usable through their members. remove() below also deletes the set, hence the
            // clearing of the pointers after it.
            for (QBarSet* set : {awake_, asleep_, unsplit_})
                series_->take(set);
        } else {
            for (QBarSet* set : computerSets_)
                series_->remove(set);
            computerSets_.clear();
        }
        QList<QBarSet*> sets;
        for (size_t i = 0; i < computers.size(); ++i) {
            // The legend takes its texts as rich text; a name is whatever its computer wrote.
            auto* set = new QBarSet(names.at(qsizetype(i)).toHtmlEscaped());
            // The colours repeat after eight computers: the ninth, at index 8, gets the first
            // colour again.
            set->setColor(kComputerColours[i % std::size(kComputerColours)]);
            for (const ChartBar& bar : computers[i]->bars(range_))
                set->append(hours(bar));
            computerSets_.push_back(set);
            sets.append(set);
        }
        series_->append(sets);
        return;
    }
    // A tick: only this computer's run goes on here.
    const QList<ChartBar> bars = days_.bars(range_);
    QBarSet* set = computerSets_.front();
    // Values that stayed the same are left alone, so the chart is told only of real changes.
    // Comparing doubles exactly works here because both sides come from the same division.
    for (int i = 0; i < bars.size() && i < set->count(); ++i)
        if (set->at(i) != hours(bars.at(i)))
            set->replace(i, hours(bars.at(i)));
}

// Needs at least one other computer, as the dates come from allDays_. An index outside the bars
// yields a default bar, not an error.
QString TfrmGraf::computerBarTip(int index) const {
    const ChartBar bar = allDays_->bars(range_).value(index);
    QString when = shortDateText(bar.first, in_.locale);
    if (bar.last != bar.first)
        when += QStringLiteral(" – ") + shortDateText(bar.last, in_.locale);
    QStringList lines{when.toHtmlEscaped()};
    const auto line = [&](const RunHistoryDays& days, const QString& name) {
        lines.append(tr("%1: %2").arg(name.toHtmlEscaped(),
                                      hoursText(days.bars(range_).value(index).seconds)));
    };
    line(days_, thisName_);
    for (const OtherComputer& other : others_)
        line(other.days, other.name);
    return QStringLiteral("<html>") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</html>");
}

QStringList TfrmGraf::csvLines() const {
    if (others_.empty())
        return days_.csvLines(range_);
    QStringList out;
    // The header is taken once, from the first computer added; for each computer the loop starts
    // at 1 to skip its own header, and every data line gets the name as its last field.
    const auto add = [&](const RunHistoryDays& days, const QString& name) {
        const QStringList lines = days.csvLines(range_);
        if (out.isEmpty())
            out.append(lines.first() + QStringLiteral(";Počítač")); // untranslated: file format
        const QString field = QLatin1Char(';') + csvCell(name);
        for (qsizetype i = 1; i < lines.size(); ++i)
            out.append(lines.at(i) + field);
    };
    const int index = ComboBoxPocitace->currentIndex();
    // This computer's lines go out for its own choice, for all computers and for the by-computer
    // view. The last two give the same lines, this computer first and then the others in the order
    // of others_.
    if (index == kThisComputer || index >= kFirstOther + int(others_.size()) ||
        index == kAllComputers)
        add(days_, thisName_);
    if (index >= kFirstOther && index - kFirstOther < int(others_.size())) {
        const OtherComputer& other = others_[size_t(index - kFirstOther)];
        add(other.days, other.name);
    }
    if (index == kAllComputers || byComputer())
        for (const OtherComputer& other : others_)
            add(other.days, other.name);
    return out;
}
