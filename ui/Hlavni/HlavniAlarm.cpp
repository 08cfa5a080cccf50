#include "ui/Hlavni/TfrmHlavni.h"

void TfrmHlavni::RGroupAlarmClick() {}

void TfrmHlavni::btnZmenitMelodiiClick() {}

void TfrmHlavni::btnAlarmClick() {}

void TfrmHlavni::TimerAlarmTimer() {}

