#include "ui/Hlavni/TfrmHlavni.h"

void TfrmHlavni::btnPridejDoRegClick() {}

void TfrmHlavni::btnOdebratZRegClick() {}

void TfrmHlavni::Npovdakprogramu1Click() {}

void TfrmHlavni::Oaplikaci1Click() {}

