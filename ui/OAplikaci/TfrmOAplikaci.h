#pragma once

#include <QDialog>

class TfrmHlavni;

// The about box.
class TfrmOAplikaci : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOAplikaci(TfrmHlavni* owner);
};
