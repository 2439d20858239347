#pragma once
// The databases of a simulated cash register of one model: "#p" programs a record, "$r" and
// "$b" read one back, "$w" tells whether a goods record is free and which number is, "#d"
// deletes. Records are kept as the register would: the wire texts after the record number
// (hundredths, thousandths, VAT digits, Mazovia names) with the byte that ended each.
//
// The register checks every "#p" against its own idea of the model's layout (the terminator
// of each field and the flag), written here independently of the program's layout tables, and
// refuses a record of the wrong shape with an error answer: a writer that sends a layout the
// model does not have fails its round trip. Every field ended by TAB or 0xFE but the working time
// of a cashier or driver is a number on the register (hundredths, thousandths, VAT digit, flag,
// code): one that is not empty or a whole number (a decimal separator, a VAT letter) is refused.
//
// Plug it into the simulated register with DodajBazeDanych (below).
//
// Answer layouts (inferred from the program's reading rules, not from a device):
// - data answers: ESC "R", the two request bytes ("$r", "$b", "$w"), the pieces each ended by
//   the byte it was programmed with (LF pieces come first in every layout), two check digits
//   of the body, ESC "\";
// - a goods answer ends with the record number and the number of the next record ("0" after
//   the last), each ended by TAB; "$b0" gives the first record;
// - "#p" and "#d" answer ESC "R" "#Z" id code ESC "\" with code "0" on success;
// - an absent record is the error code kKodBrakRekordu, a refused record kKodZlyRekord;
// - "$w" answers: "1" when the goods record asked is free else "0", the number of goods
//   records, the first free goods number from 1, each ended by TAB;
// - model 2 expects "$b" followed by "1" and 0xFE; the other models refuse that prefix.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sim {

class BazaDanychKasy {
public:
    static constexpr const char* kKodBrakRekordu = "5";
    static constexpr const char* kKodZlyRekord = "6";
    static constexpr const char* kIdBledu = "01";

    struct Rekord {
        std::vector<std::string> wartosci;  // wire texts after the record number
        std::string konce;                  // the byte that ended each
        bool operator==(const Rekord&) const = default;
    };

    explicit BazaDanychKasy(int model) : model_(model) {}

    // The answer to a database request payload, or nullopt when the payload is none of
    // "#p", "$r", "$b", "$w", "#d".
    std::optional<std::string> Obsluz(const std::string& payload);

    // ---- For tests ----
    void Wstaw(std::uint8_t baza, int numer, Rekord r) { bazy_[baza][numer] = std::move(r); }
    const Rekord* Pobierz(std::uint8_t baza, int numer) const;
    std::size_t Liczba(std::uint8_t baza) const;
    // Every record of the database by number (empty when it has none).
    std::map<int, Rekord> Rekordy(std::uint8_t baza) const;
    int Model() const { return model_; }
    // "#p" of this record number of the database is refused with kKodZlyRekord from now on.
    void Odrzucaj(std::uint8_t baza, int numer) { odrzucaj_.insert({baza, numer}); }
    // How a damaged answer differs: "1x5" in place of each of the record's numbers (the values
    // ended by TAB or 0xFE); or, in a goods answer, the TAB after the next record's number turned
    // into "x", so that every field reads but that number. The last two change one byte of the
    // whole frame, its check digits those of the clean answer, as a byte changed on the line
    // does: the middle byte of the first field (the name) turned into `bajt` (a separator gives
    // the answer one piece more); or the separator that ends the first field turned into `bajt`
    // (one piece fewer: every later field takes the next one's text, the last the check digits).
    enum class Uszkodzenie { Liczby, NumerNastepnego, BajtNazwy, KoniecNazwy };
    // The next `razy` answers to a read of this record (every one when negative) are damaged as
    // `jak` says, as a damaged byte on the line leaves an answer that arrives whole but cannot be
    // read. 0 ends the damage.
    void Uszkadzaj(std::uint8_t baza, int numer, int razy = -1, Uszkodzenie jak = Uszkodzenie::Liczby,
                   char bajt = '\n') {
        uszkodzone_[{baza, numer}] = {razy, jak, bajt};
    }
    // The expected terminators (record number first) and flag of a database on this model:
    // T TAB, L LF, F 0xFE; C a TAB ending free text (the working time). nullopt: no such database.
    std::optional<std::string> Sygnatura(std::uint8_t baza, char& flaga) const;
    int zapisy = 0;        // records programmed
    int odrzucone = 0;     // "#p" refused for their shape
    std::string ostatniBlad;  // why the last request was refused

private:
    std::string Zapisz(const std::string& reszta);
    std::string Czytaj(std::uint8_t baza, int numer, bool towar);
    std::string StanTowarow(int numer);
    std::string Usun(const std::string& reszta);

    int model_;
    std::map<std::uint8_t, std::map<int, Rekord>> bazy_;
    std::set<std::pair<std::uint8_t, int>> odrzucaj_;
    struct Uszkodzone {
        int razy;  // reads still to damage; -1: every one
        Uszkodzenie jak;
        char bajt;
    };
    std::map<std::pair<std::uint8_t, int>, Uszkodzone> uszkodzone_;
};

// The register's "#Z" answer: id and code ("0" success).
std::string OdpowiedzKasyZ(const std::string& id, const std::string& kod);

class PersonaKasy;
// Gives the register persona its databases: "#p", "$r", "$b", "$w" and "#d" go into its handler
// table, served by a store of the persona's model. A data answer honours the persona's
// PodmienNastepnaOdpowiedz. Once a goods record is programmed or deleted through the line, the
// goods count of "$z" is the store's (deleting the last one reports "0"). The store is returned
// for the test to look in (under the peer's lock) and lives as long as the persona.
std::shared_ptr<BazaDanychKasy> DodajBazeDanych(PersonaKasy& kasa);

}  // namespace sim
