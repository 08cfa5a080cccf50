#pragma once

#include <QDialog>

class TfrmHlavni;

// The stopwatch-entry dialog: date, time and note of one saved time.
class TfrmStopky : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStopky(TfrmHlavni* owner);
};
