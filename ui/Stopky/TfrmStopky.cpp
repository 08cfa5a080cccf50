#include "ui/Stopky/TfrmStopky.h"

#include "ui/Hlavni/TfrmHlavni.h"

TfrmStopky::TfrmStopky(TfrmHlavni* owner) : QDialog(owner) {}
