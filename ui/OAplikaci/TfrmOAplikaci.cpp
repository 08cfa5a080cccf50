#include "ui/OAplikaci/TfrmOAplikaci.h"

#include "ui/Hlavni/TfrmHlavni.h"

TfrmOAplikaci::TfrmOAplikaci(TfrmHlavni* owner) : QDialog(owner) {}
