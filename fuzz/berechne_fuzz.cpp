// One engine run on any input values the engine accepts: a year of the rules,
// a pay period and a tax class (the caller guarantees those), any finite amounts
// and any integers elsewhere. The run must finish without undefined behaviour.
#include <cstdint>

#include "fuzz_input.h"
#include "steuer_berechnung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    static constexpr int kYears[] = {2002, 2004, 2005, 2006};
    CSteuerBerechnung engine;
    engine.Year = kYears[input.Choice(4)];
    engine.TableStep = input.Flag() ? 36 : input.Int32();
    CInputParms& in = engine.Input;
    in.LZZ = 1 + input.Choice(4);
    in.STKL = 1 + input.Choice(6);
    in.ALTER1 = input.Flag();
    in.KRV = input.Flag();
    in.R = input.Int32();
    in.VJAHR = input.Int32();
    in.AJAHR = input.Int32();
    for (double* amount :
         {&in.RE4, &in.VBEZ, &in.ZKF, &in.HINZUR, &in.WFUNDF, &in.SONSTB, &in.JFREIB, &in.JHINZU, &in.JRE4,
          &in.JVBEZ, &in.VBS, &in.VMT, &in.VBEZM, &in.VBEZS, &in.ZMVB, &in.VKAPA, &in.STERBE}) {
        *amount = input.FiniteDouble();
    }
    engine.Berechne();
    return 0;
}
