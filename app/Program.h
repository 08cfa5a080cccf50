#pragma once

#include "ui/Hlavni/HlavniServices.h"

#include <memory>

class TfrmHlavni;
class TfrmOAplikaci;
class TfrmStopky;

// The program's three windows, created in this order: the main window (whose creation runs
// the start-up sequence), the about box, the stopwatch-entry dialog.
struct Program {
    std::unique_ptr<TfrmHlavni> frmHlavni;
    TfrmOAplikaci* frmOAplikaci = nullptr; // owned by frmHlavni
    TfrmStopky* frmStopky = nullptr;       // owned by frmHlavni
};

Program createProgram(HlavniServices services);
