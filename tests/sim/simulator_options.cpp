/*
 * Turns the kalvaro-sim command line into options and the options into a device. CzytajOpcje fills
 * OpcjeSymulatora as it reads each argument, then checks the positional words against the chosen
 * family. ZbudujUrzadzenie reads that result to build a cash register, a VELMIRA printer or a
 * KORVAN printer. The two model tables serve both the help text and the defaults: the first entry
 * of a table is the family's default model, and the first version of an entry is that model's
 * default firmware.
 */
#include "sim/simulator_options.h"

#include "sim/korvan_printer_commands.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "sim/register_starting_records.h"
#include "sim/velmira_printer_settings.h"

namespace sim {

const std::vector<ModelDrukarki>& ModeleVelmira() {
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid and Znajdz may hand out pointers into it. Order matters: ZbudujUrzadzenie takes
    // front() as the family default and the first version of each entry as that model's default
    // firmware.
    static const std::vector<ModelDrukarki> m = {
        {"KORVAN Velmira-A", {"4.01", "3.01"},
         "the default (4.01); older information window with the electronic copy, currency and "
         "verification menus; caption \"EJ 4.01\" (4.01) or \"JX EJ 2.01\" (3.01)"},
        {"KORVAN Velmira", {"4.01", "1.01", "1.02", "1.03"},
         "4.01: caption \"KORVAN Velmira JX FV 1.01\", newer information window, service date at "
         "least 14 days on; 1.01 to 1.03: a header over 200 characters is warned of"},
        {"KORVAN Velmira FV EJ", {"5.01"},
         "newer information window with the electronic copy, currency and verification menus, "
         "service date at least 14 days on"},
        {"KORVAN Velmira JX FV EJ", {"6.01"},
         "newer information window with the electronic copy, currency and verification menus"},
        {"KORVAN Velmira FV", {"3.02", "3.01", "1.01"},
         "3.02: newer information window, currency and verification menus; 3.01: newer information "
         "window, no such menus, not identified as VELMIRA; 1.01: caption \"EJ 1.01\""},
        {"KORVAN BRELDIN QX41", {"1.01", "1.02", "1.03"}, "a header over 200 characters is warned of"},
        {"KORVAN BRELDIN QX41 FV", {"1.01"}, "the test invoice is printed"},
        {"KORVAN Zuno", {"1.01"}, "header lines of 20 characters; older information window with the totalizer state"},
        {"KORVAN Velmira 5V FV", {"1.01"}, "older information window with the totalizer state"},
        {"KORVAN Velmira 5V TF", {"1.01"}, "older information window with the totalizer state"},
    };
    return m;
}

const std::vector<ModelDrukarki>& ModeleKorvan() {
    // The same rules as the VELMIRA table: "KRATO DF FV" stands first, so it is the korvan
    // default, with firmware 2.03.
    static const std::vector<ModelDrukarki> m = {
        {"KRATO DF FV", {"2.03"}, "the default; no currency and verification menus"},
        {"KORVAN Velmira FV EJ", {"5.01"},
         "\"Waluta ewidencyjna\" and \"Weryfikacja numerów kontrolnych dokumentów\"; electronic copy "
         "below the VAT-change line"},
        {"KORVAN Velmira JX FV EJ", {"6.01"}, "the same as KORVAN Velmira FV EJ"},
        {"KORVAN Velmira-A", {"4.01", "3.01"}, "currency and verification menus"},
        {"KORVAN Velmira FV", {"3.02"}, "currency and verification menus, no electronic copy"},
        {"KORVAN Velmira", {"4.01"}, "caption \"KORVAN Velmira JX FV 1.01 (protokół KORVAN w wersji 4.01)\""},
    };
    return m;
}

namespace {

// Exact, case-sensitive comparison of the whole name; the first match wins, and nullptr tells the
// caller to fall back to the family default.
const ModelDrukarki* Znajdz(const std::vector<ModelDrukarki>& modele, const std::string& nazwa) {
    for (const auto& m : modele)
        if (m.nazwa == nazwa) return &m;
    return nullptr;
}

bool Liczba(const std::string& t, int& w) {
    // Only 1 to 6 decimal digits pass, so std::stoi can neither throw nor overflow and no sign
    // gets through: "12" gives 12 and "007" gives 7, while "-1" and "1234567" fail and leave w
    // untouched.
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    w = std::stoi(t);
    return true;
}

void ModeleWPomocy(std::string& w, const char* rodzina, const std::vector<ModelDrukarki>& modele) {
    w += std::string(rodzina) + " models (--model \"NAME\" --firmware VERSION):\n";
    for (const auto& m : modele) {
        w += "  \"" + m.nazwa + "\"";
        // The first version follows the name after a space and the rest after ", ", as in "KORVAN
        // Velmira-A" 4.01, 3.01.
        for (std::size_t i = 0; i < m.wersje.size(); ++i) w += (i ? ", " : " ") + m.wersje[i];
        // The description wrapped at word ends into lines of at most 96 characters.
        std::string linia = "     ";
        std::size_t p = 0;
        while (p < m.opis.size()) {
            std::size_t k = m.opis.find(' ', p);
            if (k == std::string::npos) k = m.opis.size();
            const std::string slowo = m.opis.substr(p, k - p);
            // A word that would take the line past 96 characters, counting the one space before
            // it, flushes the line and starts a new one with the five-space indent. Each word then
            // joins after one space, so every description line begins with six spaces.
            if (linia.size() + 1 + slowo.size() > 96) {
                w += "\n" + linia;
                linia = "     ";
            }
            linia += " " + slowo;
            // After the last word k is the text's size, so p becomes size + 1 and the loop ends.
            p = k + 1;
        }
        w += "\n" + linia + "\n";
    }
}

}  // namespace

std::string SkladniaWywolania() {
    return "usage: kalvaro-sim [--link PATH] [--model NAME] [--firmware VERSION] [--niefiskalna]\n"
           "                   [--rekordy] [--milcz-po N] velmira | korvan | kasa 1..7\n";
}

std::string TekstPomocy() {
    std::string w = SkladniaWywolania();
    w += "\nPlays one device on a pseudo-terminal and prints the port; start Kalvaro with\n"
         "KALVARO_PORTS=<port>. Ctrl+C ends it.\n\n"
         "Devices:\n"
         "  velmira             a VELMIRA-protocol printer\n"
         "  korvan              a KORVAN-protocol printer\n"
         "  kasa N              a cash register of model code N: 1 QRT, 2 Lirso 1.02, 3 GRAVENT,\n"
         "                      4 VOLO, 5 Lirso 2.01, 6 KESTRA, 7 Lirso 3.01\n\n"
         "Options:\n"
         "  --link PATH         PATH becomes a symbolic link to the port while the simulator runs\n"
         "  --model NAME        printers: the model name the printer reports (models below; any\n"
         "                      other name is reported as given: a model no rule names)\n"
         "  --firmware VERSION  printers: the firmware version; by default the model's first one\n"
         "  --niefiskalna       not fiscal; a printer becomes fiscal when it is fiscalised\n"
         "  --rekordy           kasa: starts with five goods, three cashiers (drivers on model 4),\n"
         "                      three packages, three goods groups and on model 6 three parking\n"
         "                      tickets\n"
         "  --milcz-po N        N answers (a status byte counts), then reads on and answers nothing\n"
         "  --help              this text\n\n"
         "Silence while it runs: kill -USR1 PID makes the device read on and answer nothing,\n"
         "kill -USR2 PID makes it answer again (also after --milcz-po).\n\n";
    ModeleWPomocy(w, "velmira", ModeleVelmira());
    // No table entry lists firmware 2.01 or 2.02, so this note is written out by hand.
    w += "  any model with firmware 2.01 or 2.02\n"
         "      older information window with the totalizer state\n\n";
    ModeleWPomocy(w, "korvan", ModeleKorvan());
    return w;
}

bool CzytajOpcje(const std::vector<std::string>& a, OpcjeSymulatora& o, std::string& blad) {
    auto zle = [&](const std::string& powod) {
        blad = powod;
        return false;
    };
    std::vector<std::string> pozycyjne;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::string nazwa = a[i], wartosc;
        bool zWartoscia = false;
        // "--name=value" is split at the first '='; zWartoscia then tells wez that the value is
        // already here and must not be taken from the next argument.
        if (nazwa.rfind("--", 0) == 0 && nazwa.find('=') != std::string::npos) {
            wartosc = nazwa.substr(nazwa.find('=') + 1);
            nazwa = nazwa.substr(0, nazwa.find('='));
            zWartoscia = true;
        }
        // Without an inline value, wez takes the next argument and moves i past it, so that
        // argument is not read again as an option or a device word; an empty value counts as
        // missing.
        auto wez = [&]() -> bool {
            if (!zWartoscia) {
                if (i + 1 >= a.size()) return false;
                wartosc = a[++i];
            }
            return !wartosc.empty();
        };
        if (nazwa == "--help" || nazwa == "-h") {
            o.pomoc = true;
        } else if (nazwa == "--link") {
            if (!wez()) return zle("--link needs a path");
            o.dowiazanie = wartosc;
        } else if (nazwa == "--model") {
            if (!wez()) return zle("--model needs a model name");
            o.model = wartosc;
        } else if (nazwa == "--firmware") {
            if (!wez()) return zle("--firmware needs a version");
            o.wersja = wartosc;
        } else if (nazwa == "--milcz-po") {
            if (!wez() || !Liczba(wartosc, o.milczPo)) return zle("--milcz-po needs a number of answers");
        } else if (nazwa == "--niefiskalna" && !zWartoscia) {
            o.niefiskalne = true;
        } else if (nazwa == "--rekordy" && !zWartoscia) {
            o.rekordy = true;
        } else if (nazwa.size() > 1 && nazwa[0] == '-') {
            return zle("unknown option " + a[i]);
        } else {
            pozycyjne.push_back(a[i]);
        }
    }
    // --help ends the checks here, so "--help" alone needs no device; errors found in the loop
    // above still come first.
    if (o.pomoc) return true;
    if (pozycyjne.empty()) return zle("which device: velmira, korvan or kasa 1..7");
    o.rodzina = pozycyjne[0];
    if (o.rodzina == "kasa") {
        // Exactly one code after "kasa", from 1 to 7: "kasa 8", "kasa" alone and "kasa 3 4" are
        // refused.
        if (pozycyjne.size() != 2 || !Liczba(pozycyjne[1], o.modelKasy) || o.modelKasy < 1 || o.modelKasy > 7)
            return zle("kasa needs a model code 1..7");
        if (!o.model.empty() || !o.wersja.empty()) return zle("--model and --firmware are for printers");
    } else if (o.rodzina == "velmira" || o.rodzina == "korvan") {
        if (pozycyjne.size() != 1) return zle("unexpected " + pozycyjne[1]);
        if (o.rekordy) return zle("--rekordy is for a cash register");
    } else {
        return zle("unknown device " + o.rodzina);
    }
    return true;
}

