// The device simulator on its own: plays one device on a pseudo-terminal so a person can try the
// program without a device. Prints the port path; start Kalvaro with KALVARO_PORTS=<path> and pick it.
//
//   kalvaro-sim [--link PATH] velmira        a VELMIRA-protocol printer
//   kalvaro-sim [--link PATH] korvan         a KORVAN-protocol printer
//   kalvaro-sim [--link PATH] kasa N         a cash register of model code N (1..7)
//
// With --link, PATH becomes a symbolic link to the pseudo-terminal for as long as the simulator
// runs, so KALVARO_PORTS=PATH stays the same from one simulator start to the next.
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "sim/korvan_printer_commands.h"
#include "sim/pty_link.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"

namespace {
volatile std::sig_atomic_t g_koniec = 0;
void Zakoncz(int) { g_koniec = 1; }

int Uzycie() {
    std::fprintf(stderr, "usage: kalvaro-sim [--link PATH] velmira | korvan | kasa 1..7\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dowiazanie;
    std::vector<std::string> argumenty;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--link") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return Uzycie();
            dowiazanie = argv[++i];
        } else if (a.rfind("--link=", 0) == 0 && a.size() > 7) {
            dowiazanie = a.substr(7);
        } else {
            argumenty.push_back(a);
        }
    }
    if (argumenty.empty()) return Uzycie();
    const std::string& rodzina = argumenty[0];
    const int model = argumenty.size() > 1 ? std::atoi(argumenty[1].c_str()) : 0;
    std::shared_ptr<sim::Persona> persona;
    if (rodzina == "velmira" && argumenty.size() == 1)
        persona = std::make_shared<sim::PersonaDrukarkiVelmira>();
    else if (rodzina == "korvan" && argumenty.size() == 1)
        persona = sim::NowaPelnaPersonaKorvan();
    else if (rodzina == "kasa" && argumenty.size() == 2 && model >= 1 && model <= 7) {
        auto kasa = std::make_shared<sim::PersonaKasy>(model);
        sim::DodajBazeDanych(*kasa);  // goods, cashiers and the other databases
        persona = kasa;
    } else
        return Uzycie();

    // The end signals are held back until the wait below, on every thread (the peer's thread
    // inherits the mask), so one that comes early or lands elsewhere still ends the wait and
    // the link is removed.
    sigset_t konce, stara;
    ::sigemptyset(&konce);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaddset(&konce, s);
    ::pthread_sigmask(SIG_BLOCK, &konce, &stara);
    struct sigaction sa {};
    sa.sa_handler = Zakoncz;
    ::sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);

    sim::PtyPeer peer;
    peer.UstawPersone(persona);
    sim::DowiazaniePty link;
    std::string port = peer.Sciezka();
    if (!dowiazanie.empty()) {
        std::string blad;
        if (!link.Utworz(dowiazanie, peer.Sciezka(), blad)) {
            std::fprintf(stderr, "kalvaro-sim: %s\n", blad.c_str());
            return 1;
        }
        port = dowiazanie;
    }
    std::printf("%s\n", port.c_str());
    std::printf("KALVARO_PORTS=%s bash scripts/run.sh\n", port.c_str());
    std::fflush(stdout);
    sigset_t czekanie = stara;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigdelset(&czekanie, s);
    while (!g_koniec) ::sigsuspend(&czekanie);
    return 0;  // the link goes with `link`
}
