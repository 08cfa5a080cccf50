#include "app/Program.h"

#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

Program createProgram(HlavniServices services) {
    Program program;
    program.frmHlavni = std::make_unique<TfrmHlavni>(std::move(services));
    program.frmOAplikaci = new TfrmOAplikaci(program.frmHlavni.get());
    program.frmStopky = new TfrmStopky(program.frmHlavni.get());
    program.frmHlavni->setForms(program.frmOAplikaci, program.frmStopky);
    return program;
}
