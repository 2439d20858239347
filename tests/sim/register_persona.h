#pragma once
// The simulated cash register: one persona per model code (1..7). It takes ESC "R" frames,
// checks their check digits and answers each command through a table from mnemonic to
// handler, so more commands can be added from another file with DodajObsluge.
//
// Answers follow the register reader's rules: a data answer is ESC "R", two bytes no query
// reads (here the mnemonic echoed), the fields each ended by its separator, two check digits,
// ESC "\"; an acknowledgement or error is ESC "R" "#Z", a two-character id, the code
// ("0" for success), ESC "\". Inferred where no layout is fixed for the device side:
//   - every "$z" field is ended by 0xFE (the reader also accepts LF and TAB);
//   - "$n" lines are ended by LF, bold flags by 0xFE, flags first on models 3, 5, 6, 7;
//   - "$i" ends the telephone with LF, like "$h" sends it;
//   - the acknowledgement id is "00"; the sim's own refusals use id "01" and code "1";
//   - a frame with wrong check digits is ignored (no answer), and counted;
//   - the type code of the GRAVENT model (3) is "4", which has no type name.
// The settings live in StanKasy, so a programmed value reads back.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/pty_peer.h"

namespace sim {

struct StanKasy {
    int typKasy = 1;
    // "$z" fields in order
    std::string kodTypu, tryb = "1", totalizery = "0";
    std::array<std::string, 3> dataFiskalizacji{"9", "1", "15"};
    std::string nip = "5260250274", numerUnikatowy, haslo = "0000", wersja = "1.01";
    // packages, keys, cashiers, payment forms, discounts, goods, barcode formats, groups, tickets
    std::array<std::string, 9> liczby{"100", "60", "8", "5", "20", "3000", "4", "12", "6"};
    std::array<std::string, 6> zegar{"24", "05", "07", "09", "03", "00"};
    std::array<std::string, 7> stawki{"2300", "800", "500", "0", "10000", "10100", "60000"};
    std::array<std::string, 7> sumy{"12345", "100", "5", "0", "0", "250", "7"};
    std::array<std::string, 7> kursy{"0", "1", "2", "3", "4", "5", "6"};  // VAT digits of the fare items
    std::array<std::string, 5> linie{};         // Mazovia, as programmed
    std::array<std::string, 5> pogrubienie{"0", "0", "0", "0", "0"};
    std::array<std::string, 4> serwis{"25", "06", "30", "601200300"};
};

// A received command: numeric parameters before the mnemonic, the mnemonic, the rest.
struct RozkazKasy {
    std::string parametry;
    std::string mnemonik;
    std::string dane;
    std::string ladunek;  // the whole payload
};

class PersonaKasy : public Persona {
public:
    using Obsluga = std::function<void(PersonaKasy&, const RozkazKasy&, PtyPeer&)>;

    // A register of the model code with the unique-number prefix and type code of that model
    // (1 "XMB" QRT, 2 "XMD" Lirso Plus, 3 "XMF", 4 "XMG" Volo, 5 "XMH" Lirso Plus+ 2.01,
    // 6 "XMK" Kestra, 7 "XMV" Lirso 3.01).
    explicit PersonaKasy(int typKasy);

    void Odbierz(std::string& wejscie, PtyPeer& peer) override;

    // Adds or replaces the handler of a mnemonic such as "#p".
    void DodajObsluge(const std::string& mnemonik, Obsluga f);

    StanKasy& Stan() { return stan_; }
    const std::vector<RozkazKasy>& Rozkazy() const { return rozkazy_; }
    void CzyscRozkazy() { rozkazy_.clear(); }
    int ZleRamki() const { return zleRamki_; }
    // The next command (of the mnemonic, or any when empty) is answered with this error code.
    void BladNastepnego(const std::string& kod, const std::string& mnemonik = "");
    // The next data answer (to the mnemonic, or to any when empty) carries these fields instead
    // of the true ones: malformed answers, goods chains whose next-record field is not a number
    // or leads back. Answers of the database store (sim::DodajBazeDanych) count too.
    void PodmienNastepnaOdpowiedz(const std::string& pola, const std::string& mnemonik = "") {
        podmiana_ = pola;
        podmianaMnemonik_ = mnemonik;
    }
    // The fields waiting for the next data answer to this mnemonic, taken (nullopt: none).
    std::optional<std::string> WezPodmiane(const std::string& mnemonik);
    // After n more commands the register says nothing to any further one (a cable pulled out);
    // the commands are still received and recorded. A negative n makes it answer again.
    void MilknijPo(int n) { milczPo_ = n; }
    bool Milczy() const { return milczPo_ == 0; }
    // The next request of the mnemonic ("$r", "$b", "$w", "#p", "#d") for this record number
    // gets no answer (a line fault during one exchange); the register answers again afterwards.
    void MilczNa(const std::string& mnemonik, int numer) { milczNa_ = {mnemonik, numer}; }
    // The ktory-th next request of the mnemonic (1: the next one) is handled by `zamiast` instead
    // of the register's own handler (no answer, a late one, one that cannot be read); the others
    // as usual. A later call replaces one still waiting.
    void ZamiastNa(const std::string& mnemonik, int ktory, Obsluga zamiast) {
        zamiana_ = Zamiana{mnemonik, ktory, std::move(zamiast)};
    }
    // Mnemonic -> ms its answers come late, whatever the peer's behaviour adds (a register that
    // searches its records first).
    std::map<std::string, int> opoznienia;
    // The record number a database request names, or -1 (not a database request, no number).
    static int NumerRekordu(const RozkazKasy& r);

    // Answers.
    static std::string SumaKontrolna(const std::string& dane);
    static std::string RamkaDanych(const std::string& echo, const std::string& pola);
    void OdpowiedzPolami(PtyPeer& peer, const RozkazKasy& r, const std::string& pola);
    void Potwierdz(PtyPeer& peer);
    void OdpowiedzBledem(PtyPeer& peer, const std::string& kod, const std::string& id = "01");

    // Cuts the text into pieces each ended by the separator; the rest after the last one is dropped.
    static std::vector<std::string> Pola(const std::string& tekst, char separator);

private:
    void Wykonaj(const RozkazKasy& r, PtyPeer& peer);

    StanKasy stan_;
    std::map<std::string, Obsluga> obslugi_;
    std::vector<RozkazKasy> rozkazy_;
    int zleRamki_ = 0;
    std::string bladKod_, bladMnemonik_;
    bool bladCzeka_ = false;
    std::optional<std::string> podmiana_;
    std::string podmianaMnemonik_;
    int milczPo_ = -1;
    std::optional<std::pair<std::string, int>> milczNa_;
    struct Zamiana {
        std::string mnemonik;
        int zostalo;
        Obsluga obsluga;
    };
    std::optional<Zamiana> zamiana_;
};

}  // namespace sim
