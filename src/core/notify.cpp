/*
 * Sends messages and the busy cursor to the installed implementation, or writes messages to stderr
 * when none is installed.
 */
#include "core/notify.h"

#include <atomic>
#include <cstdio>

namespace {
// Atomic so that one thread may install while another reads.
std::atomic<Powiadomienia*> g_powiadomienia{nullptr};
}

Powiadomienia* UstawPowiadomienia(Powiadomienia* p) { return g_powiadomienia.exchange(p); }

void PokazBlad(const std::string& komunikat, const std::string& sposob) {
    if (auto* p = g_powiadomienia.load()) {
        p->PokazBlad(komunikat, sposob);
        return;
    }
    std::fprintf(stderr, "%s\n%s\n", komunikat.c_str(), sposob.c_str());
}

void PokazInformacje(const std::string& tekst) {
    if (auto* p = g_powiadomienia.load()) {
        p->PokazInformacje(tekst);
        return;
    }
    std::fprintf(stderr, "%s\n", tekst.c_str());
}

// With nothing installed the cursor does nothing.
KursorZajety::KursorZajety() {
    if (auto* p = g_powiadomienia.load()) p->Zajety(true);
}

KursorZajety::~KursorZajety() {
    if (auto* p = g_powiadomienia.load()) p->Zajety(false);
}
