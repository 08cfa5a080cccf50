#include "ui/Hlavni/TfrmHlavni.h"

void TfrmHlavni::btnStopkyClick() {}

void TfrmHlavni::btnStopkyResetClick() {}

void TfrmHlavni::TimerStopkyTimer() {}

void TfrmHlavni::BitBtnSaveClick() {}

void TfrmHlavni::lbxStopkyClick() {}

void TfrmHlavni::btnUpravitClick() {}

void TfrmHlavni::btnSmazatClick() {}

void TfrmHlavni::btnSmazatVseClick() {}

void TfrmHlavni::btnNacistClick() {}

void TfrmHlavni::storeStopkyEntry(const QString&) {}
