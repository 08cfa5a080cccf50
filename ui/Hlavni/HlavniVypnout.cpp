#include "ui/Hlavni/TfrmHlavni.h"

void TfrmHlavni::RGroupVypnoutClick() {}

void TfrmHlavni::btnVypnoutClick() {}

void TfrmHlavni::TimerVypnoutTimer() {}