std::shared_ptr<Persona> ZbudujUrzadzenie(const OpcjeSymulatora& o) {
    if (o.rodzina == "kasa") {
        auto kasa = std::make_shared<PersonaKasy>(o.modelKasy);
        auto baza = DodajBazeDanych(*kasa);  // goods, cashiers and the other databases
        StanKasy& s = kasa->Stan();
        // The non-fiscal state is set before the records go in, so WstawRekordyPoczatkowe works on
        // the final state; its count of refused records is not used here.
        if (o.niefiskalne) {
            s.tryb = "0";
            s.dataFiskalizacji = {"0", "0", "0"};
            s.nip.clear();
        }
        if (o.rekordy) WstawRekordyPoczatkowe(*baza, s);
        return kasa;
    }
    const bool velmira = o.rodzina == "velmira";
    const auto& modele = velmira ? ModeleVelmira() : ModeleKorvan();
    // Model and firmware fall back separately, and an unknown --model name is reported as given
    // with the first version of the family's first model. On velmira, "KORVAN Zuno" gets 1.01 and
    // "Foo" gets 4.01; on korvan, "Foo" gets 2.03.
    const std::string model = o.model.empty() ? modele.front().nazwa : o.model;
    std::string wersja = o.wersja;
    if (wersja.empty()) {
        const ModelDrukarki* m = Znajdz(modele, model);
        wersja = (m ? *m : modele.front()).wersje.front();
    }
    if (velmira) {
        auto d = std::make_shared<DrukarkaVelmiraZUstawieniami>();
        d->model = model;
        d->wersja = wersja;
        // Each piece of fiscal state is set to its non-fiscal value here; the settings handler for
        // "1$f" sets all three back when the printer is fiscalised.
        if (o.niefiskalne) {
            d->info23[1] = "0";                              // working mode
            d->bajtENQ &= static_cast<unsigned char>(~0x08);  // the fiscal bit of the ENQ status
            for (int i = 0; i < 3; ++i) d->daty24[i] = "0";   // no fiscalisation date
        }
        return d;
    }
    auto k = NowaPelnaPersonaKorvan();
    k->dane["sid"] = {{"nm", model}, {"vr", wersja}, {"pv", "1.10"}};
    if (o.niefiskalne) UstawTrybFiskalny(*k, false);
    return k;
}

}  // namespace sim
