// A disk that fills up while a database file or an archive is written: whatever byte the write
// fails at, the file chosen keeps its old bytes exactly, no temporary file stays beside it, and
// the failure is told once.
#include <gtest/gtest.h>

#include <functional>

#include "dbfiles/database_save.h"
#include "dbfiles/register_archive.h"
#include "register_db_line.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"

namespace {

using testy::Czytaj;

class BladZapisuPliku : public BazaNaLinii {};

struct Zapis {
    const char* co;
    std::function<WynikPracy(const std::string&)> uruchom;
};

TEST_F(BladZapisuPliku, OldFileStaysByteForByteWhereverTheWriteFails) {
    const std::vector<Zapis> zapisy = {
        {"goods database", [this](const std::string& p) { return WatekZapisuBazy(5, p, 12, dialog, archiwum); }},
        {"cashier database", [this](const std::string& p) { return WatekZapisuBazy(2, p, 8, dialog, archiwum); }},
        {"archive", [this](const std::string& p) { return WatekArchiwizacji(p, 12, archiwum); }},
    };
    for (const Zapis& z : zapisy) {
        SCOPED_TRACE(z.co);
        Kasa(1, "QRT");
        Zaprogramuj(5, {1, 2, 3});
        Zaprogramuj(2, {1});
        // The old file: what an earlier run wrote from the same register.
        const std::string sciezka = Plik("plik.txt");
        std::filesystem::remove(sciezka);
        ASSERT_EQ(z.uruchom(sciezka), WynikPracy::Zakonczona);
        const std::string stary = Czytaj(sciezka);
        ASSERT_GT(stary.size(), 40u);
        // More records now, so the new file is longer than the old one.
        Zaprogramuj(5, {4, 5, 6, 7, 8, 9, 10, 11, 12});
        Zaprogramuj(2, {2, 3, 4, 5, 6, 7, 8});

        // The write fails at the first byte, in the middle, and at the last byte of the old size.
        for (const std::size_t limit : {std::size_t(0), stary.size() / 2, stary.size() - 1}) {
            SCOPED_TRACE("file size limit " + std::to_string(limit));
            rej.Czysc();
            dialog.Zeruj();
            archiwum.Zeruj();
            WynikPracy wynik;
            {
                LimitRozmiaruPliku ograniczenie(limit);
                ASSERT_TRUE(ograniczenie.Ustawiony());
                wynik = z.uruchom(sciezka);
            }
            EXPECT_EQ(wynik, WynikPracy::BladPliku);
            EXPECT_EQ(Czytaj(sciezka), stary);
            EXPECT_EQ(Pliki(), std::vector<std::string>{"plik.txt"});
            ASSERT_EQ(rej.Komunikaty().size(), 1u);
            EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Błąd zapisu do pliku."_w);
            EXPECT_EQ(dialog.konce + archiwum.konce, 0);  // no end label
        }
    }
}

}  // namespace
