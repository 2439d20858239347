// The device simulator on its own: plays one device on a pseudo-terminal so a person can try the
// program without a device. Prints the port path; start Kalvaro with KALVARO_PORTS=<path> and pick it.
//
//   kalvaro-sim velmira        a VELMIRA-protocol printer
//   kalvaro-sim korvan         a KORVAN-protocol printer
//   kalvaro-sim kasa N         a cash register of model code N (1..7)
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "sim/korvan_printer_commands.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"

namespace {
volatile std::sig_atomic_t g_koniec = 0;
void Zakoncz(int) { g_koniec = 1; }

int Uzycie() {
    std::fprintf(stderr, "usage: kalvaro-sim velmira | korvan | kasa 1..7\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Uzycie();
    const std::string rodzina = argv[1];
    std::shared_ptr<sim::Persona> persona;
    if (rodzina == "velmira")
        persona = std::make_shared<sim::PersonaDrukarkiVelmira>();
    else if (rodzina == "korvan")
        persona = sim::NowaPelnaPersonaKorvan();
    else if (rodzina == "kasa" && argc > 2 && std::atoi(argv[2]) >= 1 && std::atoi(argv[2]) <= 7) {
        auto kasa = std::make_shared<sim::PersonaKasy>(std::atoi(argv[2]));
        sim::DodajBazeDanych(*kasa);  // goods, cashiers and the other databases
        persona = kasa;
    } else
        return Uzycie();

    sim::PtyPeer peer;
    peer.UstawPersone(persona);
    std::signal(SIGINT, Zakoncz);
    std::signal(SIGTERM, Zakoncz);
    std::printf("%s\n", peer.Sciezka().c_str());
    std::printf("KALVARO_PORTS=%s ./build/kalvaro\n", peer.Sciezka().c_str());
    std::fflush(stdout);
    while (!g_koniec) ::pause();
    return 0;
}
