#include "app/startup.h"

#include <QTimer>
#include <exception>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/message_window.h"
#include "app/settings_window.h"
#include "common_ui/common_windows.h"
#include "core/settings.h"
#include "dbfiles_ui/dbfiles_windows.h"
#include "forms/application.h"
#include "forms/device_wait_events.h"
#include "forms/window_registry.h"
#include "offline/offline_windows.h"
#include "printer_ui/printer_windows.h"
#include "register_ui/register_windows.h"

namespace {

std::vector<formy::OknoStartowe> g_okna;

}  // namespace

void UtworzOkna() {
    formy::WyczyscRejestrOkien();
    // The settings window first: it is the program's main window. The message window takes
    // over PokazBlad and PokazInformacje as soon as it exists.
    formy::ZarejestrujOkno(0, CommSettings, {}, formy::Budowa::OdRazu);
    formy::ZarejestrujOkno(2, MessageBlox, [] { PodlaczPowiadomienia(true); });
    RejestrujOknaDrukarek();
    RejestrujOknaKasy();
    RejestrujOknaWspolne();
    RejestrujOknaPlikowBaz();
    RejestrujOknaOffline();
    for (auto& o : formy::OknaStartowe()) {
        if (o.odloz)
            o.odloz();
        else
            o.utworz();
        g_okna.push_back(std::move(o));
    }
}

std::vector<formy::Formularz*> Okna() {
    std::vector<formy::Formularz*> w;
    for (auto& o : g_okna) w.push_back(o.utworz());
    return w;
}

std::size_t LiczbaOkien() { return g_okna.size(); }

formy::Formularz* Okno(std::size_t i) { return g_okna.at(i).utworz(); }

bool OknoZbudowane(std::size_t i) {
    const auto& o = g_okna.at(i);
    return o.zbudowane ? o.zbudowane() : true;
}

void ZniszczOkna() {
    PodlaczPowiadomienia(false);
    // A window not built yet stays so: nothing that runs while the others go builds it.
    for (auto& o : g_okna)
        if (o.porzuc) o.porzuc();
    while (!g_okna.empty()) {
        auto zniszcz = std::move(g_okna.back().zniszcz);
        g_okna.pop_back();
        zniszcz();
    }
}

int UruchomProgram(int argc, char** argv, std::function<void()> poStarcie) {
    if (!SprawdzSeparatorDziesietny()) return 0;
    Aplikacja aplikacja(argc, argv);
    formy::PodlaczCzekanieOkien(true);  // the windows stay alive while a device is awaited
    try {
        UtworzOkna();
        CommSettings->show();
        if (poStarcie) QTimer::singleShot(0, &aplikacja, poStarcie);
        aplikacja.exec();
    } catch (const std::exception& e) {
        PokazWyjatek(QString::fromUtf8(e.what()));
    } catch (...) {
        PokazWyjatek(QString::fromUtf8("Nieznany wyjątek."));
    }
    // ZakonczAplikacje closed the port before the loop ended; this covers the other ways out.
    // The workers first: none may be left on the link when it closes.
    formy::ZatrzymajWatki();
    ZamknijPort();
    ZniszczOkna();
    formy::PodlaczCzekanieOkien(false);
    return 0;
}
