#include "register_ui/databases/goods_members.h"

#include <array>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/db_record_io.h"
#include "velmira/db_records.h"

namespace towary {

namespace {

constexpr int B = kBrak;
constexpr std::size_t kCzlonow = static_cast<std::size_t>(Czlon::Nastepny) + 1;

// Fields by member (in the order of Czlon) for the records of models 1 to 7.
constexpr std::array<std::array<int, kCzlonow>, 7> kPola{{
    //  Naz Kod NrB Stw Cen Il  War IlS Szt Cal Gr  Rok Mie Dz  Opk Nr  Nst
    {0, 1, B, 5, 2, 3, B, B, B, B, B, B, B, B, 4, 6, 7},          // 1 S_K_DB_PLU_LIRSO_QRT
    {0, 1, B, 5, 2, 3, 6, B, B, B, B, B, B, B, 4, 7, 8},          // 2 S_K_DB_PLU_LIRSO
    {0, 1, B, 8, 2, 3, 4, B, 5, 6, B, B, B, B, 7, 9, 10},         // 3 S_K_DB_PLU_GRAVENT
    {0, B, 1, 2, 3, 4, 5, 6, B, B, B, B, B, B, B, 7, 8},          // 4 S_K_DB_PLU_VOLO
    {0, 1, B, 12, 2, 3, 4, B, 5, 6, 7, 8, 9, 10, 11, 13, 14},     // 5 S_K_DB_PLU_LIRSO_OMRA
    {0, 1, B, 12, 2, 3, 4, B, 5, 6, 7, 8, 9, 10, 11, 13, 14},     // 6 S_K_DB_PLU_LIRSO_OMRA
    {0, 1, B, 12, 2, 3, 4, B, 5, 6, 7, 8, 9, 10, 11, 13, 14},     // 7 S_K_DB_PLU_LIRSO_JX
}};

}  // namespace

int Pole(Czlon c, int typKasy) {
    if (typKasy < 1 || typKasy > 7) return kBrak;
    return kPola[static_cast<std::size_t>(typKasy - 1)][static_cast<std::size_t>(c)];
}

int Pole(Czlon c) { return Pole(c, ModelKasy.TypKasy); }

std::span<std::string> Rekord(int typKasy) {
    if (typKasy < 1 || typKasy > 7) return {};
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(kBazaTowarow, static_cast<std::uint8_t>(typKasy));
    return u ? u->rekord() : std::span<std::string>();
}

std::span<std::string> Rekord() { return Rekord(ModelKasy.TypKasy); }

std::string Wartosc(Czlon c) {
    const int f = Pole(c);
    const auto r = Rekord();
    return f == kBrak || static_cast<std::size_t>(f) >= r.size() ? std::string() : r[static_cast<std::size_t>(f)];
}

bazy::PolaModeli PolaModeli(Czlon c) {
    bazy::PolaModeli p(bazy::kBez);
    for (int m = 1; m <= 7; ++m) {
        const int f = Pole(c, m);
        p.pola[static_cast<std::size_t>(m - 1)] = f == kBrak ? bazy::kBez : f;
    }
    return p;
}

bool ZDataIGrupa(int typKasy) { return typKasy >= 5 && typKasy <= 7; }

bazy::Odczyt CzytajCicho(int n) {
    if (OdczytRekorduTowaru(false, n, ModelKasy.TypKasy) == 0) return bazy::Odczyt::Jest;
    // No answer to this very request (or nothing sent: the port is closed) is not a free number.
    return PortKomunikacyjny.IsOpen() && OdpowiedzNadeszla() ? bazy::Odczyt::Brak : bazy::Odczyt::Cisza;
}

std::optional<std::string> NazwaZBazy(std::uint8_t baza, int numer) {
    if (OdczytRekorduBazy(false, baza, numer) != 0) return std::nullopt;
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(baza, ModelKasy.TypKasy);
    if (!u || u->rekord().empty()) return std::nullopt;
    return u->rekord()[0];
}

bool StawkaDoWyslania(const QString& stawka) {
    if (stawka.size() == 1 && stawka[0] >= QChar('A') && stawka[0] <= QChar('G')) return true;
    PokazBlad("Nie wybrano stawki PTU."_w, "Wybierz stawkę od A do G."_w);
    return false;
}

}  // namespace towary
