// The device simulator on its own: plays one device on a pseudo-terminal so a person can try the
// program without a device. Prints the port path; start Kalvaro with KALVARO_PORTS=<path> and
// pick it. `kalvaro-sim --help` lists the devices, the options and the printer models.
//
// With --link, PATH becomes a symbolic link to the pseudo-terminal for as long as the simulator
// runs, so KALVARO_PORTS=PATH stays the same from one simulator start to the next. SIGUSR1 makes
// the device silent (it reads on and answers nothing), SIGUSR2 makes it answer again; each change
// is told on the standard output once it holds.
#include <csignal>
#include <cstdio>
#include <memory>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "sim/pty_link.h"
#include "sim/pty_peer.h"
#include "sim/simulator_options.h"

namespace {
volatile std::sig_atomic_t g_koniec = 0;
volatile std::sig_atomic_t g_cisza = 0;
volatile std::sig_atomic_t g_mowa = 0;
void Sygnal(int s) {
    if (s == SIGUSR1)
        g_cisza = 1;
    else if (s == SIGUSR2)
        g_mowa = 1;
    else
        g_koniec = 1;
}

constexpr int kSygnaly[] = {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2};

void Milcz(sim::PtyPeer& peer, bool cisza) {
    sim::Zachowanie z = peer.PobierzZachowanie();
    z.cisza = cisza;
    peer.UstawZachowanie(z);
    if (!cisza) peer.MilknijPo(-1);
    std::printf(cisza ? "silent\n" : "answering\n");
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    sim::OpcjeSymulatora opcje;
    std::string blad;
    if (!sim::CzytajOpcje(std::vector<std::string>(argv + 1, argv + argc), opcje, blad)) {
        std::fprintf(stderr, "kalvaro-sim: %s\n%s", blad.c_str(), sim::SkladniaWywolania().c_str());
        return 2;
    }
    if (opcje.pomoc) {
        std::printf("%s", sim::TekstPomocy().c_str());
        return 0;
    }

    // The signals are held back until the wait below, on every thread (the peer's thread
    // inherits the mask), so one that comes early or lands elsewhere still reaches the wait and
    // the link is removed at the end.
    sigset_t sygnaly, stara;
    ::sigemptyset(&sygnaly);
    for (int s : kSygnaly) ::sigaddset(&sygnaly, s);
    ::pthread_sigmask(SIG_BLOCK, &sygnaly, &stara);
    struct sigaction sa {};
    sa.sa_handler = Sygnal;
    ::sigemptyset(&sa.sa_mask);
    for (int s : kSygnaly) ::sigaction(s, &sa, nullptr);

    sim::PtyPeer peer;
    if (opcje.milczPo >= 0) peer.MilknijPo(opcje.milczPo);
    peer.UstawPersone(sim::ZbudujUrzadzenie(opcje));
    sim::DowiazaniePty link;
    std::string port = peer.Sciezka();
    if (!opcje.dowiazanie.empty()) {
        if (!link.Utworz(opcje.dowiazanie, peer.Sciezka(), blad)) {
            std::fprintf(stderr, "kalvaro-sim: %s\n", blad.c_str());
            return 1;
        }
        port = opcje.dowiazanie;
    }
    std::printf("%s\n", port.c_str());
    std::printf("KALVARO_PORTS=%s bash scripts/run.sh\n", port.c_str());
    std::printf("kill -USR1 %d: silent; kill -USR2 %d: answering\n", int(::getpid()), int(::getpid()));
    std::fflush(stdout);
    sigset_t czekanie = stara;
    for (int s : kSygnaly) ::sigdelset(&czekanie, s);
    while (!g_koniec) {
        ::sigsuspend(&czekanie);
        if (g_cisza) {
            g_cisza = 0;
            Milcz(peer, true);
        }
        if (g_mowa) {
            g_mowa = 0;
            Milcz(peer, false);
        }
    }
    return 0;  // the link goes with `link`
}
