#pragma once
// The command line of kalvaro-sim: which device it plays and how, its help text, and the device
// built from it. Defaults give the devices the tests know: a fiscal "KORVAN Velmira-A" 4.01, a
// fiscal "KRATO DF FV" 2.03, a fiscal register with empty databases, answering for ever.
#include <memory>
#include <string>
#include <vector>

#include "sim/pty_peer.h"

namespace sim {

// A printer model the windows treat in a way of its own, with the firmware versions that
// matter (the first one is taken when --firmware is not given) and what it shows.
struct ModelDrukarki {
    std::string nazwa;
    std::vector<std::string> wersje;
    std::string opis;
};
const std::vector<ModelDrukarki>& ModeleVelmira();
const std::vector<ModelDrukarki>& ModeleKorvan();

struct OpcjeSymulatora {
    std::string dowiazanie;   // --link
    std::string rodzina;      // "velmira", "korvan" or "kasa"
    int modelKasy = 0;        // 1..7 for "kasa"
    std::string model;        // --model; empty: the family's default
    std::string wersja;       // --firmware; empty: the model's first version
    bool niefiskalne = false; // --niefiskalna
    bool rekordy = false;     // --rekordy
    int milczPo = -1;         // --milcz-po; negative: no limit
    bool pomoc = false;       // --help
};

// Reads the arguments after the program name. False with the reason in blad.
bool CzytajOpcje(const std::vector<std::string>& argumenty, OpcjeSymulatora& opcje, std::string& blad);

// The help of --help: every option and the model names each family accepts.
std::string TekstPomocy();
// One line: how to call it.
std::string SkladniaWywolania();

// The device of the options, ready for a PtyPeer.
std::shared_ptr<Persona> ZbudujUrzadzenie(const OpcjeSymulatora& opcje);

}  // namespace sim
